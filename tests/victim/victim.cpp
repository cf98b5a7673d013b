// victim DATA SEED: plays the game on from the progress in DATA, over and over, until a SIGKILL ends it at a moment
// that the seed chooses. Prints "saving" and "saved" with the fingerprint of each save, and "won" at each ending.

#include <fmt/core.h>

#include <csignal>
#include <ctime>
#include <random>

#include "attack/attack.h"
#include "support/game_player.h"

namespace {

/// The kernel sends the signal, so it can come between any two instructions.
void KillAfter(long microseconds) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    const itimerspec delay{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
        throw std::runtime_error("there is no timer");
    }
}

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    using namespace gp;
    if (argc != 3) throw std::runtime_error("usage: victim DATA SEED");
    const std::uint64_t seed = std::stoul(argv[2]);
    std::mt19937 random{static_cast<unsigned>(seed)};

    // Saving takes so little of the time that blind kills would seldom meet it: half of them are aimed at a save,
    // and a quarter at the start, where the storage is opened and copied.
    const bool aimed = seed % 2 == 0;
    long savesLeft = aimed ? 1 + random() % 40 : -1;
    if (!aimed) KillAfter(random() % (seed % 4 == 1 ? 20'000 : 600'000));

    Harness game{{.data = argv[1], .seed = seed}};
    game.options.onSave = [&](const PreferenceMap& values, bool written) {
        Say(fmt::format("{} {}", written ? "saved" : "saving", Fingerprint(values)));
        if (!written && --savesLeft == 0) KillAfter(random() % 100);
    };
    for (;; game.Quit()) {
        game.Start();
        GamePlayer(game).PlayUntil([&] {
            for (const std::string& line : game.TakeUnhandled()) throw std::runtime_error(line);
            return GamePlayer::HasFinished();
        });
        Say("won");
        Prefs().DeleteAll();
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "victim: {}\n", error.what());
    return 1;
}
