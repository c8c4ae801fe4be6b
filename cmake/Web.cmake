# The browser build: the program's own sources compiled by Emscripten into build-web/quorvel.js and
# .wasm, against the libraries web/build-deps made from Debian's sources (QUORVEL_WEB_DEPS, their
# install prefix). The assets come from a desktop build (QUORVEL_WEB_ASSETS, its assets folder) and
# are packed into quorvel.data, mounted at /assets. ./scripts/web drives all of it and writes the site.
set(QUORVEL_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "The browser libraries' prefix")
set(QUORVEL_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/assets" CACHE PATH "A desktop build's generated assets")

foreach(library SDL2 SDL2_ttf SDL2_mixer SDL2_image freetype cjson tinyxml2 deflate z)
  find_library(QUORVEL_WEB_${library} NAMES ${library} lib${library}.a PATHS ${QUORVEL_WEB_DEPS}/lib
               NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endforeach()

# every source of the program; the two libraries the desktop loads at run time are linked here
# (src/engine/backend/WebLibraries.cpp). The embedded JVM's launcher is built as it is: in a page it
# finds no JVM library to load and says so, as it does on a desktop without one.
file(GLOB_RECURSE quorvel_web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER quorvel_web_sources EXCLUDE REGEX "/src/engine/backend/(MixerLibrary|ImageLibrary)\\.cpp$")
set(QUORVEL_WEB_JDK /usr/lib/jvm/java-17-openjdk-amd64 CACHE PATH "Where jni.h is (Debian's OpenJDK)")

add_executable(quorvel ${quorvel_web_sources})
# the packed assets are made at the link: a new drawing of them links again
set_target_properties(quorvel PROPERTIES OUTPUT_NAME quorvel SUFFIX .js
                      LINK_DEPENDS "${QUORVEL_WEB_ASSETS}/../art.stamp;${QUORVEL_WEB_ASSETS}/../sounds.stamp")
target_include_directories(quorvel PRIVATE src ${QUORVEL_WEB_DEPS}/include ${QUORVEL_WEB_DEPS}/include/SDL2
                                           ${QUORVEL_WEB_JDK}/include ${QUORVEL_WEB_JDK}/include/linux)
target_compile_options(quorvel PRIVATE -include ${CMAKE_SOURCE_DIR}/web/compat/WebCompat.h)
target_compile_definitions(quorvel PRIVATE QUORVEL_SOURCE_DIR="" QUORVEL_ASSET_DIR="/assets"
                                           QUORVEL_HOST_JAR="" QUORVEL_JVM_LIBRARY="libjvm.so")
target_link_libraries(quorvel PRIVATE
  ${QUORVEL_WEB_SDL2_image} ${QUORVEL_WEB_SDL2_mixer} ${QUORVEL_WEB_SDL2_ttf} ${QUORVEL_WEB_freetype}
  ${QUORVEL_WEB_SDL2} ${QUORVEL_WEB_cjson} ${QUORVEL_WEB_tinyxml2} ${QUORVEL_WEB_deflate} ${QUORVEL_WEB_z})

set(quorvel_web_exports _main _quorvel_web_background _quorvel_web_foreground _quorvel_web_back
                        _quorvel_web_game_time _quorvel_web_scene _quorvel_web_fast_forward _quorvel_web_turns)
string(REPLACE ";" "," quorvel_web_exports "${quorvel_web_exports}")
target_link_options(quorvel PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # what SDL's own audio and timer code calls in the page, which Emscripten links only for its port
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  -sEXPORTED_FUNCTIONS=${quorvel_web_exports}
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS
  -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  "SHELL:--preload-file ${QUORVEL_WEB_ASSETS}@/assets"
  "SHELL:--exclude-file *.stamp")
