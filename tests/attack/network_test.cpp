/*
 * Runs the game against a local server whose paths hang, send without end, break off, redirect in
 * a circle or send broken data. A setting points the game at the server for its values, and these
 * can in turn name pictures there. RunUntil drives the frames by hand until the expected requests
 * or sprites have come. The last test needs no server and follows the decoding of a single
 * picture.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "attack/attack.h"
#include "core/app_controller.h"
#include "core/json_helper.h"
#include "core/tags_manager.h"
#include "platform/desktop/picture_files.h"
#include "platform/resources/background_sprite.h"
#include "platform/resources/resources.h"
#include "platform/runtime.h"
#include "playtest/layered_files.h"
#include "playtest/virtual_display.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace gp {
namespace {

/// Processor time, so that other work on the machine does not count.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // Seconds and nanoseconds both become milliseconds: 1 s and 500,000 ns give 1000.5.
    return 1e3 * time.tv_sec + time.tv_nsec / 1e6;
}

/// The game beside a server that misbehaves. The worst frame is printed, not judged: that depends on the machine.
class Network : public GameTest {
protected:
    Network() {
        // A shared future can be copied into the handler and waited for by several requests at
        // once. They all hang until the destructor sets the promise.
        server.Handle("/hang", [released = release.get_future().share()](auto&, auto&) { released.wait(); });
        server.Handle("/flood", [](auto&, auto& response) {
            // The provider never tells the sink that it is done, so the response lasts as long as
            // the client keeps reading.
            response.set_chunked_content_provider("image/png", [chunk = std::string(1 << 16, 'x')](auto, auto& sink) {
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Handle("/short", [](auto&, auto& response) {
            // Promises 5000 bytes and sends five. The next call comes with offset 5 and returns
            // false, which breaks the response off.
            response.set_content_provider(5000, "image/png", [](auto offset, auto, auto& sink) {
                return offset == 0 && sink.write("{\"a\":", 5);
            });
        });
        server.Handle("/circle", [](auto&, auto& response) { response.set_redirect("/circle"); });
        server.Serve("/deep", std::string(60'000, '['));
        // The first 100 bytes hold the PNG header, so the picture announces its size but lacks
        // most of its data.
        server.Serve("/cut", PngBytes(PlainBitmap(600, 600, {})).substr(0, 100));
    }
    ~Network() override {
        // The game quits while requests may still hang, so leaving in that state is covered too.
        // The promise must be set before the server member is destroyed, or the waiting handlers
        // would never return.
        Quit();
        release.set_value();
    }

    void StartWithValuesAt(const std::string& path) {
        options.settings = {"remoteConfigUrl=\"" + server.Url(path) + "\""};
        Restart();
        // This one sets the first scene up.
        RunFrames();
    }

    void StartWithPicturesAt(const std::string& path, int games) {
        std::vector<CrossPromoGame> records(
            games, {.StartCrosspromoImage = server.Url(path), .GalleryCrosspromoImage = server.Url(path)});
        // The names are "0", "1" and so on, which lets the tests look a game up by its number.
        for (int index = 0; index < games; ++index) records[index].PackageName = std::to_string(index);
        server.Serve("/values", R"({"promo_galleryGamesInfo":)" + JsonHelper::ToJson(records) + "}");
        StartWithValuesAt("/values");
    }

    void RunUntil(const std::function<bool()>& done, const std::string& what) {
        // No time passes in the game, so no scene change gets into the figure.
        double worst = 0;
        const auto frame = [&] {
            const double began = ThreadMilliseconds();
            GetRuntime().Frame(0);
            worst = std::max(worst, ThreadMilliseconds() - began);
        };
        EXPECT_TRUE(PumpUntil(frame, done)) << what;
        // Some more frames follow once the goal is reached, so that the work on what has just
        // arrived gets into the figure too.
        int framesLeft = Rounds(10, 500);
        EXPECT_TRUE(PumpUntil(frame, [&] { return framesLeft-- == 0; }));
        fmt::print("{}: worst frame {:.1f} ms\n", what, worst);
    }

    std::promise<void> release;
    LoopbackServer server;
};

TEST_F(Network, TheGameIsPlayedWhateverTheServerDoes) {
    // The hanging comes last, since it keeps the server's threads.
    for (const std::string path : {"/nothing", "/flood", "/short", "/circle", "/deep", "/cut", "/hang"}) {
        StartWithValuesAt(path);
        RunUntil([&] { return server.Requests(path) > 0; }, "values at " + path);
        // The path has already been asked for as values, so only a higher count shows that a
        // picture was requested.
        const int requests = server.Requests(path);
        StartWithPicturesAt(path, Rounds(2, 100));
        RunUntil([&] { return server.Requests(path) > requests; }, "pictures at " + path);
        // None of these paths delivers a whole picture, so the sprite must stay empty.
        EXPECT_FALSE(App().TAGsManager()->GetCrossPromoGame("0")->GalleryCrosspromoSprite);
        if (IsFullAttack() || path == "/hang") PlayStep(*this);
    }
}

TEST_F(Network, AVastPictureArrivesAndComesFromTheCacheNextTime) {
    const int side = Rounds(300, 8192);
    server.Serve("/vast.png", PngBytes(PlainBitmap(side, side, {9, 9, 9, 255})));
    const auto hasBoth = [] {
        // The game is null until the values have arrived, so it is checked before its sprites.
        const auto game = App().TAGsManager()->GetCrossPromoGame("0");
        return game && game->GalleryCrosspromoSprite && game->StartCrosspromoSprite;
    };
    for (const char* source : {"server", "cache"}) {
        StartWithPicturesAt("/vast.png", 1);
        RunUntil(hasBoth, fmt::format("{0} x {0} pixels from the {1}", side, source));
    }
    // One game names the address for two pictures, which makes two requests in the first start.
    // The second start must add none, or the cache was not used.
    EXPECT_EQ(server.Requests("/vast.png"), 2);
}

TEST(NetworkPicture, IsDecodedOffTheFrameAndReducedForTheGraphicsCard) {
    // Static, so that the decoder can use it without a capture, and atomic, because one thread
    // writes it and another reads it.
    static std::atomic<std::thread::id> decodedOn;
    const LayeredFiles files{{}, {}};
    const Resources resources{files, [](std::string_view bytes) {
                                  decodedOn = std::this_thread::get_id();
                                  return DecodeImage(bytes);
                              }};
    VirtualDisplay display{{1, 1}, 96};
    BackgroundSprite picture{resources, display, "large",
                             PngBytes({2100, 2000, std::vector<std::uint8_t>(2100 * 2000 * 4, 255)})};
    ASSERT_TRUE(PumpUntil([] {}, [&] { return picture.IsReady(); }));
    // A default id stands for no thread, so this fails both when the decoder ran on this thread
    // and when it never ran.
    EXPECT_THAT(decodedOn.load(), testing::Not(testing::AnyOf(std::this_thread::get_id(), std::thread::id{})));
    EXPECT_EQ(picture.Result().Size(), Vec2(2100, 2000));
    // The sprite still reports its full size while its pixels are halved: 2100 / 2 = 1050.
    EXPECT_EQ(picture.Result().texture->PixelSource()()->width, 1050);
}

}  // namespace
}  // namespace gp
