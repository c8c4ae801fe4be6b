# The fuzz build (-DQUORVEL_FUZZ=ON, with clang): every library is built for libFuzzer's coverage
# and with the address and undefined-behaviour checks (float-to-int casts included, any finding
# fatal); fuzz/<Name>Fuzz.cpp becomes fuzz_<name>, and nothing else is built. ./scripts/fuzz runs them.
option(QUORVEL_FUZZ "Build the libFuzzer targets of fuzz/ (clang only) instead of the game" OFF)
if(QUORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUORVEL_FUZZ needs clang: -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  set(QUORVEL_FUZZ_CHECKS address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=fuzzer-no-link,${QUORVEL_FUZZ_CHECKS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUORVEL_FUZZ_CHECKS})
endif()

function(quorvel_fuzz_targets)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzz.cpp)
  set(targets)
  foreach(src IN LISTS fuzz_sources)
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "Fuzz$" "" stem ${stem})
    string(TOLOWER ${stem} stem)
    add_executable(fuzz_${stem} ${src})
    target_link_libraries(fuzz_${stem} PRIVATE quorvel_core)
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    list(APPEND targets fuzz_${stem})
  endforeach()
  add_custom_target(fuzz_targets DEPENDS ${targets})
endfunction()
