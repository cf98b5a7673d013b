/*
 * Fills in the default options, lets the command line override them and hands them to the desktop
 * runtime, which is given the callback that starts the game. An exception that reaches main is
 * printed to standard error and gives exit code 1.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <stdexcept>

#include "core/game.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/screen_options.h"
#include "platform/services/desktop_services.h"

namespace {

constexpr const char* kProgram = "gullpoint";
constexpr const char* kTitle = "The Light at Gull Point";

// The parser keeps references to the fields and writes to them during parsing, so the options must
// outlive it. A field whose option is not given keeps its default.
void DeclareOptions(CLI::App& app, gp::DesktopOptions& options) {
    app.set_version_flag("--version", fmt::format("{} {}", kProgram, GULLPOINT_VERSION));
    app.add_option("--content", options.contentFolder, "The game's content")->option_text("DIR");
    app.add_option("--data", options.dataFolder, "Where progress is kept")->option_text("DIR");
    gp::AddScreenOption(app, options.screen, "The window's size");
    gp::AddDensityOption(app, options.dpi, "The screen's density");
}

}  // namespace

// The try block spans the whole function, so it also covers the calls that find the default
// folders.
int main(int argc, char** argv) try {
    gp::DesktopOptions options{.title = kTitle,
                               .icon = "Images/Ui/app_icon.png",
                               .fonts = gp::GameFonts(),
                               .contentFolder = gp::FindContentFolder(kProgram),
                               .dataFolder = gp::DefaultDataFolder(kProgram),
                               .debugBuild = GULLPOINT_DEBUG};
    CLI::App app{fmt::format("{}, a hidden-object adventure.", kTitle), kProgram};
    DeclareOptions(app, options);
    // Returns from main on a bad argument, and also after printing the help or the version.
    CLI11_PARSE(app, argc, argv);

    gp::RunOnDesktop(options, [] {
        // The callback returns nothing, so a problem reported by StartGame is passed on as an
        // exception.
        if (const auto problem = gp::StartGame()) throw std::runtime_error(*problem);
    });
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return 1;
}
