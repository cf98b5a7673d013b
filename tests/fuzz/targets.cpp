/*
 * Feeds one input to a small game in the role that the chosen target gives it: a scene, a rule
 * file, a story, a catalogue, a language or the stored remote values. FuzzTarget::Run builds a new
 * game, lets Furnish() lay out a minimal set of files, and then the target's function puts the
 * input among them and plays a short fixed course. Quit() then gives the unhandled errors, which
 * Run passes on unless the target may throw. Files have to be in place before the game starts or
 * loads the scene that reads them.
 */
#include "fuzz/targets.h"

#include "core/app_controller.h"
#include "core/help_functions.h"
#include "core/json_helper.h"
#include "core/tags_manager.h"
#include "fuzz/small_game.h"
#include "platform/graphics/display.h"
#include "platform/services/services.h"
#include "platform/world/scenes.h"

namespace gp {
namespace {

// Furnish() and the play functions share these paths as keys. A path spelled differently in one
// place would add a second file instead of replacing the first.
constexpr const char* kMap = "Images/Map/gamemap.xml";
constexpr const char* kRoute = "Images/Map/route.xml";
constexpr const char* kLevel = "Levels/Room.xml";
constexpr const char* kRoom = "Scenes/Room.xml";
constexpr const char* kRules = "Images/Room/gameplay.xml";
constexpr const char* kFirstScene = "Scenes/PreMenu.xml";
constexpr const char* kMenu = "Scenes/MainMenu.xml";
constexpr const char* kStartScript = "Images/Map/StartScript_onetime.xml";

// Takes the place of the shipped controller template in quick runs; a thorough run keeps the
// shipped one.
constexpr const char* kSmallController = R"(
    <object name="AppController">
      <GUIParameters/><TAGsManager/><AppController/><LanguageController/><GamePlayManager/>
      <AudioSource/><AudioManager BackgroundSource="."/>
    </object>)";

/// Something for each kind of action to work on. The teapot lies where Poke() taps.
constexpr const char* kSmallLevel = R"(
    <scene><object template="Templates/LevelCanvas" arg.folder="Cottage"><edit path="Items">
      <object name="teapot" size="600 600"><Image solid="true"/></object>
      <object name="winder" size="90 90"><Image solid="true"/><Button/><PickItem repoID="winder"/></object>
      <object name="clock_face" size="90 90"><Image solid="true"/><PlaceKeysController waitID="winder"/></object>
      <object name="sparkle"><Particle2DUGUI maxParticles="1"/></object>
      <object name="flock">
        <ScriptController scriptObjects="flock/*"/>
        <object name="gull"><Image solid="true"/><AnimatedItemController/></object>
      </object>
    </edit></object></scene>)";

/// The same objects in a whole level.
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

/// As much of the HUD as the levels' templates refer to.
constexpr const char* kSmallHud = R"(
    <object name="Hud">
      <object name="EndScreen"/><object name="Black"/><object name="ComboBar"><Image/></object>
      <object name="ScoreHolder"><object name="Score"><Text/></object><object name="Multiplier"><Text/></object></object>
      <object name="ScopeCount"><Text/></object>
      <object name="TextPanel" size="580 47">
        <Text/>
        <TextPanelWorker textPrefab="Templates/TaskWord" imagePrefab="Templates/TaskPicture"/>
      </object>
    </object>)";

// The backdrop is found by its name, so the object and the backgroundPanel attribute must agree.
// The three prefabs still come from the shipped templates.
constexpr const char* kSmallStoryPanel = R"(
    <object name="PresceneScriptCanvas">
      <Canvas/>
      <object name="StoryBackdrop"><Image solid="true"/></object>
      <object name="LoadscreenPanel">
        <LoadSceneAnimationController/>
        <SetupLoadscreenSceneManager backgroundPanel="StoryBackdrop" imagePrefab="Templates/StoryObjects#Picture"
            textPrefab="Templates/StoryObjects#Caption" imageWithTextPrefab="Templates/StoryObjects#Card"/>
      </object>
    </object>)";

// The panel stands in the first scene so that a script played at the start has somewhere to
// appear.
constexpr const char* kFirstSceneWithStory =
    R"(<scene><object template="Templates/Controller"/><object template="Templates/StoryPanel"/></scene>)";

