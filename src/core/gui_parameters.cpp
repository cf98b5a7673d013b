/*
 * Measures the display at creation and compares it again on every update; a new size or
 * full-screen mode brings a fresh measurement and then an event. The diagonal in inches picks the
 * largest zoom and the text parameters.
 */
#include "core/gui_parameters.h"

#include <fmt/core.h>

#include "core/game_settings.h"
#include "core/vrek_utils.h"
#include "platform/graphics/display.h"
#include "platform/runtime.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(GUIParameters);

void GUIParameters::Describe(Schema<GUIParameters>& schema) {
    schema.Field("TABLET_MIN_DIAGONAL", &GUIParameters::TABLET_MIN_DIAGONAL)
        .Field("TABLET_MAX_DIAGONAL", &GUIParameters::TABLET_MAX_DIAGONAL)
        .Field("minZoom", &GUIParameters::minZoom);
}

void GUIParameters::OnCreate() {
    if (Instance) return Remove();
    Instance = this;
    InitGUIParameters();
}

void GUIParameters::OnStart() {
    GetRuntime().TargetFrameRate(GameSettings::targetFrameRate);
}

void GUIParameters::InitGUIParameters() {
    const Display& display = GetDisplay();
    // Density is read for the first measurement only; later ones convert to inches with the same
    // `dpi`.
    if (!firstInit) dpi = (display.Density().x + display.Density().y) * 0.5f;
    firstInit = true;

    fullScreenMode = display.IsFullScreen();
    screenWidth = display.Size().x;
    screenHeight = display.Size().y;
    screenWidthInInchs = screenWidth / dpi;
    screenHeightInInchs = screenHeight / dpi;
    diagonalInInches = glm::length(Vec2{screenWidthInInchs, screenHeightInInchs});
    aspect = screenWidth / screenHeight;

    // With limits of 5.5 and 10, a 1920x1080 screen is about 13.8 inches at 160 dpi (large), 6.9
    // at 320 (tablet) and 5.0 at 440 (phone).
    const bool isLarge = diagonalInInches >= TABLET_MAX_DIAGONAL;
    isTablet = isLarge || diagonalInInches >= TABLET_MIN_DIAGONAL;
    maxZoom = isTablet ? kTabletMaxZoom : kPhoneMaxZoom;
    TextParams = isLarge    ? TextParameters::initForPC()
                 : isTablet ? TextParameters::initForTablets()
                            : TextParameters::initForPhones();
    VrekUtils::VrekDebugOut("VREK GUIParameters : InitGUIParameters \n" + ToString());
}

bool GUIParameters::Recheck() {
    const bool same = ScreenSize() == Vec2{screenWidth, screenHeight} && GetDisplay().IsFullScreen() == fullScreenMode;
    if (same || !firstInit) return false;
    InitGUIParameters();
    // Comes after the new measurement, so subscribers that read this object's fields find the new
    // values.
    OnScreenSizeChanged(screenHeight, screenWidth, dpi);
    return true;
}

// Takes height before width, unlike the event's fields, so callers and overrides must mind the
// order.
void GUIParameters::OnScreenSizeChanged(float height, float width, float density) {
    ScreenSizeChanged.Raise({width, height, density});
}

std::string GUIParameters::ToString() const {
    return fmt::format(
        "GUIParameters:\nDPI: {}\nW+H: ({}:{})\nW {} inches\nH {} inches\nDiagonal {} inches\nIsTablet: {}\nAspect: "
        "{}\n",
        dpi, screenWidth, screenHeight, screenWidthInInchs, screenHeightInInchs, diagonalInInches, BoolText(isTablet),
        aspect);
}

void WhenScreenChanges(Component& owner, std::function<void()> action) {
    // The action is dropped, not kept for later, so an owner that calls this before the instance
    // exists never hears of changes.
    if (!GUIParameters::Instance) return;
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(owner,
                                                         [action = std::move(action)](const auto&) { action(); });
}

}  // namespace gp
