# Fails when an include runs against the layers:
#   app, tools, tests -> content -> game -> engine -> libraries
# or when a platform library, the log library or FreeType is included anywhere but in a .cpp file of the engine.
# The six folders of the game are one layer here, and may include each other.
# Run as: cmake -DROOT=<repository> -P CheckIncludes.cmake

set(game "framework|data|run|combat|base|meta")
set(libraries "SDL|GL/|GLES|EGL/|KHR/|bullet/|bt[A-Z]|Bullet[A-Z][a-z]+/|LinearMath/|recastnavigation/|Recast|Detour|AL/|sqlite3|spdlog/|ft2build|freetype")
set(include "^[ \t]*#[ \t]*include[ \t]*")

file(GLOB_RECURSE files RELATIVE ${ROOT}
    ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)

foreach(file IN LISTS files)
    # A relative path could reach anywhere unseen.
    set(above "\\.\\.")
    if(file MATCHES "^src/")
        string(APPEND above "|app|playtest|tools|tests|support")
    endif()
    if(file MATCHES "^src/(engine|${game})/")
        string(APPEND above "|content")
    endif()
    if(file MATCHES "^src/engine/")
        string(APPEND above "|${game}")
    endif()

    set(forbidden "[\"<](${above})/")
    if(NOT file MATCHES "^src/engine/.*\\.cpp$")
        # FreeType names its headers through macros.
        string(APPEND forbidden "|[\"<](${libraries})|FT_[A-Z0-9_]+_H")
    endif()

    file(STRINGS ${ROOT}/${file} lines REGEX "${include}(${forbidden})")
    foreach(line IN LISTS lines)
        string(APPEND offences "  ${file}: ${line}\n")
    endforeach()
endforeach()

if(offences)
    message(FATAL_ERROR "These includes break the layering:\n${offences}")
endif()
