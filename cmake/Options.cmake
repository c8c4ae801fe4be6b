# What a build makes beyond the game, each an option on by default when what it needs is
# installed: building only the game needs SDL2's family, cJSON, cairo, tinyxml2, libdeflate, zlib and
# the fonts.
#   QUORVEL_TESTS        the GoogleTest suites (GoogleTest and GMock, libpng; the Java host, whose bridge
#                        they test; Xvfb and openbox for the window's, which skip without them)
#   QUORVEL_BENCHMARKS   the benchmarks (Google Benchmark)
#   QUORVEL_JAVA         the Java host (cmake/Jni.cmake), QUORVEL_FUZZ the fuzz build (cmake/Fuzz.cmake)
# ./scripts/test turns the tests and benchmarks on, so a missing package is an error there.
find_package(GTest QUIET)
find_package(benchmark QUIET)
set(tests_found OFF)
if(GTest_FOUND AND QUORVEL_JAVA)
  set(tests_found ON)
endif()
option(QUORVEL_TESTS "The GoogleTest suites (./scripts/setup tests)" ${tests_found})
option(QUORVEL_BENCHMARKS "The benchmarks of bench/ (./scripts/setup bench)" ${benchmark_FOUND})

if(QUORVEL_TESTS)
  find_package(GTest REQUIRED)
  # the PNG tests write their files with libpng and read its pixels as the reference
  pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
  if(NOT QUORVEL_JAVA)
    message(FATAL_ERROR "The tests need the Java host, whose bridge they test: -DQUORVEL_JAVA=ON "
                        "(./scripts/setup tests installs a JDK)")
  endif()
endif()
if(QUORVEL_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
