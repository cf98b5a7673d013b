/*
 * Draws short lists of quads and compares pixels with values worked out by hand, then drives a
 * window to check when pictures are decoded, uploaded and evicted. The fixture gathers quads in
 * one list, which is rendered to an offscreen canvas and read back. Two window tests hold a
 * decoder back with a promise, so that a picture is certain to be unready at the moment of the
 * check.
 */
#include <gtest/gtest.h>
#include <random>
#include <thread>

#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/picture_files.h"
#include "platform/desktop/window.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"

namespace gp {
namespace {

constexpr Box kScreen{{0, 0}, {32, 32}};
constexpr Color32 kNothing{0, 0, 0, 255};

// The decoder returns a copy of the bitmap it captured, so it can run again after an eviction. A
// nullopt stands for a picture that fails to decode.
Texture::Decoder Giving(std::optional<Bitmap> bitmap) {
    return [bitmap] { return bitmap; };
}

class RendererTest : public testing::Test {
protected:
    void Add(Texture* texture, Box box, Color32 color = {}, Blend blend = Blend::Alpha, Box clip = kScreen) {
        const auto quad = list.AddQuads(1, texture, blend, clip);
        const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) quad[i] = {box.min + box.Size() * corners[i], color, corners[i]};
    }
    Bitmap Draw() {
        canvas.Draw(list, kScreen.max);
        return canvas.Pixels();
    }

    OffscreenCanvas canvas;
    DrawList list;
};

TEST_F(RendererTest, DrawsUprightClippedAndBlended) {
    Texture redOverGreen{"", 1, 2, Giving(Bitmap{1, 2, {255, 0, 0, 255, 0, 255, 0, 255}})};
    Texture broken{"", 1, 1, Giving(std::nullopt)};
    Add(&redOverGreen, {{0, 0}, {8, 32}});
    Add(&redOverGreen, {{8, 0}, {16, 32}}, {255, 255, 255, 51});
    // Only x from 4 to 7 and y from 0 to 3 pass this clip, so (5, 3) turns from green to green
    // plus blue while (5, 4), just above, stays green.
    Add(nullptr, kScreen, {0, 0, 255, 255}, Blend::Additive, {{4, 0}, {8, 4}});
    Add(&broken, kScreen);

    const Bitmap screen = Draw();
    EXPECT_EQ(PixelAt(screen, 5, 31), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(screen, 5, 4), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(screen, 5, 3), (Color32{0, 255, 255, 255}));
    EXPECT_NEAR(PixelAt(screen, 12, 31).r, 51, 1);
    EXPECT_EQ(PixelAt(screen, 16, 16), kNothing);
}

TEST_F(RendererTest, AnEnlargedEdgeHasNoDarkFringe) {
    // Halfway between the two texels, mixing colour and alpha separately would give 127 at half
    // alpha, which is about 191 over white. Weighting the colour by its alpha first keeps it at
    // 255.
    Texture whiteBesideClearBlack{"", 2, 1, Giving(Bitmap{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}})};
    Add(nullptr, kScreen);
    Add(&whiteBesideClearBlack, kScreen);
    const Bitmap screen = Draw();
    for (int x = 0; x < 32; ++x) EXPECT_GE(PixelAt(screen, x, 16).r, 253) << x;
}

TEST_F(RendererTest, AReducedPictureLosesNoThinLines) {
    // A large picture gets its smaller sizes only when they are first needed.
    for (const int side : {256, 1280}) {
        Bitmap lines = PlainBitmap(side, side, kNothing);
        // The side is a multiple of 8, so these texels line up as columns, one in eight. At an
        // eighth of the size a pixel should average 240 / 8 = 30, where sampling single texels
        // would hit or miss a line.
        for (int texel = 0; texel < side * side; texel += 8) lines.rgba[texel * 4] = 240;
        Texture texture{"", side, side, Giving(lines)};
        // The previous round's quad points to a texture that has since been destroyed, so it must
        // go before the next draw.
        list.Clear();
        Add(&texture, {Vec2{0}, Vec2{side / 8.0f}});
        EXPECT_NEAR(PixelAt(Draw(), 16, 16).r, 240 / 8, 2) << side;
    }
}

