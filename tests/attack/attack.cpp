#include "attack/attack.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/app_controller.h"
#include "core/game.h"
#include "platform/world/scenes.h"
#include "rules/game_logic_find.h"
#include "rules/game_logic_puzzle.h"
#include "support/find_player.h"
#include "support/jigsaw_player.h"
#include "support/key_player.h"
#include "support/story.h"

namespace gp {

bool IsFullAttack() {
    return std::getenv("GULLPOINT_FULL_ATTACK") != nullptr;
}

bool Visit(Harness& game, const std::string& scene) {
    game.RunFrames();
    if (!game.WaitUntil([&] { return !GoToLocation(scene); }, 5)) return false;
    if (!game.WaitUntil([] { return !App().loadSceneInProgress; }, 5)) return false;
    game.RunFrames(2);
    TapThroughStory(game);
    return game.SceneName() == scene;
}

void PlayStep(Harness& game) {
    // The players cannot read tutorials. Their marks go into the running game, so that they are saved like the rest.
    FindPlayer(game).SkipTutorials();
    for (const auto& [mark, value] : std::exchange(game.options.prefs, {})) Prefs().SetInt(mark, std::get<int>(value));

    const int step = App().CurrentStepIndex();
    const std::string location = App().GetLocationOnRoute();
    if (!Visit(game, location)) throw std::runtime_error(location + " does not load");
    if (GameLogicPuzzle::Instance) {
        JigsawPlayer(game).Settle();
        JigsawPlayer(game).Solve();
    } else if (GameLogicFind::Present()) {
        FindPlayer(game).FindAll();
        KeyPlayer(game).Finish();
    } else {
        game.Tap("gate");
    }
    if (!game.WaitUntil([&] { return App().CurrentStepIndex() > step; })) {
        throw std::runtime_error(location + " does not end");
    }
}

std::string Fingerprint(const PreferenceMap& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += fmt::format("{}={}:{};", key, value.index(), std::hash<PreferenceValue>{}(value));
    }
    return std::to_string(std::hash<std::string>{}(text));
}

std::string VictimProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("victim");
}

}  // namespace gp
