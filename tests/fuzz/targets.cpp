#include "fuzz/targets.h"

#include <cstdlib>

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/json_helper.h"
#include "core/preference_keys.h"
#include "core/tags_manager.h"
#include "platform/graphics/draw_list.h"
#include "platform/runtime.h"
#include "platform/services/services.h"
#include "platform/ui/stage.h"
#include "platform/world/scenes.h"
#include "playtest/harness.h"

namespace gp {
namespace {

constexpr const char* kMap = "Images/Map/gamemap.xml";
constexpr const char* kRoute = "Images/Map/route.xml";
constexpr const char* kLevel = "Levels/Room.xml";
constexpr const char* kRoom = "Scenes/Room.xml";
constexpr const char* kFirstScene = "Scenes/PreMenu.xml";

/// Something for each kind of action to work on. Everything lies where Poke() taps.
constexpr const char* kFindLevel = R"(
    <scene template="Templates/FindLevel" arg.folder="Cottage">
      <edit path="Inventory"><RepositoryCatcher slots="Items/*:PlaceKeysController"/></edit>
      <edit path="Items">
        <object name="teapot" template="Templates/Item" anchor="0.5 0.5" size="600 600"><RaycastMask remove="true"/></object>
        <object name="winder" template="Templates/KeyItem"/>
        <object name="clock_face" template="Templates/Place" arg.key="winder"/>
        <object name="sparkle" template="Templates/Particles/Sparkle"/>
        <object name="flock">
          <ScriptController scriptObjects="flock/*"/>
          <object name="gull" template="Templates/Gull" arg.flights="Images/CliffPath/animations" arg.flight="1"/>
        </object>
      </edit>
    </scene>)";

/// The real controller with next to nothing around it, since every object slows every run.
void MakeSmallGame(HarnessOptions& options) {
    options.files = {
        {kMap, R"(<map><vars markedTextColor="#ff0000" beat="2"/>
                  <location name="Hall"/><location name="Room"/></map>)"},
        {kRoute, R"(<route><routePoint step="1" location="Room"/><routePoint step="2" location="Hall"/></route>)"},
        {"Languages/en.json", R"({"caption": "A ##marked## word"})"},
        {"Levels/Hall.xml", "<scene/>"},
        {kLevel, R"(<scene name="Room" items_to_find="1"><items>
                    <item actionId="letter"><image path="Images/Cottage/letter"/></item></items></scene>)"},
        {kFirstScene, R"(<scene><object template="Templates/Controller"/></scene>)"},
        {"Scenes/MainMenu.xml", "<scene/>"},
        {"Scenes/LoadScreen.xml", "<scene/>"},
        {"Scenes/Hall.xml", "<scene/>"},
        {kRoom, "<scene/>"},
        // Nothing is drawn, so a header will do for the largest file.
        {"Images/Cottage/background.png", std::string{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x0a\0\0\0\x05\0", 24}},
    };
    for (const std::string_view mark :
         {keys::kZoomInfoWasShown, keys::kZoomInfoPanelWasShown, keys::kHintInfoPanelShown, keys::kFirstTutorial}) {
        options.prefs[std::string{mark}] = 1;
    }
}

/// In the longest frames there are, so that few of them cover much time.
void Pass(int frames) {
    for (; frames > 0; --frames) GetRuntime().Frame(1.0f / 3);
    DrawList list;
    GetStage().Draw(list);
}

void Poke(Harness& game) {
    for (int round = 0; round < 2; ++round) {
        Pass(7);
        game.Tap(game.options.screen * 0.5f);
    }
    game.Resize({500, 900});
    Pass(7);
}

void MoveTo(int sceneNumber, std::string_view location = "") {
    App().MoveToLevel(sceneNumber, location, true);
    Pass(5);
}

void EnterRoom(Harness& game) {
    game.Start();
    Pass(1);
    MoveTo(0, "Room");
}

/// Walks the start of the route, with the questions that the menu asks on the way.
void Travel() {
    Pass(1);
    for (int step = 0; step < 3; ++step) {
        const std::string location = App().GetLocationOnRoute();
        App().IsLocationOpened(location);
        App().GetNextNotBridgeLocation(1);
        App().MarkRouteLocationEntered();
        MoveTo(2 + step, location);
        App().IsSkipMap();
        App().GetPassForLevel(location);
        App().SetCurrentStep();
    }
}

void PlayScene(Harness& game, const std::string& input) {
    game.options.files[kRoom] = input;
    EnterRoom(game);
    Poke(game);
    game.Drag({600, 300}, {300, 400}, 2);
    game.Wheel(1);
}

void PlayRules(Harness& game, const std::string& input) {
    game.options.files[kRoom] = kFindLevel;
    game.options.files["Images/Room/gameplay.xml"] = input;
    EnterRoom(game);
    Poke(game);
}

void PlayKeypoints(Harness& game, const std::string& input) {
    game.options.files["Images/Room/flights.xml"] = input;
    game.options.files[kRoom] = R"(
        <scene><object template="Templates/LevelCanvas" arg.folder="Cottage"><edit path="Items">
          <object name="looped" template="Templates/Gull" arg.flights="Images/Room/flights" arg.flight="0"/>
          <object name="once" template="Templates/Gull" arg.flights="Images/Room/flights" arg.flight="1">
            <AnimatedItemController isLooped="false"/>
          </object>
        </edit></object></scene>)";
    EnterRoom(game);
    Poke(game);
}

void PlayStory(Harness& game, const std::string& input) {
    // The box of a script follows other rules on the map than on the start screen.
    const char* panel = R"(<object template="Templates/StoryPanel"/>)";
    auto& files = game.options.files;
    if (input.size() % 2 == 0) {
        files[kFirstScene] = std::string{R"(<scene><object template="Templates/Controller"/>)"} + panel + "</scene>";
        files["Images/Map/StartScript_onetime.xml"] = input;
        game.Start();
    } else {
        files["Scenes/MainMenu.xml"] = std::string{"<scene>"} + panel + "</scene>";
        files[kRoute] = R"(<route><routePoint step="1" location="Room" message="told"/></route>)";
        files["Images/told.xml"] = input;
        game.Start();
        Pass(1);
        MoveTo(1);
    }
    Poke(game);
}

/// The map and the route also meet the real menu, on one input in sixteen: it takes much longer than all the rest.
void PlayCatalogue(Harness& game, const char* file, const std::string& input) {
    game.options.files[file] = input;
    if (input.size() % 16 == 0) game.options.files.erase("Scenes/MainMenu.xml");
    try {
        game.Start();
    } catch (const std::runtime_error&) {
        // Without a location there is no game, and it says so.
        return;
    }
    Travel();
    MoveTo(1);
}

void PlayMap(Harness& game, const std::string& input) {
    PlayCatalogue(game, kMap, input);
}

void PlayRoute(Harness& game, const std::string& input) {
    PlayCatalogue(game, kRoute, input);
}

void PlayLevel(Harness& game, const std::string& input) {
    game.options.files[kLevel] = input;
    game.options.files[kRoom] = kFindLevel;
    game.options.files["Images/Room/gameplay.xml"] = R"(<rules><rule event="didSceneLoad" scene="">
        <action type="start" actor="letter" delay="9"/></rule></rules>)";
    EnterRoom(game);
    Poke(game);
    Pass(15);
}

void PlayLanguage(Harness& game, const std::string& input) {
    game.options.language = "Japanese";
    game.options.files["Languages/ja.json"] = input;
    game.options.files[kFirstScene] = R"(<scene><object template="Templates/Controller"/>
                                         <object template="Templates/StoryPanel"/></scene>)";
    game.options.files["Images/Map/StartScript_onetime.xml"] =
        R"(<script><object text="caption" height="200"><hold time="0,9"/></object></script>)";
    game.Start();
    Pass(3);
}

void PlayRemoteValues(Harness& game, const std::string& input) {
    // The cached answer goes through the same reader as a fresh one, and starts no downloads from made-up addresses.
    DataFolder{game.DataPath()}.Write("remote-config.json", input);
    if (input.size() % 16 == 0) game.options.files.erase("Scenes/MainMenu.xml");
    game.Start();
    Pass(3);
    const TAGsManager& tags = *App().TAGsManager();
    JsonHelper::FromJson(GetServices().remoteConfig->GetJson(TAGsManager::promo_galleryGamesInfo, "{}"));
    for (const std::string& id : tags.PromotedList()) {
        HelpFunctions::GetCurrentGameName(id);
        HelpFunctions::GetPromoURLByID(id);
    }
    MoveTo(1);
}

constexpr FuzzTarget kTargets[] = {
    {"scene", PlayScene, true}, {"rules", PlayRules},       {"keypoints", PlayKeypoints},
    {"story", PlayStory},       {"map", PlayMap},           {"level", PlayLevel},
    {"route", PlayRoute},       {"language", PlayLanguage}, {"remote", PlayRemoteValues},
};

}  // namespace

std::vector<std::string> FuzzTarget::Run(const std::string& input) const {
    Harness game{{.echoLog = std::getenv("GULLPOINT_LOG") != nullptr}};
    MakeSmallGame(game.options);
    play(game, input);
    game.Quit();
    return mayThrow ? std::vector<std::string>{} : game.TakeUnhandled();
}

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

}  // namespace gp
