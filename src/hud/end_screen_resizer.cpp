#include "hud/end_screen_resizer.h"

#include "core/gui_parameters.h"
#include "platform/world/schema.h"

namespace gp {
namespace {

constexpr float kShareOfArea = 0.9f;

}  // namespace

REGISTER_COMPONENT(EndScreenResizer);

void EndScreenResizer::Describe(Schema<EndScreenResizer>& schema) {
    schema.Field("Panel", &EndScreenResizer::Panel);
}

void EndScreenResizer::OnCreate() {
    Fit();
    // A window resized while the panel is up would otherwise cut it off; a fit depends on the sizes alone.
    WhenScreenChanges(*this, [this] { Fit(); });
}

void EndScreenResizer::Fit() {
    if (!Panel || !Object().Parent() || Panel->Rect().LocalBox().IsEmpty()) return;
    const Vec2 area = Object().Parent()->Rect().Size();
    const Vec2 size = Panel->Rect().Size();
    const float width = std::min(size.x / size.y * kShareOfArea * area.y, kShareOfArea * area.x);
    Panel->Rect().Scale(width / size.x);
    Panel->Rect().AnchoredPosition({0, 0});
}

}  // namespace gp
