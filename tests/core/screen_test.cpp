/*
 * Checks what the game derives from the size and density of the screen: the zoom limit, the text
 * size, the scale of a level picture and the bounds of the play area.
 */
#include "core/core_test.h"
#include "core/gui_parameters.h"
#include "core/level_controller.h"

namespace gp {
namespace {

using ScreenTest = CoreTest;

TEST_F(ScreenTest, TheDiagonalDecidesTheDeviceClass) {
    // Diagonal in inches is pixels over dpi: 2203 / 420 = 5.2, 550 / 100 = 5.5, 2560 / 264 = 9.7
    // and 1000 / 100 = 10.
    const struct {
        Vec2 screen;
        float dpi;
        float maxZoom;
        int textSize;
    } cases[] = {
        {{1080, 1920}, 420, 3, 30}, {{440, 330}, 100, 2, 20}, {{2048, 1536}, 264, 2, 20}, {{800, 600}, 100, 2, 15}};
    for (const auto& device : cases) {
        options.screen = device.screen;
        options.dpi = device.dpi;
        Restart();
        EXPECT_EQ(GUIParameters::maxZoom, device.maxZoom) << device.screen.x;
        EXPECT_EQ(GUIParameters::Instance->TextParams.TaskPanelTextSize, device.textSize) << device.screen.x;
    }
}

TEST_F(ScreenTest, ALevelPictureCoversTheScreenAfterEveryResize) {
    SetScene("A", "", R"(<object name="Art" size="1024 768"><LevelController/></object>)");
    options.screen = {1920, 1080};
    Start();
    MoveTo(2);
    // The larger ratio wins: 1920 / 1024 = 1.875 beats 1080 / 768, and 768 * 1.875 = 1440.
    EXPECT_EQ(View("Art").box.Size(), Vec2(1920, 1440));
    Resize({600, 1920});
    EXPECT_NEAR(View("Art").box.Size().y, 1920, 0.01);
    EXPECT_FLOAT_EQ(FindComponent<LevelController>("Art")->cummulativeZoom, 2.5f);

    MoveTo(3);
    Resize({1000, 1000});
    // The edge itself is outside.
    EXPECT_FALSE(HelpFunctions::IsPlayArea({500, 150}));
    EXPECT_TRUE(HelpFunctions::IsPlayArea({500, 151}));
    EXPECT_FALSE(HelpFunctions::IsPlayArea({980, 500}));
}

}  // namespace
}  // namespace gp
