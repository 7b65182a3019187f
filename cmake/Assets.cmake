# The `assets` target. Assets don't depend on the compiler, so every build folder shares build/assets.

# Debian's own Python is the one that sees the packaged Pillow, fontTools and NumPy.
set(ASSET_PYTHON /usr/bin/python3)
set(ASSET_FOLDER ${PROJECT_SOURCE_DIR}/build/assets)

# Code counts too: it names figures.
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/assets/*.py src/*.cpp src/*.h standin/*.cpp standin/*.h)
# The list changes when a source is removed, which no file's time would show.
file(CONFIGURE OUTPUT asset_sources.txt CONTENT "${asset_sources}")

add_custom_command(
    OUTPUT ${ASSET_FOLDER}/.stamp
    COMMAND ${ASSET_PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py
    COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_FOLDER}/.stamp
    DEPENDS ${asset_sources} ${CMAKE_BINARY_DIR}/asset_sources.txt
    COMMENT "Building assets")
add_custom_target(assets ALL DEPENDS ${ASSET_FOLDER}/.stamp)

if(NOT CMAKE_BINARY_DIR STREQUAL "${PROJECT_SOURCE_DIR}/build")
    file(CREATE_LINK ${ASSET_FOLDER} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
endif()
