/*
 * Runs the game as a line-by-line conversation: a command comes in on standard input, and its JSON
 * answer goes out on standard output. The command line writes straight into the harness's options,
 * so it must be parsed before the game starts. The loop ends with the input, and a signal is
 * turned into such an end. Leaving main() by any return or caught exception destroys the harness,
 * which quits the game and removes a temporary data folder.
 */
#include <fcntl.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/desktop/screen_options.h"
#include "playtest/commands.h"
#include "playtest/harness.h"

namespace {

constexpr const char* kHelp =
    R"(Reads one command a line and answers each with one line of JSON. Positions are pixels from the lower left.
  wait SECONDS                       down|move|up X Y [FINGER]    wheel N
  press|release NAME                 axis NAME VALUE              resize W H
  goto LOCATION                      tree                         hit X Y
  prefs    drain    stats            shot FILE)";

void DeclareOptions(CLI::App& app, gp::HarnessOptions& options) {
    const auto setPreferences = [&options](const std::vector<std::string>& assignments) {
        for (const std::string& assignment : assignments) {
            const auto [key, value] = gp::ParsePreference(assignment);
            // A repeated key keeps its last value: A=1 and then A=2 stores 2.
            options.prefs[key] = value;
        }
    };
    // So that a script can put its own values after a wrapper's.
    app.option_defaults()->take_last();
    // Replaces the one default folder, so front() needs the list to be non-empty, as it is by
    // default.
    app.add_option("--content", options.content.front(), "The game's content")->option_text("DIR");
    app.add_option("--data", options.data, "The data folder (a new temporary one)")->option_text("DIR");
    gp::AddScreenOption(app, options.screen, "The screen's size (1280x720)");
    gp::AddDensityOption(app, options.dpi, "The screen's density (96)");
    app.add_option("--seed", options.seed, "The random seed (1)")->option_text("N");
    app.add_flag("--touch", options.touch, "Fingers, no mouse");
    app.add_option("--language", options.language, "The system's language (English)")->option_text("NAME");
    app.add_flag("--debug", options.debug, "Behave as a debug build");
    // take_all() keeps all repeats in spite of the default set above. Without
    // allow_extra_args(false), a list option would also swallow the arguments that follow its
    // value.
    app.add_option("--set", options.settings, "A setting; may be repeated")
        ->take_all()
        ->allow_extra_args(false)
        ->option_text("NAME=JSON");
    app.add_option_function<std::vector<std::string>>("--pref", setPreferences, "Stored first; may be repeated")
        ->take_all()
        ->allow_extra_args(false)
        ->option_text("KEY=JSON");
}

/// A signal ends the input, so that the game still saves and the temporary folder goes. A second one kills.
void QuitCleanlyOnSignals() {
    // Opened ahead of time and static, because a handler without captures can reach it and then
    // needs nothing but dup2() and signal().
    static const int nothing = open("/dev/null", O_RDONLY);
    for (const int number : {SIGINT, SIGTERM, SIGPIPE}) {
        std::signal(number, [](int again) {
            // Standard input now points at an empty source, so reading comes to its end and main()
            // leaves its loop.
            dup2(nothing, STDIN_FILENO);
            // A closed output pipe is ignored from now on, since further writes while quitting
            // would raise the signal again. The other signals get back their default, which ends
            // the process.
            std::signal(again, again == SIGPIPE ? SIG_IGN : SIG_DFL);
        });
    }
}

}  // namespace

int main(int argc, char** argv) try {
    gp::Harness game{{.echoLog = true, .checkContent = true}};
    CLI::App app{"Plays the game on a virtual clock, without a window.", "playtest"};
    app.footer(kHelp);
    DeclareOptions(app, game.options);
    // Returns from main() by itself on a bad option or after printing the help, before any game
    // has started.
    CLI11_PARSE(app, argc, argv);

    // Set before the start, so that a signal during loading is also turned into an orderly end.
    QuitCleanlyOnSignals();
    game.Start();
    // endl flushes each answer, so a script that waits for it before sending its next command
    // doesn't hang.
    for (std::string line; std::getline(std::cin, line);) std::cout << gp::RunCommand(game, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    // By now the harness has been destroyed, so this line comes after whatever the game logged
    // while quitting.
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
