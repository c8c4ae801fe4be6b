# The install: `cmake --install build --prefix P` lays the game out as a Linux desktop expects it.
#   P/bin/quorvel                       the program (it finds its files from where it is: ../share/quorvel)
#   P/share/quorvel/                    the generated assets and the Java host's jar
#   P/share/applications/quorvel.desktop, P/share/metainfo/quorvel.metainfo.xml
#   P/share/icons/hicolor/NxN/apps/quorvel.png   the game's icon, drawn afresh at each size
#   P/share/man/man6/quorvel.6          made from --help
# ./scripts/package makes a Debian package of it.
set(QUORVEL_VERSION 0.1.0)
set(QUORVEL_RELEASE_DATE 2027-01-04)
set(QUORVEL_ICON_SIZES 16 24 32 48 64 128 256 512)
set(QUORVEL_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)

# the icons: artgen draws the game's own icon at every size, so none is a blurred scaling
set(icon_files)
foreach(size IN LISTS QUORVEL_ICON_SIZES)
  set(icon ${QUORVEL_DESKTOP_OUT}/icons/${size}x${size}/quorvel.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEL_DESKTOP_OUT}/icons/${size}x${size}
    COMMAND ${QUORVEL_RUN} $<TARGET_FILE:artgen> --manifest ${QUORVEL_ART_MANIFEST} --icon game_icon.png
            --size ${size} --out ${icon}
    DEPENDS ${QUORVEL_ART_MANIFEST} artgen ${QUORVEL_RUN_DEPENDS}
    VERBATIM)
  list(APPEND icon_files ${icon})
endforeach()

# the manual page, from the program's --help
set(man_page ${QUORVEL_DESKTOP_OUT}/quorvel.6)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:quorvel> -DRUN=${QUORVEL_RUN} -DOUT=${man_page}
          -DVERSION=${QUORVEL_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  DEPENDS quorvel ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
  VERBATIM)

configure_file(${CMAKE_SOURCE_DIR}/packaging/quorvel.metainfo.xml.in ${QUORVEL_DESKTOP_OUT}/quorvel.metainfo.xml
               @ONLY)
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${man_page})

install(TARGETS quorvel RUNTIME DESTINATION bin)
install(DIRECTORY ${QUORVEL_ASSET_OUT}/ DESTINATION share/quorvel)
if(TARGET quorvel_host_jar)
  install(FILES ${QUORVEL_HOST_JAR} DESTINATION share/quorvel)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quorvel.desktop DESTINATION share/applications)
install(FILES ${QUORVEL_DESKTOP_OUT}/quorvel.metainfo.xml DESTINATION share/metainfo)
install(FILES ${man_page} DESTINATION share/man/man6)
foreach(size IN LISTS QUORVEL_ICON_SIZES)
  install(FILES ${QUORVEL_DESKTOP_OUT}/icons/${size}x${size}/quorvel.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# the install's tests (tests/install) are made later by cmake/Tests.cmake: they install this build
# with this cmake and package it
function(quorvel_link_install_tests)
  if(TARGET test_install)
    set(sanitized 0)
    if(QUORVEL_SANITIZE)
      set(sanitized 1)
    endif()
    target_compile_definitions(test_install PRIVATE QUORVEL_CMAKE_COMMAND="${CMAKE_COMMAND}"
                                                    QUORVEL_SANITIZED=${sanitized})
    add_dependencies(test_install desktop_files)
  endif()
endfunction()
cmake_language(DEFER CALL quorvel_link_install_tests)
