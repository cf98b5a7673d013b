// The long form of the monkey test: see docs/testing.md.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "support/monkey.h"

// Plays one game per seed, each with a new harness and monkey, and goes on to the next seed when a
// game throws. The frames that each monkey counted by scene are added up in one table, printed
// with its total at the end. Once the options are parsed, the exit code is 0 if no game threw and
// 1 otherwise.
int main(int argc, char** argv) {
    std::uint64_t firstSeed = 1;
    int games = 1;
    int frames = 50'000;
    bool showLog = false;
    CLI::App app{"Plays new games with random input, and then each to its end.", "monkey"};
    app.add_option("--seed", firstSeed, "The first game's seed (1); the others count up from it");
    app.add_option("--games", games, "How many games (1)");
    app.add_option("--frames", frames, "Frames of random input in each game (50000)");
    app.add_flag("--log", showLog, "Write the game's log to standard error");
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    std::map<std::string, std::uint64_t> framesByScene;
    // With --seed 5 and --games 3 the seeds are 5, 6 and 7.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + games; ++seed) {
        // Flushed, so that a crash leaves its seed behind.
        fmt::print("seed {}: ", seed);
        std::fflush(stdout);
        // Declared before the try block, so that the handler can still ask the game for a picture.
        gp::Harness game{{.echoLog = showLog}};
        gp::Monkey monkey{game, seed};
        try {
            monkey.Run(frames);
            fmt::print("finished\n");
        } catch (const std::exception& error) {
            ++failures;
            const std::string picture = fmt::format("monkey-{}.png", seed);
            fmt::print("FAILED: {}; see {}\n", error.what(), picture);
            if (game.IsRunning()) game.Shot(picture);
        }
        // Runs after a failure too, so a failed game's frames are in the total.
        for (const auto& [scene, count] : monkey.framesByScene) framesByScene[scene] += count;
    }

    std::uint64_t total = 0;
    for (const auto& [scene, count] : framesByScene) {
        fmt::print("{:>10} {}\n", count, scene);
        total += count;
    }
    fmt::print("{} frames of random input, {} of {} games failed\n", total, failures, games);
    return failures == 0 ? 0 : 1;
}
