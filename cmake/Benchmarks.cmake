# Every bench/*.cpp becomes one Google Benchmark program, bench_<name>, over bench/support; the
# benchmarks that run the program as a whole process find it by QUORVEL_PROGRAM, and the LÖVE
# replay by QUORVEL_LOVE_REPLAY.
file(GLOB bench_support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/support/*.cpp)
add_library(bench_support STATIC ${bench_support_sources})
target_link_libraries(bench_support PUBLIC quorvel_core benchmark::benchmark)
target_include_directories(bench_support PUBLIC ${CMAKE_SOURCE_DIR}/bench)

file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src IN LISTS bench_sources)
  get_filename_component(stem ${src} NAME_WE)
  add_executable(bench_${stem} ${src})
  target_link_libraries(bench_${stem} PRIVATE bench_support)
  # a benchmark that decodes through SDL_image itself links it; the launch's must not, as the
  # program does not
  if(stem MATCHES "^(image_decode|memory_floor)$")
    target_link_libraries(bench_${stem} PRIVATE PkgConfig::SDL2_LOADED)
  endif()
  target_compile_definitions(bench_${stem} PRIVATE QUORVEL_PROGRAM="$<TARGET_FILE:quorvel>"
                             QUORVEL_LOVE_REPLAY="${CMAKE_SOURCE_DIR}/bench/love")
  add_dependencies(bench_${stem} art sounds ${QUORVEL_RUN_DEPENDS})
endforeach()
# the LÖVE peer times the game's launch by bench_launch's child
add_dependencies(bench_love_peer bench_launch)
