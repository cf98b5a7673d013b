#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/app_controller.h"
#include "core/preference_keys.h"
#include "core/progress.h"
#include "menu_test.h"
#include "screens/map_zoom.h"
#include "support/screens.h"

namespace gp {
namespace {

/// The shapes that the map must hold on, from phones and tablets to monitors of 32:9 and 5:4.
const std::vector<Screen> kScreens = {kDesktop, kPhone, kTablet, kSuperWide, kUltraWide, kFourByThree, kFiveByFour};
constexpr std::string_view kCaption = "PresceneScriptCanvas/LoadscreenPanel/caption";

bool Overlap(const Box& a, const Box& b) {
    return !a.Intersection(b).IsEmpty();
}

/// Every part of the map's controls, one box to each control, as the player sees them.
class MapLayout : public MenuTest, public testing::WithParamInterface<Screen> {
protected:
    MapLayout() { GetParam().ApplyTo(options); }

    /// The board at the side, then each control with all that it draws: a button with its caption, the Play button
    /// with its icon.
    std::map<std::string, Box> Controls() const {
        const std::string panel = View("MobileUIPanel").path + "/";
        std::map<std::string, Box> controls;
        for (const ObjectView& object : Tree()) {
            const bool draws = std::ranges::any_of(object.components, [](const std::string& component) {
                return component == "Image" || component == "Text";
            });
            if (!object.path.starts_with(panel) || !draws) continue;
            std::string name = object.path.substr(panel.size());
            // A button on the board is a control of its own; the board that holds it is not part of it.
            if (name.starts_with("Gallery/")) name.erase(0, name.find('/') + 1);
            name = name.substr(0, name.find('/'));
            const auto [at, isNew] = controls.try_emplace(name, object.box);
            if (!isNew)
                at->second = {glm::min(at->second.min, object.box.min), glm::max(at->second.max, object.box.max)};
        }
        return controls;
    }

    /// The name plates and played counts of the locations.
    std::vector<ObjectView> Labels() const {
        std::vector<ObjectView> labels;
        for (const ObjectView& object : Tree()) {
            if (object.path.find("/Map/") == std::string::npos) continue;
            const bool isCount = object.path.ends_with("/Count") && object.text && !object.text->empty();
            if (object.path.ends_with("/Plate") || isCount) labels.push_back(object);
        }
        return labels;
    }

    /// The played locations have stars and counts, as a player who found 12 of 30 things in each, and the gallery's
    /// button is out.
    void StoreProgressBefore(std::size_t step) {
        for (std::size_t played = 0; played < step; ++played) {
            const std::string& location = App().route[played].location;
            const int scene = App().SceneNumberOf(location);
            MarkLocationEntered(location);
            App().LastPlayedGameLevel(scene);
            App().MaxPlayedLevel(std::max(App().MaxPlayedLevel(), scene + 1));
            if (!App().ShowEndscreen(location)) continue;
            Prefs().SetInt(keys::Stars(scene), 3);
            Prefs().SetInt(keys::MaxPlayedItemsCount(scene), 30);
            Prefs().SetInt(keys::PlayedItemsCount(scene), 12);
        }
    }

    /// A caption may cover a control wholly, or keep clear of it.
    void ExpectCaptionToCutNoControl(const std::string& when) {
        const Box caption = View(kCaption).box;
        for (const auto& [name, box] : Controls()) {
            if (name == "Board") continue;
            const Box covered = caption.Intersection(box);
            EXPECT_TRUE(covered.IsEmpty() || covered == box) << name << " is cut " << when;
        }
    }

    /// The caption keeps to the map beside the board, in its middle: as far from the board as from the screen's
    /// right edge, unless it stops short of a control there.
    void ExpectCaptionInTheMiddleBesideTheBoard(const std::string& when) {
        const std::map<std::string, Box> controls = Controls();
        const Box caption = View(kCaption).box;
        const float fromBoard = caption.min.x - controls.at("Board").max.x;
        EXPECT_GT(fromBoard, 0) << "the caption lies over the board " << when;
        const bool stopsShort = std::ranges::any_of(controls, [&](const auto& control) {
            const Box& box = control.second;
            return box.min.x >= caption.max.x && box.min.y < caption.max.y && box.max.y > caption.min.y;
        });
        if (stopsShort) return;
        const float fromEdge = View("PresceneScriptCanvas").box.max.x - caption.max.x;
        EXPECT_NEAR(fromBoard, fromEdge, 1) << "the caption is off the middle of the map " << when;
    }

