# Language, warnings, optimisation and the tools that make rebuilding quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

set(DUSKHOLD_OPTIMISE "-O2" CACHE STRING "Optimisation and debugging flags")
option(DUSKHOLD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Fused multiply-adds would make stat formulas round differently on ARM.
# Tables name only the fields that differ from their defaults, hence the one warning left out.
add_compile_options(-Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers -ffp-contract=off
                    ${DUSKHOLD_OPTIMISE})

if(DUSKHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let checkouts in different folders share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiles the standard and third-party headers that nearly every file needs, plus any given.
function(use_common_headers target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory>
                              <optional> <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h>
                              <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# For code that mostly runs once, such as builders and test bodies, where compile time matters more than speed.
function(optimise_lightly target)
    if(DUSKHOLD_OPTIMISE STREQUAL "-O2")
        target_compile_options(${target} PRIVATE -Og)
    endif()
endfunction()
