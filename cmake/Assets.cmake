# Generated assets go to ${CMAKE_BINARY_DIR}/assets: images, sounds and particles under hd/,
# string tables under strings/, config.json at the top, fonts under fonts/.
set(QUORVEL_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
include(cmake/GeneratedAssets.cmake)
include(cmake/Art.cmake OPTIONAL)
include(cmake/SoundAndText.cmake OPTIONAL)