    /// Where the map comes to rest, no name or count in sight lies under a control over the map, and the marked
    /// location is in sight.
    void ExpectMapAtRestClear(const std::string& when) {
        const std::map<std::string, Box> controls = Controls();
        const Box board = controls.at("Board");
        // The board edges the map from top to bottom, so that what lies under it is out of sight.
        ASSERT_TRUE(board.min.x <= 0 && board.min.y <= 0 && board.max.y >= options.screen.y) << when;
        const Box sight{{board.max.x, 0}, options.screen};
        for (const ObjectView& label : Labels()) {
            const Box seen = label.box.Intersection(sight);
            if (seen.IsEmpty()) continue;
            for (const auto& [name, box] : controls) {
                EXPECT_FALSE(Overlap(seen, box)) << label.path << " lies under " << name << " " << when;
            }
        }
        if (!App().CurrentRoutePoint()) return;
        const std::vector<ObjectView> tree = Tree();
        const auto marker = std::ranges::find_if(tree, [](const ObjectView& object) {
            return object.path.ends_with("/Marker") && object.path.find("/Map/") != std::string::npos;
        });
        ASSERT_NE(marker, tree.end()) << when;
        const Box pin = View(marker->path.substr(0, marker->path.rfind('/'))).box;
        EXPECT_TRUE(sight.Contains(pin.min) && sight.Contains(pin.max)) << marker->path << " " << when;
    }
};

TEST_P(MapLayout, AtEveryStepTheCaptionStandsBesideTheBoardCuttingNoControlAndTheMapRestsWithItsNamesClear) {
    Start();
    RunFrames();
    for (std::size_t step = 0; step <= App().route.size(); ++step) {
        const std::string when = step < App().route.size() ? "before step " + App().route[step].step : "at the end";
        if (step > 0) App().SetCurrentStep();
        StoreProgressBefore(step);
        Goto("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        Wait(1);
        if (IsShown(kCaption)) {
            ExpectCaptionToCutNoControl(when);
            ExpectCaptionInTheMiddleBesideTheBoard(when);
        }
        TapThroughStory(*this);
        Wait(0.5f);
        ExpectMapAtRestClear(when);
    }
}

// As when the window goes over to another monitor: the caption that shows takes its room anew on each.
TEST_P(MapLayout, TheCaptionTakesItsRoomAnewWhenTheScreenChanges) {
    Start();
    RunFrames();
    Goto("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    Wait(1);
    ASSERT_TRUE(IsShown(kCaption));
    const Box before = View(kCaption).box;
    for (const Screen& other : kScreens) {
        Resize(other.size);
        RunFrames();
        ExpectCaptionToCutNoControl(std::string("on ") + other.name);
        ExpectCaptionInTheMiddleBesideTheBoard(std::string("on ") + other.name);
    }
    Resize(GetParam().size);
    RunFrames();
    const Box after = View(kCaption).box;
    EXPECT_THAT(after.min, IsNear(before.min, 0.5f));
    EXPECT_THAT(after.max, IsNear(before.max, 0.5f));
}

using MapRest = GameTest;

/// A map of 4000 by 2000 units with `places` on it, and the Play button in the lower right corner with `controls`.
std::string MapWith(std::string_view places, std::string_view controls = "") {
    return fmt::format(R"(<scene>
        <object name="MapCanvas"><Canvas/>
          <object name="MapPanel"><ScrollView content="Map"/>
            <object name="Map" size="4000 2000"><MapZoom/>{}</object>
          </object>
        </object>
        <object name="DialogCanvas"><Canvas order="1"/><MainMenuObjectHolder mobileUIPanel="Controls"/>
          <object name="Controls">{}
            <object name="Play" anchor="1 0" pivot="1 0" size="300 100"><Image/></object>
          </object>
        </object></scene>)",
                       places, controls);
}

// The name starts 40 px deep under the button's top edge, and further from every other edge.
TEST_F(MapRest, TheMapMovesTheLeastThatBringsANameOutFromUnderAControl) {
    StartScene(MapWith(R"(<object name="Name" tag="MapLabel" position="178.4 -148" size="100 20"><Image/></object>)"));
    RunFrames();
    const Box name = View("Name").box;
    EXPECT_NEAR(name.min.x, 900, 0.5f);
    EXPECT_GE(name.min.y, View("Play").box.max.y);
    EXPECT_LT(name.min.y, View("Play").box.max.y + options.screen.y * 0.05f);
}

// Centred on a marker whose name lies clear of every control, the map stays where it was put: in the middle of the
// screen, whatever edges the map.
TEST_F(MapRest, AMarkerWithItsNameClearStaysInTheMiddle) {
    StartScene(MapWith(R"(<object name="Marker" position="300 -200" size="60 60"><Image/>
                            <object name="Name" tag="MapLabel" position="0 -50" size="100 20"><Image/></object>
                          </object>)",
                       R"(<object name="Board" anchors="0 0 0 1" pivot="0 0.5" size="200 0"><Image/></object>)"));
    RunFrames();
    MapZoom::CenterOn(*FindObject("Map/Marker"));
    RunFrames();
    EXPECT_THAT(View("Marker").box.Center(), IsNear(options.screen / 2.0f, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(On, MapLayout, testing::ValuesIn(kScreens), testing::PrintToStringParamName());

}  // namespace
}  // namespace gp
