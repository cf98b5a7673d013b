/*
 * Plays the edition with separate packs against a local server, and checks how packs are
 * requested, kept, refused and retried and how scene changes wait for them. The fixture serves
 * each real pack by default, so a test replaces just the answers it wants to be different, mostly
 * before starting the game. Tests then poll the catalogue, the log or the server's request counts,
 * as downloads finish at no fixed frame. Has() asks about the running game's catalogue, while
 * IsKept() asks about the file left on disk for later runs.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>

#include "core/app_controller.h"
#include "core/game_asset_manager.h"
#include "core/help_functions.h"
#include "core/language_controller.h"
#include "core/loading_scene_transition.h"
#include "platform/base/strings.h"
#include "platform/resources/asset_bundle.h"
#include "platform/world/scenes.h"
#include "support/files.h"
#include "support/find_player.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/story.h"

namespace gp {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// The edition that the "packs" target makes, whose plain content lacks the locations, with a server for its packs.
class AssetPacksTest : public GameTest {
protected:
    AssetPacksTest() {
        options.content = {ShippedContent() + "-with-packs"};
        options.settings = {"assetPackUrl=\"" + server.Url("") + "\""};
        for (const auto& file : fs::directory_iterator{ShippedContent() + "/../packs"}) ServePack(file.path().stem());
        player.SkipTutorials();
    }
    // A handler may still be blocked in its wait when a test ends. The members, the server among
    // them, are destroyed only after this body, so the handler is let go first.
    ~AssetPacksTest() override { Release(); }

    static std::string Pack(const std::string& name) {
        return ReadFile(ShippedContent() + "/../packs/" + name + ".zip");
    }
    void ServePack(const std::string& name) { server.Serve("/" + name + ".zip", Pack(name)); }
    /// The server does not answer until Release().
    void HoldBack(const std::string& name) {
        // The flag is captured as a shared pointer and the pack as a copy, so the handler, which
        // runs apart from the test, needs nothing of the fixture. Once the flag is false, later
        // requests pass without waiting.
        server.Handle("/" + name + ".zip", [held = held, pack = Pack(name)](const auto&, auto& response) {
            held->wait(true);
            response.set_content(pack, "application/zip");
        });
    }
    void Release() {
        *held = false;
        // The flag has to change before this call: a woken waiter compares the value again and
        // would go back to sleep if it were still true.
        held->notify_all();
    }

    static GameAssetManager& Catalogue() { return *LoadingSceneTransition::Instance->gameAssetManager; }
    static bool Has(const std::string& pack) { return Catalogue().GetAssetBundleForName(pack) != nullptr; }
    bool IsKept(const std::string& pack) const { return fs::exists(DataPath() + "/packs/" + pack + ".zip"); }
    std::string DialogText() const { return IsShown("Dialog") ? *View("Dialog/Panel/Message").text : ""; }

    void RunUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(PumpUntil([&] { RunFrames(); }, done));
    }
    void RunUntilLogged(const std::string& line) {
        // Every poll empties the log, so lines that came before the awaited one can't be looked
        // for afterwards.
        RunUntil([&] { return Drain().Logged(line); });
    }
    void StartOnMap() {
        Restart();
        RunFrames();
        Goto("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        TapThroughStory(*this);
    }

    LoopbackServer server;
    FindPlayer player{*this};
    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(true);
};

TEST_F(AssetPacksTest, ALevelIsPlayedFromAnOnDemandPackWhichIsFetchedOnlyOnce) {
    ASSERT_FALSE(fs::exists(options.content[0] + "/Scenes/Shore.xml"));
    ASSERT_FALSE(fs::exists(options.content[0] + "/Images/Shore/gameplay.xml"));
    // The second run starts the game anew with the same data folder. It must find the pack there,
    // which is why the count after both runs is still one.
    for (int run = 0; run < 2; ++run) {
        StartOnMap();
        RunUntil([] { return Catalogue().AssetBundles().size() == 12; });
        player.Enter("Shore");
        // The asset is asked for in lower case and the next one partly in upper case, though the
        // folders are spelt Images/Shore: lookup must ignore case.
        EXPECT_TRUE(Catalogue().AssetsContain("assets/images/shore/gameplay.xml"));
        EXPECT_TRUE(HelpFunctions::LoadAsset<Sprite>("IMAGES/SHORE/CRAB.png"));
        EXPECT_GE(player.FindAll(), 10);
        EXPECT_TRUE(WaitForObject("EndScreen"));
    }
    EXPECT_EQ(server.Requests("/shore.zip"), 1);
    EXPECT_EQ(server.Requests("/harbour.zip"), 0);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AssetPacksTest, EveryLocationNeedsNoPackButItsOwn) {
    options.settings.clear();
    StartOnMap();
    RunUntil([] { return Catalogue().AssetBundles().size() == 12; });
    // This has to be a copy, since the loop clears the catalogue and then puts back two bundles at
    // a time from here.
    const auto bundles = Catalogue().AssetBundles();
    for (const auto& [location, pack] : Catalogue().FoldersToAssetPackNames()) {
        // With just the location's own pack and its scene pack left, an asset borrowed from
        // another location shows up as an error on entering.
        Catalogue().ClearBundleAssets();
        for (const std::string& name : {pack, Catalogue().ScenePackFor(pack)})
            Catalogue().AddAssetBundle(name, bundles.at(name));
        player.Enter(location);
        EXPECT_THAT(TakeErrors(), IsEmpty()) << location;
        Goto("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        RunFrames();
    }
}

TEST_F(AssetPacksTest, TheLastLocationIsFetchedFirstAndASceneKeepsOnlyItsOwnAssetsAndTheStands) {
    // This catalogue is cut down to three locations, plus a pack named stand that belongs to no
    // folder. It is filled with Shore's content, so that its assets are easy to tell from those of
    // the locations.
    options.files["Templates/AssetPacks.xml"] = R"(<object><GameAssetManager foldersList="Harbour Chandlery Attic"
        installtimeAssetPackNameList="scenes harbour" ondemandAssetPackNameList="scenes_ondemand chandlery attic stand"/>
        <LoadingSceneTransition/></object>)";
    server.Serve("/stand.zip", Pack("shore"));
    // Level 8 is Attic, so its scene pack and its own pack head the expected order. The others
    // follow as listed, installed ones before those on demand.
    options.prefs["LastPlayedLevel"] = 8;
    options.debug = true;
    Start();
    RunUntil([] { return Has("stand"); });
    std::string order;
    for (const LogLine& line : Drain().log) {
        if (line.text.starts_with("Request ")) order += Split(line.text, ' ')[1] + " ";
    }
    EXPECT_EQ(order, "scenes_ondemand attic scenes harbour chandlery stand ");

    player.Enter("Attic");
    player.Enter("Harbour");
    // Attic's assets must go when Harbour is entered, while the crab stays because it came from
    // stand.
    EXPECT_FALSE(Catalogue().AssetsContain("assets/images/attic/bell_1.png"));
    EXPECT_TRUE(Catalogue().AssetsContain("assets/images/shore/crab.png"));
    EXPECT_TRUE(Drain().Logged("Loading assets"));
    // Harbour is already the current scene and its assets are in place, so going there again must
    // skip loading them.
    Goto("Harbour");
    RunUntilLogged("sceneToLoad = Harbour, skipLoadingAssets = True");
    Wait(1);
    EXPECT_FALSE(Drain().Logged("Loading assets"));
}

TEST_F(AssetPacksTest, APlayerAheadOfASlowServerIsToldAndThenLetIn) {
    HoldBack("attic");
    StartOnMap();
    Goto("Attic");
    Wait(40);
    EXPECT_EQ(DialogText(), Localized("odr_downloading"));
    Release();
    RunUntil([&] { return SceneName() == "Attic"; });
}

TEST_F(AssetPacksTest, APackThatIsNotWholeIsNotKeptAndIsAskedForAgainAfterHalfAMinute) {
    const std::string attic = Pack("attic");
    // Five packs fail in five ways: half a zip, a login page sent as a success, a server error, a
    // zip whose entry signatures are overwritten, and a transfer that breaks off.
    server.Serve("/attic.zip", attic.substr(0, attic.size() / 2));
    server.Serve("/garden.zip", "<html>Please log in</html>");
    server.Serve("/lens.zip", "", 503);
    server.Serve("/chart.zip", ReplaceAll(Pack("chart"), "PK\3\4", "lost"));
    server.Handle("/shore.zip", [pack = Pack("shore")](const auto&, auto& response) {
        // The full size is announced but half is sent. Returning false then ends the transfer, so
        // the client sees a broken connection and not a short file.
        response.set_content_provider(pack.size(), "application/zip", [pack](auto, auto, auto& sink) {
            sink.write(pack.data(), pack.size() / 2);
            return false;
        });
    });
    Start();
    RunUntilLogged("failedAssetBundleQueue have 5 bundles");
    for (const char* pack : {"attic", "garden", "lens", "chart", "shore"})
        EXPECT_FALSE(Has(pack) || IsKept(pack)) << pack;

    ServePack("attic");
    // Just short of half a minute the count is still one, which shows that no retry came early.
    Wait(29);
    EXPECT_EQ(server.Requests("/attic.zip"), 1);
    // Attic is whole by now and leaves the queue; the other four fail again.
    RunUntilLogged("failedAssetBundleQueue have 4 bundles");
    EXPECT_TRUE(Has("attic") && IsKept("attic"));
    // A pack that arrived whole the first time takes no part in the retry.
    EXPECT_EQ(server.Requests("/cottage.zip"), 1);
}

TEST_F(AssetPacksTest, WithTheServerDownTheMoveIsBrokenOffAndInstalledLevelsStillPlay) {
    options.settings = {R"(assetPackUrl="http://127.0.0.1:1")"};
    options.prefs["LastPlayedLevel"] = 8;
    StartOnMap();
    Goto("Attic");
    RunUntilLogged("Break loading scene and bundles");
    EXPECT_EQ(DialogText(), Localized("odr_downloading_error"));
    EXPECT_FALSE(IsShown("ActivityIndicator"));
    // The dialog must close on the cancel key, and a level that needs no download must still be
    // playable afterwards.
    TapKey(Key::Cancel);
    Wait(1);
    EXPECT_EQ(DialogText(), "");
    player.Enter("Harbour");
}

TEST_F(AssetPacksTest, LosingTheConnectionCancelsTheDownloadAndTheMoveWaitsHalfAMinuteForItsReturn) {
    HoldBack("lantern");
    StartOnMap();
    // The request must have reached the server before the connection goes, or there would be no
    // running download to cancel. The error answer set next is for later requests; the first is
    // still held.
    RunUntil([&] { return server.Requests("/lantern.zip") == 1; });
    server.Serve("/lantern.zip", "", 503);
    options.internetReachable = false;
    RunUntilLogged("Couldn't load bundle lantern : Canceled");

    Goto("Lantern");
    // The wait gives up at about thirty seconds: the indicator is still there after 29 and gone
    // after 31.
    Wait(29);
    EXPECT_TRUE(IsShown("ActivityIndicator"));
    Wait(2);
    EXPECT_FALSE(IsShown("ActivityIndicator"));

    ServePack("lantern");
    Goto("Lantern");
    // This time the connection returns after ten seconds, within the wait, so the same move goes
    // through without being asked for again.
    Wait(10);
    options.internetReachable = true;
    RunUntil([&] { return SceneName() == "Lantern"; });
}

TEST_F(AssetPacksTest, NoNameInsideAPackReachesOutsideIt) {
    // A zip's names can be swapped for others of the same length.
    server.Serve("/attic.zip", ReplaceAll(Pack("attic"), "Images/Attic/bell_1", "../../../escaped/be"));
    // Both swaps keep the length, 19 characters in Attic's and 17 here, so the offsets stored in
    // the zip still fit. The first climbs out by a relative path, the second by an absolute one.
    server.Serve("/shore.zip", ReplaceAll(Pack("shore"), "Images/Shore/crab", "/tmp//escaped/one"));
    Start();
    RunUntil([] { return Has("lantern"); });
    // The absolute name costs the whole pack, which is not kept. The relative one costs only the
    // entries that bear it, so Attic still loads with its other paths.
    EXPECT_FALSE(IsKept("shore"));
    ASSERT_TRUE(Has("attic"));
    for (const std::string& path : Catalogue().GetAssetBundleForName("attic")->Paths()) {
        EXPECT_TRUE(path.starts_with("Images/Attic/")) << path;
    }
    EXPECT_FALSE(HelpFunctions::CheckForExist("../../../escaped/be"));
}

TEST_F(AssetPacksTest, APreScriptOnTheLoadScreenHandsOverToThePreparedLevel) {
    options.settings.push_back("showPrescriptBeforeScene=true");
    options.settings.push_back("showPrescriptOnScene=false");
    // Merging leaves preferences that are already set as they are, where an assignment would drop
    // them.
    options.prefs.merge(PreferenceMap{{"routeStep", "9"}, {"routeStepIndex", 8}});
    StartOnMap();
    Goto("Harbour");
    ASSERT_TRUE(WaitForScene("LoadScreen"));
    Wait(2);
    // The level may be ready by now, but the scene must not change until the story has been tapped
    // through.
    EXPECT_EQ(SceneName(), "LoadScreen");
    TapThroughStory(*this);
    EXPECT_TRUE(WaitForScene("Harbour"));

    // One without a pre-script is loaded directly.
    Goto("Chandlery");
    EXPECT_TRUE(WaitForScene("Chandlery"));
}

TEST_F(AssetPacksTest, TheFinalStoryLeavesNoPreparedLevelBehind) {
    // With the route ended, the move to Harbour tells the last story and returns to the menu. A
    // Harbour prepared meanwhile must not turn up when Chandlery is chosen next.
    options.prefs.merge(PreferenceMap{{"routeStep", "routeEnded"}, {"routeStepIndex", 11}, {"isLastDialogShown", 1}});
    StartOnMap();
    Goto("Harbour");
    ASSERT_TRUE(WaitForScene("LoadScreen"));
    TapThroughStory(*this);
    ASSERT_TRUE(WaitForScene("MainMenu"));
    RunFrames();
    Goto("Chandlery");
    // Stopping at whatever scene comes first lets the next line name a wrong one, where waiting
    // for Chandlery would just time out.
    RunUntil([&] { return SceneName() != "MainMenu"; });
    EXPECT_EQ(SceneName(), "Chandlery");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AssetPacksTest, ASceneThatItsPackLacksIsReportedAndEndsInTheMenu) {
    // The new name is as long as the old one, nine characters, so the zip stays readable and lacks
    // nothing but the scene.
    server.Serve("/scenes_ondemand.zip", ReplaceAll(Pack("scenes_ondemand"), "Attic.xml", "Other.xml"));
    StartOnMap();
    // The game is in the menu before and after the failure, so the name alone proves nothing; a
    // higher load count shows that the menu was loaded again.
    const int loads = GetScenes().LoadCount();
    Goto("Attic");
    RunUntil(
        [&] { return DialogText() == Localized("Failed to load level. Please close and reopen the application."); });
    EXPECT_TRUE(WaitUntil([&] { return GetScenes().LoadCount() > loads; }, 7));
    EXPECT_EQ(SceneName(), "MainMenu");
}

}  // namespace
}  // namespace gp
