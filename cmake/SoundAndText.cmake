# Sounds, particles, string tables, fonts and configuration.
# soundgen synthesises every sound of assets/sound/sounds.txt into ${QUORVEL_ASSET_OUT}/hd (again only when
# the tool, the list or an override changed); the particle file, the string tables, config.json and the
# fonts from the Debian font packages are copied beside the generated assets at configure time.
file(GLOB soundgen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
list(FILTER soundgen_sources EXCLUDE REGEX "/tools/soundgen/main\\.cpp$")
add_library(soundgen_core STATIC ${soundgen_sources})
target_include_directories(soundgen_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/soundgen)

add_executable(soundgen ${CMAKE_SOURCE_DIR}/tools/soundgen/main.cpp)
target_link_libraries(soundgen PRIVATE soundgen_core)

set(QUORVEL_SOUND_MANIFEST ${CMAKE_SOURCE_DIR}/assets/sound/sounds.txt)
set(QUORVEL_SOUND_OVERRIDE ${CMAKE_SOURCE_DIR}/assets/override)
quorvel_generated_assets(sounds
  COMMAND ${QUORVEL_RUN} $<TARGET_FILE:soundgen>
          --manifest ${QUORVEL_SOUND_MANIFEST} --out ${QUORVEL_ASSET_OUT}/hd
          --override ${QUORVEL_SOUND_OVERRIDE}
  DEPENDS ${QUORVEL_SOUND_MANIFEST} soundgen ${QUORVEL_RUN_DEPENDS}
  OVERRIDE ${QUORVEL_SOUND_OVERRIDE} PATTERNS *.mp3 *.wav
  COMMENT "Synthesising the game's sounds")

# text and data: copied, so an edit shows up at the next build (configure_file re-runs cmake)
configure_file(${CMAKE_SOURCE_DIR}/assets/particles/Flower.plist ${QUORVEL_ASSET_OUT}/hd/Flower.plist COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/assets/strings/en.json ${QUORVEL_ASSET_OUT}/strings/en.json COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/assets/strings/ko.json ${QUORVEL_ASSET_OUT}/strings/ko.json COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/assets/config.json ${QUORVEL_ASSET_OUT}/config.json COPYONLY)

# fonts: the string tables name them as "fonts/<file>", found through the "hd" search path; the consent
# popup names NotoSans-Bold.ttf bare, so that one is also placed in hd itself
set(QUORVEL_FONT_ROOT /usr/share/fonts/truetype)
set(QUORVEL_FONTS
  "noto/NotoSans-Bold.ttf|fonts-noto-core"
  "nanum/NanumGothicBold.ttf|fonts-nanum"
  "nanum/NanumSquareRoundB.ttf|fonts-nanum")
foreach(entry IN LISTS QUORVEL_FONTS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 font)
  list(GET parts 1 package)
  if(NOT EXISTS ${QUORVEL_FONT_ROOT}/${font})
    message(FATAL_ERROR "Font ${QUORVEL_FONT_ROOT}/${font} is missing: install the Debian package ${package} "
                        "(./scripts/setup does it)")
  endif()
  get_filename_component(name ${font} NAME)
  configure_file(${QUORVEL_FONT_ROOT}/${font} ${QUORVEL_ASSET_OUT}/hd/fonts/${name} COPYONLY)
endforeach()
configure_file(${QUORVEL_FONT_ROOT}/noto/NotoSans-Bold.ttf ${QUORVEL_ASSET_OUT}/hd/NotoSans-Bold.ttf COPYONLY)

# the asset tests (tests/assets/text) are made later by cmake/Tests.cmake; they read the sound list, parse it
# with the tool's own reader and need the sounds built first
set(QUORVEL_ASSET_NAMES_FILE "" CACHE FILEPATH "The shared list of every asset name, checked by the asset tests")
if(NOT QUORVEL_ASSET_NAMES_FILE AND EXISTS ${CMAKE_SOURCE_DIR}/../shared/asset-names.txt)
  get_filename_component(QUORVEL_ASSET_NAMES_FILE ${CMAKE_SOURCE_DIR}/../shared/asset-names.txt ABSOLUTE)
endif()
function(quorvel_link_text_tests)
  if(TARGET test_assets_text)
    target_link_libraries(test_assets_text PRIVATE soundgen_core)
    target_compile_definitions(test_assets_text PRIVATE QUORVEL_SOUND_MANIFEST="${QUORVEL_SOUND_MANIFEST}"
                                                        QUORVEL_ASSET_NAMES_FILE="${QUORVEL_ASSET_NAMES_FILE}")
    add_dependencies(test_assets_text sounds)
  endif()
endfunction()
cmake_language(DEFER CALL quorvel_link_text_tests)
