/*
 * Runs the game against a test server that serves its remote values and promotion pictures, then
 * checks the values, the picture cache and what is reported. RestartWith serves a config, restarts
 * and waits until it is fetched; the helpers built on it make a config with one game, g. Pictures
 * arrive later than the config, so ExpectWidths waits for both sprites before it compares. The
 * last tests watch installed games and the log files and need no server.
 */
#include <filesystem>

#include "core/analytics_manager.h"
#include "core/core_test.h"
#include "core/json_helper.h"
#include "core/tags_manager.h"
#include "core/vrek_utils.h"
#include "support/files.h"
#include "support/remote_values.h"
#include "support/scoped_variable.h"
#include "support/with_server.h"

namespace gp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RemoteValuesTest : public WithServer<CoreTest> {
protected:
    RemoteValuesTest() { options.settings = {RemoteValuesSetting(server)}; }

    static TAGsManager& Tags() { return *App().TAGsManager(); }
    // Valid only while the fetched config lists g; otherwise the lookup answers null.
    static const CrossPromoGame& Game() { return *Tags().GetCrossPromoGame("g"); }
    /// Pictures are told apart by their width.
    static std::string Picture(int width) { return PngBytes(PlainBitmap(width, 1, {})); }

    // The config must be served before the restart, since the game fetches it as it starts. The
    // wait has to end for an unreadable config too.
    void RestartWith(const std::string& config) {
        server.Serve("/config", config);
        Restart();
        RunUntil([] { return Tags().isConfigFetched; });
    }
    void RestartWithGame(const std::string& version, const std::string& gallery, const std::string& start) {
        const CrossPromoGame game{
            .PackageName = "g", .StartCrosspromoImage = start, .GalleryCrosspromoImage = gallery, .Version = version};
        RestartWith(R"({"promo_galleryGamesInfo":)" + JsonHelper::ToJson({game}) + "}");
    }
    void RestartWithVersion(const std::string& version) {
        RestartWithGame(version, server.Url("/a/gallery.png"), server.Url("/start.png"));
    }
    void ExpectWidths(float gallery, float start) {
        RunUntil([] { return Game().GalleryCrosspromoSprite && Game().StartCrosspromoSprite; });
        EXPECT_EQ(Game().GalleryCrosspromoSprite.Size().x, gallery);
        EXPECT_EQ(Game().StartCrosspromoSprite.Size().x, start);
    }
};

TEST_F(RemoteValuesTest, FetchedValuesCoverTheDefaultsAndOnlyFreshOnesBringRecords) {
    RestartWith(R"({"openAllScenes": "YES", "showPromo": "", "promo_galleryGameID": "g,other",
        "promo_galleryGamesInfo": {"Items": [{"PackageName": "g", "NameKey": "first"},
                                             {"PackageName": "g", "NameKey": "second"}]}})");
    EXPECT_EQ(Tags().getTAGsValue("showPromo"), "True");
    EXPECT_EQ(Tags().getTAGsValue("unknown"), std::nullopt);
    // The last character is cut off before the split, so "g,other" ends in "othe", and the single
    // comma in the last config leaves an empty list.
    EXPECT_THAT(Tags().PromotedList(), ElementsAre("g", "othe"));
    EXPECT_EQ(HelpFunctions::GetCurrentGameName("g"), "first");
    EXPECT_EQ(HelpFunctions::GetCurrentGameName("org.example.gullpoint"), "vrek_name_GP");
    EXPECT_EQ(HelpFunctions::GetPromoURLByID("a.b&c d"), "market://details?id=a.b%26c%20d");

    RestartWith("the server is down");
    // Values saved from the last good fetch still hold, as openAllLevels shows below, but game
    // records come from a fresh config and are absent.
    EXPECT_EQ(Tags().GetCrossPromoGame("g"), nullptr);
    MoveTo(1);
    EXPECT_TRUE(App().openAllLevels);

    RestartWith(R"({"promo_galleryGameID": ",", "promo_galleryGamesInfo": "{not JSON"})");
    EXPECT_THAT(Tags().PromotedList(), IsEmpty());
}

TEST_F(RemoteValuesTest, PicturesComeFromTheCacheWhileItIsCurrentAndWhole) {
    server.Serve("/a/gallery.png", Picture(1));
    server.Serve("/start.png", Picture(2));
    RestartWithVersion("1");
    ExpectWidths(1, 2);
    // The cache names a file by the last part of the address without its extension.
    EXPECT_EQ(ReadFile(DataPath() + "/data/Images/gallery"), Picture(1));

    server.Serve("/a/gallery.png", Picture(3));
    server.Serve("/start.png", Picture(4));
    // The whole gallery file is kept at width 1, though the server now has 3, because the version
    // has not changed. The damaged start file is fetched again, at width 4.
    WriteFile(DataPath() + "/data/Images/start", "cut short");
    RestartWithVersion("1");
    ExpectWidths(1, 4);
}

