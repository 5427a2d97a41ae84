# The Debian packages the game is built on, as two groups.

find_package(PkgConfig REQUIRED)

# What any layer may include: maths, formatting and JSON.
pkg_check_modules(SHARED REQUIRED IMPORTED_TARGET glm fmt nlohmann_json)
add_library(shared_libraries INTERFACE)
target_link_libraries(shared_libraries INTERFACE PkgConfig::SHARED)
target_compile_definitions(shared_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine's .cpp files include.
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal sqlite3 spdlog)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE Recast DetourCrowd Detour)

find_file(DUSKHOLD_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand NO_CMAKE_FIND_ROOT_PATH REQUIRED)
