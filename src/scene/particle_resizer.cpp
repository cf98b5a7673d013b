#include "scene/particle_resizer.h"

#include "core/gui_parameters.h"
#include "core/level_controller.h"
#include "platform/world/schema.h"
#include "scene/panorama_scrolling_manager.h"

namespace gp {
namespace {

/// Lets the picture be fitted first.
constexpr float kSettleSeconds = 0.05f;

}  // namespace

REGISTER_COMPONENT(ParticleResizer);

void ParticleResizer::OnCreate() {
    if (PanoramaScrollingManager::Instance) {
        Remove();
        return;
    }
    backArt = FindComponent<LevelController>("BackgroundArt");
    if (GUIParameters::Instance) {
        GUIParameters::Instance->ScreenSizeChanged.Subscribe(*this, [this](const auto&) { AdjustZooming(); });
    }
}

void ParticleResizer::AdjustZooming() {
    CallAfter(kSettleSeconds, [this] {
        if (backArt) Rect().Scale(backArt->cummulativeZoom);
    });
}

}  // namespace gp
