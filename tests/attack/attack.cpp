/*
 * Helpers shared by the suites beside it: they choose how long to run, bring the game to a scene
 * or through a step, and boil stored values down to one comparable text.
 */
#include "attack/attack.h"

#include <fmt/core.h>

#include <cstdlib>

#include "core/app_controller.h"
#include "core/game.h"
#include "support/game_player.h"
#include "support/story.h"

namespace gp {

bool IsFullAttack() {
    return std::getenv("GULLPOINT_FULL_ATTACK") != nullptr;
}

bool Visit(Harness& game, const std::string& scene) {
    game.RunFrames();
    // Asks again until GoToLocation returns false; only then is there a load to wait for.
    if (!game.WaitUntil([&] { return !GoToLocation(scene); }, 5)) return false;
    if (!game.WaitUntil([] { return !App().loadSceneInProgress; }, 5)) return false;
    game.RunFrames(2);
    TapThroughStory(game);
    return game.SceneName() == scene;
}

void PlayStep(Harness& game) {
    const std::string step = App().CurrentStep();
    GamePlayer(game).PlayUntil([&] { return App().CurrentStep() != step; });
}

std::string Fingerprint(const PreferenceMap& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        // The variant's index goes in as well, so values of different types differ even where
        // their hashes agree.
        text += fmt::format("{}={}:{};", key, value.index(), std::hash<PreferenceValue>{}(value));
    }
    return std::to_string(std::hash<std::string>{}(text));
}

}  // namespace gp
