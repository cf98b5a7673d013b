/*
 * Scales its object by the zoom of the BackgroundArt controller at start and when the screen
 * changes, and removes itself where a panorama scrolls.
 */
#include "scene/particle_resizer.h"

#include "core/gui_parameters.h"
#include "core/level_controller.h"
#include "platform/world/schema.h"
#include "scene/level_zoom.h"
#include "scene/panorama_scrolling_manager.h"

namespace gp {

REGISTER_COMPONENT(ParticleResizer);

void ParticleResizer::OnCreate() {
    if (PanoramaScrollingManager::Instance) {
        Remove();
        return;
    }
    backArt = FindComponent<LevelController>("BackgroundArt");
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
}

void ParticleResizer::AdjustZooming() {
    // The zoom is read after the delay, not when the change is reported.
    CallAfter(kPictureSettleSeconds, [this] {
        if (backArt) Rect().Scale(backArt->cummulativeZoom);
    });
}

}  // namespace gp
