#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "rules/game_logic_find.h"
#include "support/find_player.h"
#include "support/game_test.h"

namespace gp {

/// Plays a shipped level, or a small find level that stands in for "Harbour" and borrows its art.
class FindLevelTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    struct Level {
        /// Names of pieces; "name=piece" gives the object and its task another name.
        std::string items = "anchor bell crab duck";
        /// Attributes of the mode.
        std::string mode = "";
        /// Attributes of the level file.
        std::string settings = R"(itemScore="10" items_to_find="4")";
        std::string rules = "";
        /// Further edits of the scene.
        std::string edits = "";
    };

    /// Starts the game, without tutorials, and plays up to the start of the level's clock.
    void Play(const std::string& location);
    void PlayFixture(const Level& level);

    static GameLogicFind& Mode() { return *GameLogicFind::Present(); }
    /// The first object of that name in the picture, hidden or not.
    static Ref<SceneObject> Item(const std::string& name);
    static Names NamesOf(const Objects& objects);
    /// The objects of this pass that are left, waiting or not.
    static Names Chosen();
    /// The entries that the task panel shows.
    static Objects Entries();
    static Names Labels();
    std::string TextOf(const std::string& path) const { return View(path).text.value_or(""); }
    void Find(const std::string& name) { player.Tap(Item(name)); }
    void Miss(int times);

    FindPlayer player{*this};
};

}  // namespace gp
