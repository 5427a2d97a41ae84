# Lays out a small source tree with includes that break the layering and some that do not, runs the include check
# over it, and fails unless the check names exactly the bad ones.
# Run as: cmake -DCHECK=<CheckIncludes.cmake> -DWORK=<an empty folder> -P CheckIncludesTest.cmake

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/engine/core/Log.cpp "#include <spdlog/logger.h>\n#include <ft2build.h>\n#include FT_FREETYPE_H\n")
file(WRITE ${WORK}/src/engine/core/Log.h "#include <spdlog/logger.h>\n")
file(WRITE ${WORK}/src/run/Level.cpp
     "#include \"meta/MenuLevel.h\"\n#include \"engine/core/Log.h\"\n#include <fmt/format.h>\n#include <SDL.h>\n")
file(WRITE ${WORK}/src/meta/Text.h "#include <ft2build.h>\n#include FT_FREETYPE_H\n#include \"content/Game.h\"\n")
file(WRITE ${WORK}/tools/Tool.cpp "#include <spdlog/spdlog.h>\n#include \"content/Game.h\"\n")

set(expected
    "src/engine/core/Log.h: #include <spdlog/logger.h>"
    "src/meta/Text.h: #include <ft2build.h>"
    "src/meta/Text.h: #include FT_FREETYPE_H"
    "src/meta/Text.h: #include \"content/Game.h\""
    "src/run/Level.cpp: #include <SDL.h>"
    "tools/Tool.cpp: #include <spdlog/spdlog.h>")
list(SORT expected)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE output)
string(REGEX MATCHALL "  [a-z]+/[^\n]+" found "${output}")
list(TRANSFORM found STRIP)
list(SORT found)
if(result EQUAL 0 OR NOT found STREQUAL expected)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "The check found:\n  ${found}\n${output}")
endif()
file(REMOVE_RECURSE ${WORK})
