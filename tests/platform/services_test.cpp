/*
 * Checks the desktop services against real files, a local server and small scripts. NewRun
 * replaces the services with new ones on the same folder, so whatever the next run knows of the
 * last must have come from disk. Finished downloads and fetched values are picked up by polling,
 * so tests wait for them with PollUntil, much as a game would from frame to frame. Messages
 * collect in `log`, where the tests check both their wording and their number.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <future>

#include "platform/resources/json.h"
#include "platform/services/capped_log_file.h"
#include "platform/services/desktop_device.h"
#include "platform/services/desktop_services.h"
#include "support/loopback_server.h"
#include "support/scoped_variable.h"
#include "support/scratch_test.h"

namespace gp {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class ServicesTest : public ScratchTest {
protected:
    // The new services are made before the assignment destroys the old ones, so for a moment both
    // use the folder.
    void NewRun() { services = std::make_unique<Services>(MakeDesktopServices({folder})); }
    void SetUp() override { NewRun(); }

    void PollUntil(const std::function<bool()>& done) {
        // When `done` does not come true, the ASSERT leaves only this helper: the test has failed,
        // but the caller goes on.
        ASSERT_TRUE(PumpUntil([&] { services->Poll(); }, done));
    }
    Download Get(const HttpRequest& request) {
        const auto download = services->http->Get(request);
        PollUntil([&] { return download->done; });
        return *download;
    }
    ConfigOrigin FetchInNewRun(const std::string& url) {
        NewRun();
        std::optional<ConfigOrigin> answer;
        services->remoteConfig->Fetch(url, {{"isA", false}, {"isB", true}}, [&](auto origin) { answer = origin; });
        // The answer must not come from inside Fetch, not even when no download is needed; it
        // comes with a later poll.
        EXPECT_FALSE(answer);
        PollUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    LoopbackServer server;
    std::unique_ptr<Services> services;
};

TEST_F(ServicesTest, DownloadsFollowRedirectionsButOnlyOnTheWeb) {
    WriteFile("secret", "secret");
    const std::string local = "file://" + (folder / "secret").string();
    const std::string large(3 << 20, 'x');
    server.Serve("/file", large);
    server.Handle("/moved", [](auto&, auto& response) { response.set_redirect("/file"); });
    server.Handle("/loop", [](auto&, auto& response) { response.set_redirect("/loop"); });
    server.Handle("/escape", [&](auto&, auto& response) { response.set_redirect(local); });
    server.Serve("/broken", "a page about the error", 500);

    // Compared inside EXPECT_TRUE, so that a failure does not print 3 MiB of text.
    EXPECT_TRUE(Get({server.Url("/moved")}).body == large);
    // In turn: a local file, a redirection to it, an endless redirection, an error status, an
    // address without its scheme, and a port where no server is expected.
    for (const std::string& url : {local, server.Url("/escape"), server.Url("/loop"), server.Url("/broken"),
                                   server.Url("/file").substr(7), std::string("http://127.0.0.1:1/")}) {
        const Download failed = Get({url});
        EXPECT_NE(failed.error, "") << url;
        // The server does send a page along with status 500, but a failed download must not pass
        // it on as a body.
        EXPECT_EQ(failed.body, "") << url;
    }
}

TEST_F(ServicesTest, AServerThatHangsOrFloodsRunsIntoALimit) {
    std::promise<void> release;
    // A shared future lets several requests wait for the same release; two of them hang here.
    server.Handle("/hang", [released = release.get_future().share()](auto&, auto&) { released.wait(); });
    server.Handle("/flood", [](auto&, auto& response) {
        // Never calls done, so the answer has no end and only the size limit can stop it.
        response.set_chunked_content_provider("text/plain", [chunk = std::string(4096, 'x')](auto, auto& sink) {
            return sink.write(chunk.data(), 4096);
        });
    });

    // With a limit of one hour this one is still under way while the other two run into theirs.
    auto hanging = services->http->Get({server.Url("/hang"), 1h});
    EXPECT_THAT(Get({server.Url("/flood"), 1h, 100'000}).error, HasSubstr("larger"));
    EXPECT_THAT(Get({server.Url("/hang"), 50ms}).error, HasSubstr("Timeout"));
    EXPECT_FALSE(hanging->done);
    // Gives up a download in mid-flight; the poll after it has to cope with the dropped handle.
    hanging.reset();
    services->Poll();
    release.set_value();
}

TEST_F(ServicesTest, AFastServersAnswerIsSpreadOverFramesAndArrivesWhole) {
    // The text consists of its own growing length, "0123456789101214" and so on, so a piece that
    // is lost, doubled or swapped changes it.
    std::string body;
    while (body.size() < (4 << 20)) body += std::to_string(body.size());
    server.Serve("/plain", body);
    server.Handle("/chunked", [&](auto&, auto& response) {
        response.set_chunked_content_provider("text/plain", [&](auto, auto& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    });
    for (const char* path : {"/plain", "/chunked"}) {
        const auto download = services->http->Get({server.Url(path), 1h});
        int frames = 0;
        // Counts one frame per poll. At least 24 frames for 4 MiB means no more than about 175,000
        // bytes per frame on average.
        ASSERT_TRUE(PumpUntil([&] { services->Poll(), ++frames; }, [&] { return download->done; }));
        EXPECT_TRUE(download->body == body) << path << download->error;
        EXPECT_GE(frames, 24) << path;
    }
}

TEST_F(ServicesTest, RemoteValuesAreFreshElseCachedElseDefault) {
    EXPECT_EQ(FetchInNewRun(""), ConfigOrigin::Default);
    // The server has no answer for this path yet and nothing was cached, so only the defaults are
    // left.
    EXPECT_EQ(FetchInNewRun(server.Url("/config")), ConfigOrigin::Default);

    server.Handle("/config", [](auto& request, auto& response) {
        EXPECT_EQ(request.get_header_value("X-App-Attributes"), R"({"isA":false,"isB":true})");
        response.set_content(R"({"text": "yes", "number": 3, "nested": {"a": [1]}, "quoted": "{\"a\":2}"})", "a/b");
    });
    EXPECT_EQ(FetchInNewRun(server.Url("/config")), ConfigOrigin::Remote);
    // A number is given as text. GetJson returns an object as compact JSON and unpacks one that
    // was sent as a quoted string.
    EXPECT_EQ(services->remoteConfig->GetString("number", ""), "3");
    EXPECT_EQ(services->remoteConfig->GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(services->remoteConfig->GetJson("nested", ""), R"({"a":[1]})");
    EXPECT_EQ(services->remoteConfig->GetJson("quoted", ""), R"({"a":2})");

    const std::string deep = R"({"a":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}";
    // These arrive as successful downloads but are not usable: no JSON, an array instead of an
    // object, and 30,000 nested arrays. None may replace the cached values, or the next round
    // would not find the "yes".
    for (const std::string& lie : {std::string("<html>"), std::string("[]"), deep}) {
        server.Serve("/config", lie);
        EXPECT_EQ(FetchInNewRun(server.Url("/config")), ConfigOrigin::Cached);
        EXPECT_EQ(services->remoteConfig->GetString("text", ""), "yes");
    }
}

TEST_F(ServicesTest, NoPathLeavesTheDataFolder) {
    // The paths climb out directly, climb out by way of a subfolder, or are absolute. Reading is
    // refused just like writing.
    for (const char* path : {"../outside", "a/../../outside", "/tmp/outside"}) {
        EXPECT_THROW(services->data->Write(path, "x"), std::system_error) << path;
        EXPECT_THROW(services->data->Read(path), std::system_error) << path;
    }
}

TEST_F(ServicesTest, ANewRunRemovesTheDraftsOfEndedProcessesAndKeepsThoseOfRunningOnes) {
    const std::string ended = EndedProcess();
    const int running = getpid();
    // Pairs each file with whether it must survive a new run. A draft goes only if its name has
    // the complete form, it lies where the game writes, and its process has surely ended.
    const struct {
        std::string path;
        bool kept;
    } drafts[] = {
        {".draft-" + ended, false},
        {fmt::format("packs/.draft-{}-5678.unchecked", ended), false},
        {fmt::format("packs/.draft-{}-5678", ended), false},
        // The number of a running process, but not the start: a process before it had the number.
        {fmt::format(".draft-{}-1", running), false},
        {DataFolder::DraftName(running), true},
        {"packs/" + DataFolder::DraftName(running, "unchecked"), true},
        // The number alone cannot tell the writer from a later process.
        {fmt::format(".draft-{}", running), true},
        {".draft-", true},
        {fmt::format(".draft-{}-", ended), true},
        {fmt::format(".draft-{}x", ended), true},
        {fmt::format("notes.draft-{}", ended), true},
        // The folder may hold files that the game never wrote, in folders where it writes nothing.
        {fmt::format("photos/.draft-{}", ended), true},
        {fmt::format("packs/old/.draft-{}", ended), true},
    };
    for (const auto& draft : drafts) WriteFile(draft.path, "half written");
    NewRun();
    for (const auto& draft : drafts) EXPECT_EQ(fs::exists(folder / draft.path), draft.kept) << draft.path;
    EXPECT_THAT(log, testing::Each(HasSubstr("left unfinished")));
    // One message for each of the four drafts that are marked as not kept.
    EXPECT_EQ(log.size(), 4);
}

TEST_F(ServicesTest, LogFilesStayWithinTheirCap) {
    // Writes three million characters, plus whatever is added to each line.
    for (int line = 0; line < 3000; ++line) services->trail->AddBreadcrumb(std::string(1000, 'x'));
    services->trail->AddBreadcrumb("the last");
    std::uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator(folder / "logs")) total += file.file_size();
    EXPECT_LE(total, 2 * CappedLogFile::kCapBytes);
    // The newest line must be in the current file, so making room may only cost older lines.
    EXPECT_THAT(ReadFile("logs/trail.log"), testing::EndsWith(" the last\n"));
}

TEST_F(ServicesTest, AnalyticsThatCannotWriteSaySoOnce) {
    // A plain file with the name of the folder keeps the folder from being created.
    WriteFile("logs", "a file where the folder should be");
    std::promise<bool> available;
    services->textAnalytics->CheckReadiness([&](bool answer, auto&) { available.set_value(answer); });
    // Waits without polling, so the answer must arrive without a poll.
    EXPECT_FALSE(available.get_future().get());
    services->textAnalytics->Send("Event", {});
    // Ends the services before the log is checked, so that a message from their shutdown would be
    // counted as well.
    services.reset();
    EXPECT_THAT(log, ElementsAre(HasSubstr("events-text.log")));
}

TEST_F(ServicesTest, TheDeviceIdentifierLastsAndIsMadeAnewWhenDamaged) {
    const std::string identifier = services->device->Identifier();
    NewRun();
    EXPECT_EQ(services->device->Identifier(), identifier);
    // An empty file counts as damaged. The new identifier must differ from the first, so it cannot
    // be derived from something fixed about the machine.
    WriteFile("device-id", "");
    NewRun();
    EXPECT_THAT(services->device->Identifier(), MatchesRegex("[0-9A-F]{32}"));
    EXPECT_NE(services->device->Identifier(), identifier);
}

TEST_F(ServicesTest, AnAppIsInstalledWhenItHasADesktopEntry) {
    WriteFile("home/applications/org.example.mine.desktop", "");
    WriteFile("system/applications/org.example.shared.desktop", "");
    const ScopedVariable home("XDG_DATA_HOME", folder / "home");
    // The search has to go on past a folder that does not exist.
    const ScopedVariable system("XDG_DATA_DIRS", "/nowhere:" + (folder / "system").string());
    EXPECT_TRUE(services->device->IsAppInstalled("org.example.mine"));
    EXPECT_TRUE(services->device->IsAppInstalled("org.example.shared"));
    // The beginning of an installed name is not enough. The path in the next check would lead to
    // an existing entry if it were simply joined to the folder.
    EXPECT_FALSE(services->device->IsAppInstalled("org.example"));
    EXPECT_FALSE(services->device->IsAppInstalled("../applications/org.example.mine"));
}

TEST_F(ServicesTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    WriteFile("xdg-open", "#!/bin/sh\necho \"$# $1\" >> \"${0%/*}/opened\"\n");
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    // With only this folder in PATH, the script is found instead of the system's opener.
    const ScopedVariable path("PATH", folder);
    services->device->OpenLink("--help");
    services->device->OpenLink("file:///usr/bin/xterm");
    services->device->OpenLink("market://details?id=a b;$(c)");
    // The opener runs as a process of its own, so its output may come later than the return of
    // OpenLink.
    PollUntil([&] { return !ReadFile("opened").empty(); });
    // The leading 1 shows that the space did not split the link, and the unchanged `$(c)` that no
    // shell has interpreted it.
    EXPECT_EQ(ReadFile("opened"), "1 market://details?id=a b;$(c)\n");
    EXPECT_THAT(log, ElementsAre("Not a link: --help", "Not a link: file:///usr/bin/xterm"));
}

TEST(SystemLanguage, IsNamedAfterTheLocale) {
    // Region and encoding are ignored for Portuguese, the first entry of a list counts, and
    // Chinese without a region is taken as simplified.
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "Portuguese"},   {"de:en", "German"},
                                                         {"zh_TW", "ChineseTraditional"}, {"zh", "ChineseSimplified"},
                                                         {"C.UTF-8", "Unknown"},          {"", "Unknown"}};
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name) << locale;
}

TEST(JsonText, ANumberIsAnsweredOnlyWhenItFits) {
    // 3.0 is whole and gives 3, while 3.5 is not. 3000000000 is above the largest int, 2147483647,
    // and 1e300 is far above the largest float, about 3.4e38.
    const Json numbers = Json::Parse("[3.0, 3.5, 3000000000, 1e300]").value();
    EXPECT_EQ(numbers.Items()[0].AsInt(), 3);
    EXPECT_EQ(numbers.Items()[1].AsInt(), std::nullopt);
    EXPECT_EQ(numbers.Items()[2].AsInt(), std::nullopt);
    EXPECT_EQ(numbers.Items()[3].AsFloat(), std::nullopt);
}

}  // namespace
}  // namespace gp
