#pragma once

#include <gmock/gmock.h>

#include "core/app_controller.h"
#include "screens/load_scene_animation_controller.h"
#include "support/game_test.h"
#include "support/story.h"

namespace gp {

/// The shipped game, in which a test swaps single scripts for its own.
class StoryTest : public GameTest {
protected:
    static constexpr Vec2 kMiddle{640, 360};

    StoryTest() { options.prefs = {{"ZoomInfoWasShown", 1}, {"zoomInfoPanelWasShown", 1}, {"HintInfoPanelShown", 1}}; }

    /// A script of one caption, which takes its name from `key` and waits for a tap.
    static std::string Saying(const std::string& key, const std::string& settings = "") {
        return "<script " + settings + "><object text='" + key + "'><hold time='0,600'/></object></script>";
    }

    void Enter(const std::string& location) {
        if (!IsRunning()) Start();
        RunFrames();
        Goto(location);
        ASSERT_TRUE(WaitForScene(location));
        RunFrames(2);
    }

    /// Starts the game and plays `script` as the pre-script of the attic.
    void PlayInLevel(const std::string& script) {
        Quit();
        options.files["Images/Attic/Attic_start.xml"] = script;
        Enter("Attic");
    }

    void MoveTo(int scene, std::string_view arrivesIn) {
        if (!IsRunning()) Start();
        RunFrames();
        App().MoveToLevel(scene, "", false);
        ASSERT_TRUE(WaitForScene(arrivesIn));
        RunFrames(2);
    }

    /// Makes the next move lead through the final story, with no promotion after it.
    void EndRoute() {
        options.prefs["isLastDialogShown"] = 1;
        Start();
        RunFrames();
        App().CurrentStep(kRouteEnded);
    }

    static LoadSceneAnimationController& Player() {
        return *FindObject("PresceneScriptCanvas")->GetInChildren<LoadSceneAnimationController>();
    }

    static std::vector<std::string> BuiltNames() {
        std::vector<std::string> names;
        if (!IsStoryShown()) return names;
        for (const Ref<SceneObject>& element : Player().activeElements) names.push_back(element->Name());
        return names;
    }
};

}  // namespace gp