void Furnish(SmallGame& game) {
    // This assignment replaces the whole map, so it has to run before a target adds its input. The
    // Japanese file is empty and the game's system language is Japanese, so a text such as the
    // caption has to fall back to English.
    game.files = {
        {kMap, R"(<map><vars markedTextColor="#ff0000" beat="2"/>
                  <location name="Hall"/><location name="Room"/></map>)"},
        {kRoute, R"(<route><routePoint step="1" location="Room"/><routePoint step="2" location="Hall"/></route>)"},
        {"Languages/en.json", R"({"caption": "A ##marked## word"})"},
        {"Languages/ja.json", "{}"},
        {"Levels/Hall.xml", "<scene/>"},
        {kLevel, R"(<scene name="Room" items_to_find="1"><items>
                    <item actionId="letter"><image path="Images/Cottage/letter"/></item></items></scene>)"},
        {kFirstScene, R"(<scene><object template="Templates/Controller"/></scene>)"},
        {kMenu, "<scene/>"},
        {"Scenes/LoadScreen.xml", "<scene/>"},
        {"Scenes/Hall.xml", "<scene/>"},
        {kRoom, "<scene/>"},
    };
    // From here on only quick runs are affected: their small templates hide the shipped ones of
    // the same path.
    if (game.thorough) return;
    game.files["settings.json"] = "{}";
    game.files["games.json"] = "[]";
    game.files["Templates/Controller.xml"] = kSmallController;
    game.files["Templates/Hud.xml"] = kSmallHud;
    game.files["Templates/StoryPanel.xml"] = kSmallStoryPanel;
}

// Shipped scenes are hidden from the game, so the menu is copied into its own files.
void UseRealMenu(SmallGame& game) {
    game.files[kMenu] = SmallGame::Shipped(kMenu);
}

// Taps the middle of the screen twice, so that the second tap meets whatever the first one left,
// and then turns the screen upright. A quick run takes 2 * (3 + 2) + 3 = 13 frames, a little over
// 4 seconds of game time; a thorough one takes 25 frames, over 8 seconds.
void Poke(SmallGame& game) {
    const int frames = game.thorough ? 7 : 3;
    for (int round = 0; round < 2; ++round) {
        game.Pass(frames);
        game.Touch(TouchPhase::Began, ScreenSize() * 0.5f);
        game.Touch(TouchPhase::Ended, ScreenSize() * 0.5f);
    }
    game.Resize({500, 900});
    // Resize() runs no frame itself, so the new layout is only worked out and drawn here.
    game.Pass(frames);
}

void MoveTo(SmallGame& game, int sceneNumber, std::string_view location = "") {
    App().MoveToLevel(sceneNumber, location, true);
    // Five frames, about 1.7 seconds, for the move to take effect.
    game.Pass(5);
}

// Goes straight to a scene, without the menu or the route. The answer of Start() is not used, so
// the scene is asked for even after a refusal.
void Enter(SmallGame& game, std::string_view scene) {
    game.Start();
    GetScenes().Load(scene);
}

void PlayScene(SmallGame& game, const std::string& input) {
    game.files[kRoom] = input;
    Enter(game, "Room");
    Poke(game);
    // A drag and a turn of the wheel, for scenes that can be moved or zoomed. Poke() left a screen
    // of 500 by 900, and all these points lie inside it.
    game.Touch(TouchPhase::Began, {400, 300});
    game.Touch(TouchPhase::Moved, {200, 400});
    game.Touch(TouchPhase::Ended, {200, 400});
    GetInput().Push(AxisChanged{Axis::MouseScrollWheel, 1});
    // The pushed wheel event needs a frame after it to be handled.
    game.Pass(1);
}

void PlayRules(SmallGame& game, const std::string& input) {
    // The rules are the input, so the scene is fixed: it offers the objects that the rules can
    // name, such as the teapot or the winder.
    game.files[kRoom] = game.thorough ? kFindLevel : kSmallLevel;
    game.files[kRules] = input;
    Enter(game, "Room");
    Poke(game);
}

void PlayKeypoints(SmallGame& game, const std::string& input) {
    game.files["Images/Room/flights.xml"] = input;
    // Two objects read the same file, one taking index 0 and the other index 1 without looping, so
    // a single input is tried both ways.
    game.files[kRoom] = R"(
        <scene><object><Canvas/>
          <object><Image solid="true"/><AnimatedItemController xmlPath="Images/Room/flights" objectIndex="0"/></object>
          <object>
            <Image solid="true"/><AnimatedItemController xmlPath="Images/Room/flights" objectIndex="1" isLooped="false"/>
          </object>
        </object></scene>)";
    Enter(game, "Room");
    Poke(game);
}

void PlayStory(SmallGame& game, const std::string& input) {
    // The box of a script follows other rules on the map than on the start screen.
    if (input.size() % 2 == 0) {
        game.files[kFirstScene] = kFirstSceneWithStory;
        game.files[kStartScript] = input;
        game.Start();
    } else {
        game.files[kMenu] = R"(<scene><object template="Templates/StoryPanel"/></scene>)";
        // The message names the file without its folder and ending: told is read from
        // Images/told.xml.
        game.files[kRoute] = R"(<route><routePoint step="1" location="Room" message="told"/></route>)";
        game.files["Images/told.xml"] = input;
        Enter(game, "MainMenu");
    }
    Poke(game);
}