TEST_F(RendererTest, ALargePictureShowsNoSeamsUprightOrTurned) {
    // Only a narrow part of it is drawn, greatly enlarged: rows 250 to 266, among which it is cut into bands.
    Bitmap rows = PlainBitmap(1024, 512, kNothing);
    for (std::size_t texel = 0; texel < 1024 * 512; ++texel) rows.rgba[texel * 4] = texel / 1024 % 2 * 200;
    Texture texture{"", 1024, 512, Giving(rows)};
    for (const int quarterTurns : {0, 1}) {
        list.Clear();
        const auto quad = list.AddQuads(1, &texture, Blend::Alpha, kScreen);
        // The first corner is repeated so that i + 1 stays in range when i is 3. Shifting the
        // positions but not the texture coordinates gives the quarter turn.
        const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            quad[i] = {
                kScreen.max * corners[i + quarterTurns], {}, (Vec2{0, 246} + corners[i] * 16.0f) / Vec2{1024, 512}};
        }
        const Bitmap screen = Draw();
        for (int at = 0; at < 32; ++at) {
            const Color32 pixel = quarterTurns == 0 ? PixelAt(screen, 9, at) : PixelAt(screen, at, 9);
            // Two pixels cover one row, each centred a quarter of a texel from the row's centre.
            // Filtering takes three quarters of that row and one quarter of its neighbour: 150 on
            // a bright row, 50 on a dark one.
            EXPECT_NEAR(pixel.r, at % 4 < 2 ? 150 : 50, 4) << quarterTurns << " " << at;
        }
    }
}

TEST(Window, LeavesOutALargePictureThatIsNotReadyOnlyWhileItFadesIn) {
    // SDL picks its video driver when video starts, so the hint has to come before the window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Window window{"", Vec2{64, 48}, std::nullopt};
    std::promise<void> mayFinish;
    Texture texture{"", 1024, 512, [&] {
                        // A future can be taken from a promise only once, so a second decode would
                        // throw here.
                        mayFinish.get_future().wait();
                        return PlainBitmap(1024, 512, {});
                    }};
    DrawList list;
    const auto quad = list.AddQuads(1, &texture, Blend::Alpha, kScreen);
    // The quad has no area, but it still asks for the texture. At alpha 20 it counts as fading in,
    // so Present returns without waiting for the blocked decoder.
    std::ranges::fill(quad, Vertex{.color = {.a = 20}});
    window.Present(list);
    EXPECT_TRUE(window.IsIncomplete());

    // The next quad is fully opaque and its picture must be drawable after a single Present, so
    // the decoder has to be released first.
    mayFinish.set_value();
    std::ranges::fill(quad, Vertex{});
    window.Present(list);
    EXPECT_TRUE(Renderer::IsDrawable(texture));

    // The smaller sizes may follow, however slow the machine, one part a frame at least.
    for (int frame = 0; frame < 8; ++frame) {
        window.BeginFrame();
        window.Present(list);
    }
    EXPECT_FALSE(window.IsIncomplete());
    EXPECT_TRUE(Renderer::IsUploaded(texture));
}

TEST(Window, PreparesOffTheFrameLoopAndDecodesOnce) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Window window{"", Vec2{64, 48}, std::nullopt};
    EXPECT_EQ(window.Size(), Vec2(64, 48));
    EXPECT_EQ(window.Density(), Vec2(96));

    std::promise<void> mayFinish;
    std::atomic<int> decodes = 0;
    const auto texture = std::make_shared<Texture>("", 4, 4, [&] {
        // Only the first call waits. A repeated decode would therefore finish and show up in the
        // count, which is atomic because the decoder runs off this thread.
        if (++decodes == 1) mayFinish.get_future().wait();
        return PlainBitmap(4, 4, {});
    });
    EXPECT_FALSE(window.Prepare(texture));
    mayFinish.set_value();
    while (!window.Prepare(texture)) std::this_thread::yield();

    DrawList list;
    list.AddQuads(1, texture.get(), Blend::Alpha, kScreen);
    window.Present(list);
    EXPECT_EQ(decodes, 1);
}

TEST(Window, EvictsOnlyWhatIsOffTheScreenAndBringsItBackWhenDrawn) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Window window{"", Vec2{64, 48}, std::nullopt};
    Texture first{"", 4, 4, Giving(PlainBitmap(4, 4, {}))};
    Texture second{"", 4, 4, Giving(PlainBitmap(4, 4, {}))};
    const auto show = [&](Texture& texture) {
        DrawList list;
        list.AddQuads(1, &texture, Blend::Alpha, kScreen);
        window.Present(list);
    };
    show(first);
    show(second);
    // The latest frame drew only the second texture, so the first can be evicted and the second
    // has to stay.
    window.Evict(first);
    window.Evict(second);
    EXPECT_FALSE(Renderer::IsDrawable(first));
    EXPECT_TRUE(Renderer::IsDrawable(second));
    show(first);
    EXPECT_TRUE(Renderer::IsDrawable(first));
}

TEST(PictureFiles, ALargePictureDecodesWholeAcrossItsStrips) {
    Bitmap noise = PlainBitmap(701, 1203, {});
    // The generator has its default seed, so the noise is the same on each run. In noise, a row
    // that is lost or out of place changes the comparison.
    std::ranges::generate(noise.rgba, [random = std::minstd_rand{}]() mutable { return std::uint8_t(random()); });
    const TemporaryFolder folder;
    WritePng(noise, folder.Path() + "/noise.png");
    EXPECT_TRUE(DecodeImage(ReadFile(folder.Path() + "/noise.png")).value().rgba == noise.rgba);
}

}  // namespace
}  // namespace gp
