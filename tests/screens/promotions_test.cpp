/*
 * Follows the promoted games through the places that show them: the start panel, the menu's
 * gallery, the end screen's carousel, a gallery inside a level and the dialog after the story. A
 * test server supplies, delays or refuses the list of games, and the tests read the names,
 * pictures and links that reach the player. Options and the server's list are set before the game
 * starts, since a running game has already asked for them. A server that has never answered leaves
 * the list built into the game.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/app_controller.h"
#include "core/json_helper.h"
#include "core/language_controller.h"
#include "core/tags_manager.h"
#include "hud/game_buttons_panel.h"
#include "menu_test.h"
#include "platform/ui/camera.h"
#include "platform/ui/text.h"
#include "platform/world/template.h"
#include "rules/game_logic_find.h"
#include "support/files.h"
#include "support/find_player.h"
#include "support/remote_values.h"
#include "support/scoped_variable.h"
#include "support/with_server.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kMoths = "org.example.papermoths";
const std::string kTiles = "org.example.tidepooltiles";
const auto kBuiltInNames = ElementsAre(testing::HasSubstr("Clockmaker"), "Paper Moths", "Tidepool Tiles");

class PromotionsTest : public WithServer<MenuTest> {
protected:
    // Takes the list as package names, each followed by a comma, and the records as extra data for
    // some of them. It replaces all of options.settings, so a test that needs another setting has
    // to add it afterwards.
    void ServeValues(const std::string& list, const std::vector<CrossPromoGame>& records = {}) {
        options.settings = {RemoteValuesSetting(server)};
        server.Serve("/config", R"({"promo_galleryGameID":")" + list + R"(","promo_galleryGamesInfo":)" +
                                    JsonHelper::ToJson(records) + "}");
    }
    void StartWithValues() {
        Restart();
        AwaitRemoteValues();
        RunFrames();
    }

    /// The names under a grid's games, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The tree also holds titles and button texts; just the texts below a "Games" object are
        // names of games.
        for (const ObjectView& view : Tree()) {
            if (view.path.find("/Games/") != view.path.npos && view.text) names.push_back(*view.text);
        }
        return names;
    }
};

TEST_F(PromotionsTest, EverySecondStartWaitsOnThePanelWhichShowsTheBuiltInGamesFromItsFirstFrame) {
    Start();
    RunFrames();
    EXPECT_FALSE(IsShown("LaunchPromoPanel"));

    // The restart makes this the second session. Other tests reach the same state directly by
    // storing 1 in SessionsFromLastPromo.
    Restart();
    RunFrames();
    // The place is read once, before the loop, so the second tap also shows that after 30 seconds
    // the same game is still there and the panel has not given way.
    const Vec2 place = View("PaperMoths").box.Center();
    for (int look = 0; look < 2; ++look) {
        EXPECT_THAT(Names(), kBuiltInNames);
        Tap(place);
        EXPECT_THAT(Drain().links, ElementsAre("market://details?id=" + kMoths));
        Wait(30);
    }

    TapKey(Key::Cancel);
    EXPECT_FALSE(IsShown("LaunchPromoPanel"));
    TapThroughStory(*this);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PromotionsTest, TheStartPanelWaitsFiveSecondsForTheServersListAndElseKeepsTheBuiltInOne) {
    ServeValues(kTiles + ",");
    // Holds back the server's answer for the given time after the start and returns the names
    // shown in the end. The handler refers to a local variable, so the answer has to be through
    // before the function returns.
    const auto namesWhenAnsweredAfter = [&](float seconds) {
        std::atomic<bool> held = true;
        server.Handle("/config", [&held](const auto&, auto& response) {
            held.wait(true);
            response.set_content(R"({"promo_galleryGameID":")" + kTiles + R"(,"})", "application/json");
        });
        options.prefs["SessionsFromLastPromo"] = 1;
        Restart();
        Wait(seconds);
        held = false;
        // A thread blocked in wait() is not bound to notice the new value without this call, and
        // the value has to be stored first.
        held.notify_all();
        AwaitRemoteValues();
        Wait(0.6f);
        return Names();
    };
    // The answer at 4.5 seconds is in time, and the 0.6 seconds after it carry the check past the
    // limit of five. At 5.5 seconds the built-in games are already on show, and the late list must
    // not replace them.
    EXPECT_THAT(namesWhenAnsweredAfter(4.5f), ElementsAre("Tidepool Tiles"));
    EXPECT_THAT(namesWhenAnsweredAfter(5.5f), kBuiltInNames);
}

TEST_F(PromotionsTest, AServerThatHasNeverAnsweredLeavesTheDefaults) {
    ServeValues(kTiles + ",");
    server.Serve("/config", "", 503);
    options.debug = true;
    options.prefs["SessionsFromLastPromo"] = 1;
    Start();
    RunUntil([&] { return Drain().Logged("using default values"); });
    // Outlasts the five seconds for which the panel would wait for a list.
    Wait(6);
    EXPECT_FALSE(App().TAGsManager()->isConfigFetched);
    EXPECT_THAT(Names(), kBuiltInNames);
}

TEST_F(PromotionsTest, TheStartPanelShowsStartPicturesAndShrinksOnATablet) {
    server.Serve("/start.png", PngBytes(PlainBitmap(2, 2, {})));
    ServeValues(kMoths + ",", {{.PackageName = kMoths, .StartCrosspromoImage = server.Url("/start.png")}});
    const auto sizesAt = [&](float dpi) {
        options.dpi = dpi;
        options.prefs["SessionsFromLastPromo"] = 1;
        StartWithValues();
        // The picture arrives some frames after the values, so the sizes are read once the button
        // carries it. Its sprite is named after the served file, without the extension.
        RunUntil([&] { return IsShown("PaperMoths") && View("PaperMoths/Button").sprite == "start"; });
        // Packs the width and the largest font size into one vector, so that a single comparison
        // shows both shrinking to three quarters.
        return Vec2{RectOf("PaperMoths").Width(), FindComponent<Text>("PaperMoths/Plate/Name")->maxSize};
    };
    const Vec2 onPhone = sizesAt(320);
    EXPECT_EQ(sizesAt(160), onPhone * 0.75f);
    EXPECT_EQ(View("PaperMoths").sprite, "papermoths");
}

TEST_F(PromotionsTest, ContinueAlsoReleasesThePlainStartScreen) {
    // A start screen without an activity indicator, to show that the continue button releases the
    // manager there too.
    options.files["Scenes/PreMenu.xml"] = R"(<scene><object template="Templates/Controller"/>
        <object tag="MainCamera"><PremenuManager crossPromoPanel="LaunchPromoPanel"/></object>
        <object template="Templates/LaunchPromo"/></scene>)";
    options.prefs["SessionsFromLastPromo"] = 1;
    Start();
    Wait(10);
    Tap("ContinueButton");
    EXPECT_TRUE(WaitForScene("Harbour", 6));
}

TEST_F(PromotionsTest, TheMenusGalleryFollowsTheServersListAndTakesPicturesThatArriveWhileItIsClosed) {
    StoreTwoLocationsDone();
    // "unknown" is neither built in nor described by a record, so it drops out of the list. "new"
    // exists through its record alone, and its picture is not served yet, which is why the entry
    // first shows the sprite "other".
    ServeValues(kTiles + ",unknown,new," + kMoths + ",",
                {{.PackageName = "new", .NameKey = "New", .GalleryCrosspromoImage = server.Url("/late.png")}});
    StartWithValues();
    GoToMap();
    TapAndWait("Gallery");
    EXPECT_THAT(Names(), ElementsAre("Tidepool Tiles", "New", "Paper Moths"));
    EXPECT_EQ(View("PromoEntry").sprite, "other");
    EXPECT_FALSE(IsShown("MapPanel"));

    Tap("PromoEntry");
    const Output output = Drain();
    EXPECT_THAT(output.links, ElementsAre("market://details?id=new"));
    ASSERT_TRUE(output.Event("OpenGallery") && output.Event("OpenGalleryCrossPromo"));
    EXPECT_EQ(output.Event("OpenGalleryCrossPromo")->parameters,
              (EventParameters{{"LevelName", "MainMenu"}, {"LevelIndex", 0}, {"GameID", "new"}}));

    TapKey(Key::Cancel);
    EXPECT_TRUE(IsShown("MapPanel") && IsShown("DialogCanvas"));
    server.Serve("/late.png", PngBytes(PlainBitmap(2, 2, {})));
    // The gallery is closed at this point, so the picture reaches the game's record first and the
    // entry takes it up when the gallery opens again.
    RunUntil([] { return bool{App().TAGsManager()->GetCrossPromoGame("new")->GalleryCrosspromoSprite}; });
    TapAndWait("Gallery");
    EXPECT_EQ(View("PromoEntry").sprite, "late");

    // Cached values keep the list, but bring no records.
    server.Serve("/config", "", 503);
    StartWithValues();
    GoToMap();
    TapAndWait("Gallery");
    EXPECT_THAT(Names(), ElementsAre("Tidepool Tiles", "Paper Moths"));
}

TEST_F(PromotionsTest, TheGalleryButtonHidesFromANewPlayerAndWhenPromotionIsOff) {
    StartOnMap();
    EXPECT_FALSE(IsShown("Gallery"));

    Quit();
    StoreTwoLocationsDone();
    options.settings = {"showCrossPromo=false"};
    Start();
    RunFrames();
    EXPECT_FALSE(IsShown("LaunchPromoPanel"));
    GoToMap();
    EXPECT_FALSE(IsShown("Gallery"));
}

TEST_F(PromotionsTest, TheEndScreensCarouselNamesTheGameInItsMiddle) {
    StoreTwoLocationsDone();
    FindPlayer player{*this};
    player.SkipTutorials();
    // The unknown game is left out, so Paper Moths comes first and stands in the middle until the
    // drag brings in the next one.
    ServeValues("unknown," + kMoths + "," + kTiles + ",");
    StartWithValues();
    player.Enter("Chandlery");
    player.FindAll();
    ASSERT_TRUE(WaitForObject("EndScreen"));
    Wait(3);
    TapAndWait("CornerButton");
    EXPECT_EQ(View("NewCrossPromoPanel/Title/Text").text, "Paper Moths");

    Drag({800, 360}, {400, 360});
    Wait(2);
    EXPECT_EQ(View("NewCrossPromoPanel/Title/Text").text, "Tidepool Tiles");
    Tap({640, 360});
    EXPECT_THAT(Drain().links, ElementsAre("market://details?id=" + kTiles));

    TapAndWait("NewCrossPromoPanel/CloseButton");
    // Closing the carousel must not turn the counting of clicks back on, as the level is already
    // over. A gallery closed during play does turn it back on.
    EXPECT_TRUE(GameLogicFind::Present()->ignoreClickCounting);
    Tap("Results/Menu");
    EXPECT_TRUE(WaitForScene("MainMenu"));
}

TEST_F(PromotionsTest, AGalleryInsideADifferenceLevelSettlesTheHudAndStopsTheCountingOfMisses) {
    FindPlayer player{*this};
    player.SkipTutorials();
    options.files["Templates/More.xml"] = R"(<object><Canvas order="60"/>
        <object name="More" size="80 80"><Image/><Button onClick="NewCrossPromoManager.PressOpenButton"/>
          <NewCrossPromoManager thisPanel="Panel" guiCanvas="Hud"/></object>
        <object name="Hud"/><object tag="MainCamera"><Camera/></object>
        <object name="Panel" size="80 80" active="false"><Image/><Button onClick="NewCrossPromoManager.PressCloseButton"/>
          <NewCrossPromoManager thisPanel="." guiCanvas="Hud"/></object></object>)";
    Start();
    player.Enter("Garden");
    TapAndWait("GuiPanel/MenuButton");
    ASSERT_TRUE(GameButtonsPanel::Instance->drawerOpen);
    Instantiate(LoadTemplate("Templates/More"), nullptr);
    RunFrames();

    TapAndWait("More");
    EXPECT_FALSE(GameButtonsPanel::Instance->drawerOpen);
    EXPECT_TRUE(GameLogicFind::Present()->ignoreClickCounting);
    EXPECT_EQ(Camera::Main()->Depth(), -1);
    // Lands on the panel that now covers the button, and so closes the gallery.
    TapAndWait("More");
    EXPECT_FALSE(GameLogicFind::Present()->ignoreClickCounting);
    EXPECT_EQ(Camera::Main()->Depth(), -20);
}

// Ends the story from a saved route and looks at the dialog that follows, with chosen games marked
// as installed in the test's own data folder.
class LastDialogTest : public GameTest {
protected:
    void EndTheStory() {
        // Later rounds start with the saved values of the round before, which have to go so that
        // the story can end anew.
        if (IsRunning()) Prefs().DeleteAll();
        options.prefs = {{"routeStep", "routeEnded"}, {"routeStepIndex", 11}};
        Restart();
        RunFrames();
        Goto("Harbour");
        ASSERT_TRUE(WaitForScene("LoadScreen"));
        TapThroughStory(*this);
    }

    // Points the user's data folder at the one InstallApp writes to, so that the game finds these
    // installations and not those of the machine that runs the test.
    ScopedVariable home{"XDG_DATA_HOME", DataPath()};
};

TEST_F(LastDialogTest, PromotesTheFirstGameNotInstalledAndEveryWayOutLeadsToTheMenu) {
    // With the first built-in game installed, the dialog has to move on to the second, Paper
    // Moths.
    InstallApp(DataPath(), "org.example.clockmakerscat");
    for (const std::string way : {"DownloadButton", "NoButton", "CloseButton", "the back key"}) {
        SCOPED_TRACE(way);
        EndTheStory();
        EXPECT_EQ(View("LastDialog/Panel/Title/Text").text, "Paper Moths");
        EXPECT_EQ(View("LastDialog/Panel/Icon").sprite, "papermoths");
        // The three button names are tapped as paths; "the back key" does not end in "Button" and
        // sends the key instead.
        way.ends_with("Button") ? Tap(way) : TapKey(Key::Cancel);
        EXPECT_TRUE(WaitForScene("MainMenu"));
        const Output output = Drain();
        EXPECT_EQ(output.links.size(), way == "DownloadButton" ? 1u : 0u);
        EXPECT_EQ(output.Event("ClickInNewPromo") != nullptr, way == "DownloadButton");
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LastDialogTest, OpensNoLinkOfflineAndStepsAsideWhenEveryGameIsInstalled) {
    options.internetReachable = false;
    EndTheStory();
    Tap("DownloadButton");
    EXPECT_EQ(View("Dialog/Panel/Message").text, Localized("No Internet connection!"));
    EXPECT_THAT(Drain().links, IsEmpty());

    // With nothing left to promote, the story has to end in the menu without the dialog and
    // without a further tap.
    for (const std::string& id : App().TAGsManager()->PromotedList()) InstallApp(DataPath(), id);
    EndTheStory();
    EXPECT_EQ(SceneName(), "MainMenu");
}

}  // namespace
}  // namespace gp
