# A folder is a target: its sources are whatever it holds.

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <set> <span> <string> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Without precompiled headers, as in the compile commands that clang-tidy reads, the same headers come first as
# plain text.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    list(TRANSFORM COMMON_HEADERS PREPEND "#include " OUTPUT_VARIABLE include_lines)
    list(JOIN include_lines "\n" include_text)
    file(CONFIGURE OUTPUT common_headers.h CONTENT "${include_text}\n")
    add_compile_options(-include ${CMAKE_BINARY_DIR}/common_headers.h)
endif()

# An empty library that only carries precompiled headers for other targets to reuse.
function(precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

precompiled(common_headers ${COMMON_HEADERS})

function(folder_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# folder_library(<name> <folder> <libraries it uses>...)
function(folder_library name folder)
    folder_sources(sources ${folder})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# program(<name> <main file> <libraries it uses>...)
function(program name main)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${main})
        return()
    endif()
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} assets)
endfunction()
