#include <gtest/gtest.h>
#include <thread>

#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/window.h"
#include "support/files.h"

namespace gp {
namespace {

constexpr Box kScreen{{0, 0}, {32, 32}};
constexpr Color32 kNothing{0, 0, 0, 255};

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
    Texture whiteBesideClearBlack{"", 2, 1, Giving(Bitmap{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}})};
    Add(nullptr, kScreen);
    Add(&whiteBesideClearBlack, kScreen);
    const Bitmap screen = Draw();
    for (int x = 0; x < 32; ++x) EXPECT_GE(PixelAt(screen, x, 16).r, 253) << x;
}

TEST_F(RendererTest, AReducedPictureLosesNoThinLines) {
    Bitmap lines = PlainBitmap(256, 256, kNothing);
    for (std::size_t texel = 0; texel < 256 * 256; texel += 8) lines.rgba[texel * 4] = 240;
    Texture texture{"", 256, 256, Giving(lines)};
    Add(&texture, kScreen);
    EXPECT_NEAR(PixelAt(Draw(), 16, 16).r, 240 / 8, 2);
}

TEST(Window, PreparesOffTheFrameLoopAndDecodesOnce) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Window window{"", Vec2{64, 48}, std::nullopt};
    EXPECT_EQ(window.Size(), Vec2(64, 48));
    EXPECT_EQ(window.Density(), Vec2(96));

    std::promise<void> mayFinish;
    std::atomic<int> decodes = 0;
    const auto texture = std::make_shared<Texture>("", 4, 4, [&] {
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

}  // namespace
}  // namespace gp
