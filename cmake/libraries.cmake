find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    libcurl pangocairo physfs pugixml sdl2 SDL2_image SDL2_mixer sqlite3 vorbisfile)

# What the platform layer keeps to itself.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::system nlohmann_json::nlohmann_json spdlog::spdlog)
