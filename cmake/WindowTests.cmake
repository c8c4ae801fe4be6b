# The window's tests (tests/window) drive a desktop of their own through Xlib and its XTest
# extension (libx11-dev, libxtst-dev); without them they are built to skip, saying so.
function(quorvel_link_window_tests)
  if(NOT TARGET test_window)
    return()
  endif()
  pkg_check_modules(XTEST IMPORTED_TARGET x11 xtst)
  if(XTEST_FOUND)
    target_link_libraries(test_window PRIVATE PkgConfig::XTEST)
  else()
    target_compile_definitions(test_window PRIVATE QUORVEL_NO_XTEST=1)
  endif()
endfunction()
cmake_language(DEFER CALL quorvel_link_window_tests)
