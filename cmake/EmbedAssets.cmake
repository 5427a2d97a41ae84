# Generates the source file that carries everything under assets/, and the font, inside the program.
function(embed_assets result)
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/assets/*")
    list(TRANSFORM names PREPEND "${PROJECT_SOURCE_DIR}/assets/" OUTPUT_VARIABLE paths)
    list(APPEND names "fonts/ui.ttf")
    list(APPEND paths "${DUSKHOLD_FONT}")

    set(index 0)
    foreach(name path IN ZIP_LISTS names paths)
        string(APPEND EMBEDDED_DATA "EMBED(asset${index}, \"${path}\")\n")
        string(APPEND EMBEDDED_ROWS "        {\"${name}\", {asset${index}, asset${index}End}},\n")
        math(EXPR index "${index} + 1")
    endforeach()

    set(generated "${PROJECT_BINARY_DIR}/EmbeddedAssets.cpp")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/EmbeddedAssets.cpp.in" "${generated}" @ONLY)
    set_source_files_properties("${generated}" PROPERTIES OBJECT_DEPENDS "${paths}" SKIP_PRECOMPILE_HEADERS ON)
    set(${result} "${generated}" PARENT_SCOPE)
endfunction()
