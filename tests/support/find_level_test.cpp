/*
 * Sets up the level that a find test plays, and reads its state back as objects or names.
 * PlayFixture turns a Level into a scene, a level file and a rules file, then hands over to Play,
 * which starts the game anew and lets the player enter. The readers ask the live mode, so they
 * need a level that is being played.
 */
#include "support/find_level_test.h"

#include <fmt/core.h>

#include "platform/base/strings.h"
#include "platform/ui/text.h"
#include "scene/task_object_script.h"

namespace gp {

void FindLevelTest::Play(const std::string& location) {
    if (IsRunning()) Quit();
    // Has to come before Start, as it only changes the preferences that the game starts with.
    player.SkipTutorials();
    Start();
    player.Enter(location);
}

void FindLevelTest::PlayFixture(const Level& level) {
    std::string items;
    for (const std::string& item : SplitWords(level.items)) {
        // Without "=" the front and the back are the same word. "bell=crab" makes an object named
        // bell from the piece crab.
        const Names parts = Split(item, '=');
        items +=
            fmt::format(R"(<object name="{}" template="Templates/Item" arg.piece="{}"/>)", parts.front(), parts.back());
    }
    options.files["Scenes/Harbour.xml"] = fmt::format(R"(<scene template="Templates/FindLevel" arg.folder="Harbour">
        <edit path="GameController"><GameLogicFind {}/></edit><edit path="Items">{}</edit>{}</scene>)",
                                                      level.mode, items, level.edits);
    options.files["Levels/Harbour.xml"] = fmt::format(R"(<scene name="Harbour" {}/>)", level.settings);
    options.files["Images/Harbour/gameplay.xml"] = "<rules>" + level.rules + "</rules>";
    Play("Harbour");
}

Ref<SceneObject> FindLevelTest::Item(const std::string& name) {
    return FindWithTag("Items")->FindChild(name);
}

FindLevelTest::Names FindLevelTest::NamesOf(const Objects& objects) {
    Names names;
    for (const Ref<SceneObject>& object : objects) names.push_back(object->Name());
    return names;
}

FindLevelTest::Names FindLevelTest::Chosen() {
    // The active objects come first, then those still waiting for a place in the panel.
    Objects chosen = FindPlayer::Wanted();
    chosen.insert(chosen.end(), Mode().selectedItems.begin(), Mode().selectedItems.end());
    return NamesOf(chosen);
}

Objects FindLevelTest::Entries() {
    Objects entries;
    for (const auto& entry : Mode().TextPanel->GetAllInChildren<TaskObjectScript>()) {
        entries.emplace_back(entry->Object());
    }
    return entries;
}

FindLevelTest::Names FindLevelTest::Labels() {
    Names labels;
    for (const Ref<SceneObject>& entry : Entries()) labels.push_back(entry->Get<TaskObjectScript>()->TextScript->text);
    return labels;
}

void FindLevelTest::Miss(int times) {
    // The spot is chosen once, so all the taps land on the same point.
    const Vec2 spot = player.EmptySpot();
    for (int tap = 0; tap < times; ++tap) Tap(spot);
}

}  // namespace gp
