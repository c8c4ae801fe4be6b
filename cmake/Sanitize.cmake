# A sanitizer build (-DQUORVEL_SANITIZE=ON): address and undefined-behaviour checks everywhere,
# float-to-int casts out of range among them (GCC leaves that check out of "undefined"); any finding
# stops the program, so a test that meets one fails.
# QUORVEL_RUN is the prefix for running a built program at build or test time: empty in a normal
# build, else a wrapper that reports only our own leaks (libraries stay loaded, see tools/sanitize,
# and known library caches are suppressed). The leak scan does not read the threads' storage: the
# walk of the storage of a library loaded late by dlopen (the GL driver, libjvm) stops LeakSanitizer's
# own tracer with a signal 11, now and then in any test that draws; reading less can only report more.
# QUORVEL_RUN_DEPENDS is what the wrapper needs built.
option(QUORVEL_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
set(QUORVEL_RUN)
set(QUORVEL_RUN_DEPENDS)
if(QUORVEL_SANITIZE)
  set(QUORVEL_SANITIZERS address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=${QUORVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUORVEL_SANITIZERS} -fno-sanitize-recover=all)

  add_library(keep_libraries SHARED ${CMAKE_SOURCE_DIR}/tools/sanitize/KeepLibraries.cpp)
  set_target_properties(keep_libraries PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QUORVEL_RUN ${CMAKE_BINARY_DIR}/sanitized-run)
  # the sanitizer's runtime must come first among preloaded libraries
  file(CONFIGURE OUTPUT ${QUORVEL_RUN} CONTENT [[#!/bin/sh
LD_PRELOAD="@asan_runtime@:@CMAKE_BINARY_DIR@/libkeep_libraries.so" \
LSAN_OPTIONS="suppressions=@CMAKE_SOURCE_DIR@/tools/sanitize/lsan.supp:use_tls=0:print_suppressions=0" \
exec "$@"
]] @ONLY)
  file(CHMOD ${QUORVEL_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                        WORLD_READ WORLD_EXECUTE)
  set(QUORVEL_RUN_DEPENDS keep_libraries)
endif()
