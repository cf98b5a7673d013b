#include "screens/map_zoom.h"

#include "core/game_settings.h"
#include "core/gui_parameters.h"
#include "platform/graphics/display.h"
#include "platform/input/input.h"
#include "platform/world/schema.h"
#include "screens/main_menu_object_holder.h"
#include "screens/scroll_with_gamepad_help_script.h"

namespace gp {
namespace {

constexpr float kNotchesPerScale = 20;
constexpr float kScalePerPinchedPixel = 0.5f;

}  // namespace

REGISTER_COMPONENT(MapZoom);

void MapZoom::Describe(Schema<MapZoom>& schema) {
    schema.Field("horizontalSpeed", &MapZoom::horizontalSpeed)
        .Field("verticalSpeed", &MapZoom::verticalSpeed)
        .Field("touchDelta", &MapZoom::touchDelta);
}

void MapZoom::CenterOn(const SceneObject& marker) {
    const auto zoom = ComponentOf<MapZoom>(marker.Parent());
    if (zoom) CenterOn(marker, zoom->currentScale);
}

void MapZoom::CenterOn(const SceneObject& marker, float scale) {
    if (marker.Parent()) marker.Parent()->Rect().AnchoredPosition(-marker.Rect().AnchoredPosition() * scale);
}

void MapZoom::OnCreate() {
    AdjustZooming();
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
}

void MapZoom::OnStart() {
    if (const Ref<MainMenuObjectHolder> holder = MainMenuObjectHolder::Find()) stand = holder->standPanel;
}

void MapZoom::AdjustZooming() {
    const Vec2 screen = ScreenSize();
    const Vec2 map = glm::max(Rect().Size(), 1.0f);
    minScale = std::max(GameSettings::startMapScale, (screen.x / screen.y) / (map.x / map.y));
    maxScale = 2 * minScale;
    ZoomTo(1.5f * minScale);
}

void MapZoom::Update() {
    const Input& input = GetInput();
    if (!input.IsMousePresent()) return Pinch();
    if (const float wheel = input.AxisValue(Axis::MouseScrollWheel); wheel != 0) {
        ZoomTo(currentScale + wheel / kNotchesPerScale);
    }
    if (input.IsGamepadConnected() && !IsActive(stand)) PanWithAxes(Rect(), {horizontalSpeed, verticalSpeed});
}

void MapZoom::Pinch() {
    const std::span<const Touch> touches = GetInput().Touches();
    if (touches.size() != 2 || touches[0].phase != TouchPhase::Moved || touches[1].phase != TouchPhase::Moved) return;
    const Vec2 first = touches[0].position - touches[0].delta;
    const Vec2 second = touches[1].position - touches[1].delta;
    if (std::max(glm::dot(first, first), glm::dot(second, second)) <= static_cast<float>(touchDelta)) return;
    const float spread = glm::distance(touches[0].position, touches[1].position) - glm::distance(first, second);
    ZoomTo(Lerp(currentScale, currentScale + spread * kScalePerPinchedPixel, DeltaTime()));
}

void MapZoom::ZoomTo(float scale) {
    currentScale = Clamp(scale, minScale, maxScale);
    Rect().Scale(currentScale);
}

}  // namespace gp