TEST_F(RemoteValuesTest, APictureThatFailedIsNotTakenForNewBecauseTheOtherArrived) {
    options.prefs = {{"g_version", "1"}};
    // The old start picture has width 1 and must not appear once version 2 is announced, even
    // though its replacement fails to arrive.
    WriteFile(DataPath() + "/data/Images/start", Picture(1));
    server.Serve("/a/gallery.png", Picture(2));
    server.Serve("/start.png", "", 503);
    RestartWithVersion("2");
    RunUntil([] { return Prefs().GetString("g_version") == "2"; });

    Drain();
    RestartWithVersion("2");
    RunUntil([&] { return Drain().Logged("503"); });
    server.Serve("/start.png", Picture(3));
    const int requests = server.Requests("/start.png");
    // For 59 seconds after the failure no new request goes out; a later one brings width 3.
    Wait(59);
    EXPECT_EQ(server.Requests("/start.png"), requests);
    ExpectWidths(2, 3);
}

TEST_F(RemoteValuesTest, AStartRemovesWhatACopyKilledWhileItCachedAPictureLeftThere) {
    // The name ends in the id of a process that is gone, which marks the draft as abandoned.
    const std::string draft = DataPath() + "/data/Images/.draft-" + EndedProcess();
    // The data folder's other folders are not the cache's.
    const std::string another = DataPath() + "/data/.draft-" + EndedProcess();
    WriteFile(draft, "half a picture");
    WriteFile(another, "");
    Restart();
    EXPECT_FALSE(std::filesystem::exists(draft));
    EXPECT_TRUE(std::filesystem::exists(another));
}

TEST_F(RemoteValuesTest, NoAddressReachesOutsideTheCache) {
    WriteFile(DataPath() + "/private.png", Picture(1));
    server.Serve("/x\\...", Picture(2));
    RestartWithGame("", server.Url("/x\\..."), "file://" + DataPath() + "/private.png");
    RunUntil([] { return static_cast<bool>(Game().GalleryCrosspromoSprite); });
    EXPECT_FALSE(Game().StartCrosspromoSprite);
    // The gallery picture is shown but not stored, so not even the folder around the cache
    // appears.
    EXPECT_FALSE(std::filesystem::exists(DataPath() + "/data"));
}

using ReportingTest = CoreTest;

TEST_F(ReportingTest, InstalledGamesAreReportedOnceEach) {
    const ScopedVariable home("XDG_DATA_HOME", DataPath());
    // Apps pile up from call to call. The first run reports what it finds as PreInstalled, later
    // runs report only what is new, and an app the game does not list is passed over.
    const auto scanAfterInstalling = [&](const std::string& id) {
        InstallApp(DataPath(), id);
        Restart();
        Wait(1);
        std::vector<std::string> reported;
        for (const SentEvent& event : Drain().events) {
            if (event.name.ends_with("Installed")) reported.push_back(event.name);
        }
        return reported;
    };
    EXPECT_THAT(scanAfterInstalling("org.example.papermoths"), ElementsAre("PreInstalled"));
    EXPECT_THAT(scanAfterInstalling("org.example.tidepooltiles"), ElementsAre("NewInstalled"));
    EXPECT_THAT(scanAfterInstalling("org.example.unlisted"), IsEmpty());
    EXPECT_EQ(Prefs().GetString("NewInstalled"), ";org.example.tidepooltiles");
}

TEST_F(ReportingTest, EventsAndLinesGoWhereTheBuildSendsThem) {
    const auto file = [&](const std::string& name) { return ReadFile(DataPath() + "/logs/" + name + ".log"); };
    options.debug = true;
    Start();
    VrekUtils::VrekDebugOut("debug trace");
    VrekUtils::VrekDebugWarning("debug warning");
    EXPECT_TRUE(Drain().Logged("debug trace"));

    options.debug = false;
    Restart();
    VrekUtils::VrekDebugOut("release trace");
    AnalyticsManager::LogEvent("Won", {{"Stars", 3}, {"Name", "A"}});
    EXPECT_FALSE(Drain().Logged("release trace"));
    // One log turns numbers into strings and the other keeps their type: Stars is "3" here and 3
    // below.
    EXPECT_THAT(file("events-text"), HasSubstr(R"({"event":"Won","parameters":{"Stars":"3","Name":"A"}})"));
    EXPECT_THAT(file("events-typed"), HasSubstr(R"({"event":"Won","parameters":{"Stars":3,"Name":"A"}})"));
    for (const char* sink : {"crash", "trail"}) {
        EXPECT_THAT(file(sink), HasSubstr("Log Event Won with parameters:\n{Stars, 3}\n{Name, A}\n"));
        EXPECT_THAT(file(sink), Not(HasSubstr("debug warning")));
    }
}

}  // namespace
}  // namespace gp
