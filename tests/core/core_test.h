#pragma once

#include <gmock/gmock.h>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/progress.h"
#include "support/game_test.h"

namespace gp {

/// A game of three empty locations, A, B and C (scenes 2 to 4; the load screen is 5), around the real controller.
/// It has no route until a test gives it one.
class CoreTest : public GameTest {
protected:
    CoreTest() {
        SetMap(R"(<location name="A" sound="music/harbour.mp3"/> <location name="B" sound="harbour"/>
                  <location name="C" sound="shore"/>)");
        SetRoute("");
        options.files["Images/Map/stand.xml"] = "<stand/>";
        for (const char* name : {"MainMenu", "LoadScreen", "A", "B", "C"}) SetScene(name, "");
        for (const char* name : {"A", "B", "C"}) SetLevel(name, R"(game_type="list")");
        SetScene("PreMenu", R"(<object template="Templates/Controller"/>)");
        options.files["Templates/LastDialog.xml"] = "<object/>";
    }

    void SetMap(const std::string& locations) {
        options.files["Images/Map/gamemap.xml"] =
            R"(<map skip_map="no"><sounds defaultback="menu"/><vars tint="red"/>)" + locations + "</map>";
    }
    void SetRoute(const std::string& points) {
        options.files["Images/Map/route.xml"] = "<route>" + points + "</route>";
    }
    void SetLevel(const std::string& name, const std::string& attributes, const std::string& children = "") {
        options.files["Levels/" + name + ".xml"] = "<scene " + attributes + ">" + children + "</scene>";
    }
    void SetScene(const std::string& name, const std::string& objects, const std::string& onCanvas = "") {
        options.files["Scenes/" + name + ".xml"] =
            "<scene>" + objects + R"(<object name="DialogCanvas"><Canvas/>)" + onCanvas + "</object></scene>";
    }

    /// Asks for a scene by number, and answers the name of the one that the change ends in.
    std::string MoveTo(int sceneNumber, std::string_view location = "", bool skipPromo = false) {
        App().MoveToLevel(sceneNumber, location, skipPromo);
        EXPECT_TRUE(WaitUntil([] { return !App().loadSceneInProgress; }));
        return SceneName();
    }

    EventParameters DrainEvent(std::string_view name) {
        const Output output = Drain();
        const SentEvent* event = output.Event(name);
        return event ? event->parameters : EventParameters{{"no such event", 0}};
    }
};

}  // namespace gp
