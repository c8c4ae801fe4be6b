# Tests read the sources and the build's assets where they are; the program itself finds its
# assets from its own executable
set(QUORVEL_TEST_FOLDERS QUORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QUORVEL_ASSET_DIR="${CMAKE_BINARY_DIR}/assets")

# Every folder under tests/ that holds .cpp files becomes one GoogleTest program, test_<folder>,
# and every test runs in its own process so the game's singletons start fresh.
include(GoogleTest)
include(cmake/JniTests.cmake)

# every test program's main, which keeps the engine's log at warnings
add_library(test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/main/TestMain.cpp)
target_link_libraries(test_main PUBLIC engine_base GTest::gtest)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
list(FILTER support_sources EXCLUDE REGEX "/tests/support/main/")
if(support_sources)
  add_library(test_support STATIC ${support_sources})
  target_link_libraries(test_support PUBLIC quorvel_core GTest::gtest PkgConfig::SDL2_LOADED)
  target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_support PUBLIC ${QUORVEL_TEST_FOLDERS})
endif()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/support/")
set(test_dirs)
foreach(src IN LISTS test_sources)
  get_filename_component(dir ${src} DIRECTORY)
  list(APPEND test_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES test_dirs)

foreach(dir IN LISTS test_dirs)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "test_${rel}")
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # engine tests link only the layer they test, so the layers stay independent
  if(rel MATCHES "^engine/base")
    target_link_libraries(${name} PRIVATE engine_base)
  elseif(rel MATCHES "^engine/store")
    target_link_libraries(${name} PRIVATE engine_store)
  elseif(rel MATCHES "^engine/image")
    # the reader's results are held against SDL_image's and libpng's
    target_link_libraries(${name} PRIVATE engine_image PkgConfig::SDL2 PkgConfig::SDL2_LOADED PkgConfig::LIBPNG)
  elseif(rel MATCHES "^engine/system")
    target_link_libraries(${name} PRIVATE engine_system)
  elseif(rel MATCHES "^engine/(scene|actions|events)")
    target_link_libraries(${name} PRIVATE engine)
  elseif(rel MATCHES "^engine")
    # the backend's tests look at the mixer's state and write images of their own, and run the
    # example scene
    target_link_libraries(${name} PRIVATE engine_sdl sample_scene PkgConfig::SDL2_LOADED PkgConfig::LIBPNG)
  elseif(TARGET test_support)
    target_link_libraries(${name} PRIVATE test_support)
  else()
    target_link_libraries(${name} PRIVATE quorvel_core)
  endif()
  # the log's own tests see the engine as it starts (verbose); every other program's main turns it down
  if(rel STREQUAL "engine/base")
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE test_main GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE QUORVEL_TEST_DIR="${dir}" ${QUORVEL_TEST_FOLDERS})
  # scene tests load the built images and sounds, and the program tests run the program
  add_dependencies(${name} quorvel ${QUORVEL_RUN_DEPENDS})
  if(QUORVEL_RUN)
    # discovery and every test run through the sanitizer wrapper
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${QUORVEL_RUN})
  endif()
  set(java_properties)
  if(rel MATCHES "^(jni|journey)$")
    quorvel_java_tests(${name} java_properties)
  endif()
  # a parameterised test is named by its name generator, with no dump of its value
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 120 ${java_properties})
endforeach()

include(cmake/WindowTests.cmake)

# the engine's example runs on its own and draws its scene
add_test(NAME example_sample_runs
         COMMAND ${QUORVEL_RUN} $<TARGET_FILE:engine_sample> --headless --seconds 1 --screenshot
                 ${CMAKE_BINARY_DIR}/engine_sample.png)

# The folders under src/ are layers (README, Folders): no file includes a header of a folder above
# its own; the second test plants faults in a copy of the tree and sees the check catch them
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layering COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/layers/check_layers.py
                               --root ${CMAKE_SOURCE_DIR})
add_test(NAME layering_check_catches_faults
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/layers/test_check_layers.py)