/// Walks the start of the route, with the questions that the menu asks on the way.
void PlayCatalogue(SmallGame& game, const char* file, const std::string& input) {
    game.files[file] = input;
    if (game.thorough) UseRealMenu(game);
    // A refused file ends the course here, since the questions below need a game that has started.
    // Run still collects the errors.
    if (!game.Start()) return;
    // One round more than the two points in the route from Furnish().
    for (int step = 0; step < 3; ++step) {
        const std::string location = App().GetLocationOnRoute();
        // The answers of these questions are not used; they are asked for the work done on the
        // input while answering.
        App().IsLocationOpened(location);
        App().GetNextNotBridgeLocation(1);
        App().MarkRouteLocationEntered();
        // Moves are the costly part, so a quick run makes only the first one, to scene 2. A
        // thorough run goes on to 3 and 4.
        if (game.thorough || step == 0) MoveTo(game, 2 + step, location);
        App().IsSkipMap();
        App().GetPassForLevel(location);
        App().SetCurrentStep();
    }
    // Back to the menu, which in a thorough run is the real one, now with some progress behind it.
    if (game.thorough) MoveTo(game, 1);
}

// Only the map is the input here; the route stays the one from Furnish(). PlayRoute() does the
// opposite.
void PlayMap(SmallGame& game, const std::string& input) {
    PlayCatalogue(game, kMap, input);
}

void PlayRoute(SmallGame& game, const std::string& input) {
    PlayCatalogue(game, kRoute, input);
}

void PlayLevel(SmallGame& game, const std::string& input) {
    game.files[kLevel] = input;
    // In a quick run the room stays an empty scene, so the level file is read without any objects
    // being built for it.
    if (game.thorough) game.files[kRoom] = kFindLevel;
    // The actor is the item that the level file from Furnish() declares, so the rule finds it as
    // long as the input keeps that item.
    game.files[kRules] = R"(<rules><rule event="didSceneLoad" scene="">
        <action type="start" actor="letter" delay="9"/></rule></rules>)";
    game.Start();
    MoveTo(game, 0, "Room");
    App().GetLevelParameters("Room");
    App().IsSkipMap();
    // An empty room has nothing to tap, so a quick run is done.
    if (!game.thorough) return;
    Poke(game);
    // With the 5 frames of the move and the 25 of Poke(), these make 45 frames, or 15 seconds,
    // which leaves time for the delayed action.
    game.Pass(15);
}

void PlayLanguage(SmallGame& game, const std::string& input) {
    // Read because the game's services report Japanese as the system language.
    game.files["Languages/ja.json"] = input;
    // Both scenes show the caption, a quick run through a plain label and a thorough one through
    // the story panel and the script below.
    game.files[kFirstScene] = game.thorough ? kFirstSceneWithStory : R"(
        <scene><object template="Templates/Controller"/>
          <object><Canvas/><Text/><TextLocalizationController key="caption"/></object></scene>)";
    game.files[kStartScript] = R"(<script><object text="caption" height="200"><hold time="0,9"/></object></script>)";
    game.Start();
    // Asks for the text directly as well, so that marks in the input are coloured whatever the
    // scene shows.
    HelpFunctions::GetText("caption", "#ff0000");
    game.Pass(2);
}

void PlayRemoteValues(SmallGame& game, const std::string& input) {
    // The cached answer goes through the same reader as a fresh one, and starts no downloads from made-up addresses.
    GetServices().data->Write("remote-config.json", input);
    // The stored values are written before the start, so the game finds them when it first looks.
    if (game.thorough) UseRealMenu(game);
    game.Start();
    game.Pass(3);
    const TAGsManager& tags = *App().TAGsManager();
    // Reads the list of games once more by itself; the result is dropped, as only the reading is
    // of interest.
    JsonHelper::FromJson(GetServices().remoteConfig->GetJson(TAGsManager::promo_galleryGamesInfo, "{}"));
    // The ids come from the input, so the lookups of a name and a link meet unknown ones too.
    for (const std::string& id : tags.PromotedList()) {
        HelpFunctions::GetCurrentGameName(id);
        HelpFunctions::GetPromoURLByID(id);
    }
    if (game.thorough) MoveTo(game, 1);
}

// The names are what --target= is compared with. Only the scene target is marked as one that may
// throw.
constexpr FuzzTarget kTargets[] = {
    {"scene", PlayScene, true}, {"rules", PlayRules},       {"keypoints", PlayKeypoints},
    {"story", PlayStory},       {"map", PlayMap},           {"level", PlayLevel},
    {"route", PlayRoute},       {"language", PlayLanguage}, {"remote", PlayRemoteValues},
};

}  // namespace

std::vector<std::string> FuzzTarget::Run(const std::string& input, bool thorough) const {
    SmallGame game{thorough};
    Furnish(game);
    play(game, input);
    // The game is shut down for every target, so errors and crashes on the way out are met even
    // where the answer is dropped.
    const std::vector<std::string> unhandled = game.Quit();
    return mayThrow ? std::vector<std::string>{} : unhandled;
}

// The table lives as long as the program, so a pointer to one of its entries can be kept.
std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

}  // namespace gp
