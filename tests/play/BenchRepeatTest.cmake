# Stages the benchmark's battle twice on one save folder, new the first time, and fails unless both come out alike.
# Run as: cmake -DPLAYTEST=<playtest> -DWORK=<a folder for the save> -P BenchRepeatTest.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run first second)
    execute_process(COMMAND ${PLAYTEST} bench --units 60 --seed 7741 --size 108x192 --save ${WORK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The ${run} battle failed:\n${errors}")
    endif()
    string(REGEX MATCH "zombies_killed=[0-9]+ soldiers_killed=[0-9]+" ${run} "${output}")
endforeach()
if(NOT first OR NOT first STREQUAL second)
    message(FATAL_ERROR "A new save gave \"${first}\" and the same save again \"${second}\"")
endif()
file(REMOVE_RECURSE ${WORK})
