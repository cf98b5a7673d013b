#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "core/game.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/launch.h"
#include "platform/services/desktop_services.h"

namespace {

constexpr const char* kProgram = "gullpoint";
constexpr const char* kTitle = "The Light at Gull Point";

void DeclareOptions(CLI::App& app, gp::DesktopOptions& options) {
    const auto setScreen = [&options](const std::string& text) {
        options.screen = gp::ParseScreenSize(text);
        if (!options.screen) throw CLI::ValidationError("--screen", "expected a size such as 1280x720");
    };
    app.set_version_flag("--version", fmt::format("{} {}", kProgram, GULLPOINT_VERSION));
    app.add_option("--content", options.contentFolder, "The game's content")->option_text("DIR");
    app.add_option("--data", options.dataFolder, "Where progress is kept")->option_text("DIR");
    app.add_option_function<std::string>("--screen", setScreen, "The window's size")->option_text("WxH");
    app.add_option("--dpi", options.dpi, "The screen's density")->check(CLI::Range(1.0, 10000.0))->option_text("N");
}

}  // namespace

int main(int argc, char** argv) try {
    gp::DesktopOptions options{.title = kTitle,
                               .icon = "Images/Ui/app_icon.png",
                               .fonts = gp::GameFonts(),
                               .contentFolder = gp::FindContentFolder(kProgram),
                               .dataFolder = gp::DefaultDataFolder(kProgram),
                               .debugBuild = GULLPOINT_DEBUG};
    CLI::App app{fmt::format("{}, a hidden-object adventure.", kTitle), kProgram};
    DeclareOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    gp::RunOnDesktop(options, [] {
        if (const auto problem = gp::StartGame()) throw std::runtime_error(*problem);
    });
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return 1;
}
