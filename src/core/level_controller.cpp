#include "core/level_controller.h"

#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "platform/graphics/display.h"
#include "platform/world/schema.h"

namespace gp {

REGISTER_COMPONENT(LevelController);

void LevelController::OnCreate() {
    AdjustZooming();
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
}

void LevelController::AdjustZooming() {
    const Vec2 size = Rect().Size();
    if (!(size.x > 0 && size.y > 0)) return;
    zoomWidth = ScreenSize().x / size.x;
    zoomHeight = ScreenSize().y / size.y;
    // The two halves of a difference level stand side by side, so only the height has to be filled.
    zoom = HelpFunctions::IsDifferenceLevel() ? zoomHeight : std::max(zoomWidth, zoomHeight);
    cummulativeZoom *= zoom;
    Rect().Size(size * zoom);
}

}  // namespace gp
