# The game's images: tools/artgen draws every image of assets/art/manifest.txt at the content scale into
# ${QUORVEL_ASSET_OUT}/hd. They are drawn again only when the manifest, the overrides or the tool changed.
file(GLOB artgen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp)
list(FILTER artgen_sources EXCLUDE REGEX "/tools/artgen/main\\.cpp$")
add_library(artgen_core STATIC ${artgen_sources})
target_include_directories(artgen_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/artgen)
target_link_libraries(artgen_core PUBLIC PkgConfig::CAIRO)

add_executable(artgen ${CMAKE_SOURCE_DIR}/tools/artgen/main.cpp)
target_link_libraries(artgen PRIVATE artgen_core)

set(QUORVEL_ART_MANIFEST ${CMAKE_SOURCE_DIR}/assets/art/manifest.txt)
set(QUORVEL_ART_OVERRIDE ${CMAKE_SOURCE_DIR}/assets/override)
quorvel_generated_assets(art
  COMMAND ${QUORVEL_RUN} $<TARGET_FILE:artgen>
          --manifest ${QUORVEL_ART_MANIFEST} --out ${QUORVEL_ASSET_OUT}/hd
          --override ${QUORVEL_ART_OVERRIDE} --threads 2
  DEPENDS ${QUORVEL_ART_MANIFEST} artgen ${QUORVEL_RUN_DEPENDS}
  OVERRIDE ${QUORVEL_ART_OVERRIDE} PATTERNS *.png
  COMMENT "Drawing the game's images")

add_custom_target(contact_sheet
  COMMAND ${QUORVEL_RUN} $<TARGET_FILE:artgen>
          --manifest ${QUORVEL_ART_MANIFEST} --contact-sheet ${CMAKE_BINARY_DIR}/contact_sheet.png
          --images ${QUORVEL_ASSET_OUT}/hd
  DEPENDS art
  COMMENT "Writing contact_sheet.png"
  VERBATIM)

# The generator's own tests (tests/assets/art) are made later by cmake/Tests.cmake; they need the generator.
function(quorvel_link_art_tests)
  if(TARGET test_assets_art)
    target_link_libraries(test_assets_art PRIVATE artgen_core)
    target_compile_definitions(test_assets_art PRIVATE QUORVEL_ART_MANIFEST="${QUORVEL_ART_MANIFEST}"
                               QUORVEL_ASSET_NAMES="${CMAKE_SOURCE_DIR}/../shared/asset-names.txt"
                               QUORVEL_ARTGEN="$<TARGET_FILE:artgen>" QUORVEL_CMAKE="${CMAKE_COMMAND}")
    # the rebuild test runs the generator itself
    add_dependencies(test_assets_art artgen)
  endif()
endfunction()
cmake_language(DEFER CALL quorvel_link_art_tests)
