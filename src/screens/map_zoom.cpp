#include "screens/map_zoom.h"

#include <array>
#include <limits>
#include <optional>

#include "core/game_settings.h"
#include "core/gui_parameters.h"
#include "platform/graphics/display.h"
#include "platform/input/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/world/schema.h"
#include "platform/world/world.h"
#include "screens/main_menu_object_holder.h"
#include "screens/menu_controls.h"
#include "screens/scroll_with_gamepad_help_script.h"

namespace gp {
namespace {

constexpr float kNotchesPerScale = 20;
constexpr float kScalePerPinchedPixel = 0.5f;

constexpr std::string_view kLabelTag = "MapLabel";
/// Of the part of the map in sight: how far the map may go from its middle to keep its labels clear of every control.
constexpr float kNudge = 0.25f;
/// Boxes that share no more than this touch, as a label placed right against a control does.
constexpr float kTouching = 0.01f;

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x - kTouching && b.min.x < a.max.x - kTouching && a.min.y < b.max.y - kTouching &&
           b.min.y < a.max.y - kTouching;
}

Box Moved(const Box& box, Vec2 shift) {
    return {box.min + shift, box.max + shift};
}

Box InFrame(const Rectangle& frame, const Box& world) {
    return {frame.ToLocal(world.min), frame.ToLocal(world.max)};
}

/// The shift within `room`, nearest to `wanted`, after which no label overlaps an obstacle; none when every one does.
std::optional<Vec2> NearestClearShift(const std::vector<Box>& labels, const std::vector<Box>& obstacles,
                                      const Box& room, Vec2 wanted) {
    // Along each axis the nearest clear place is where the room ends, where a label comes to touch an obstacle, or
    // the wanted place itself.
    std::array<std::vector<float>, 2> candidates;
    for (const int axis : {0, 1}) {
        std::vector<float>& along = candidates[axis];
        along = {wanted[axis], room.min[axis], room.max[axis]};
        for (const Box& label : labels) {
            for (const Box& obstacle : obstacles) {
                along.push_back(obstacle.min[axis] - label.max[axis]);
                along.push_back(obstacle.max[axis] - label.min[axis]);
            }
        }
        std::erase_if(along, [&](float shift) { return shift < room.min[axis] || shift > room.max[axis]; });
        std::ranges::sort(along, {}, [&](float shift) { return std::abs(shift - wanted[axis]); });
    }
    const auto isClear = [&](Vec2 shift) {
        return std::ranges::none_of(labels, [&](const Box& label) {
            return std::ranges::any_of(obstacles,
                                       [&](const Box& obstacle) { return Overlap(Moved(label, shift), obstacle); });
        });
    };
    // Sorted by distance, so the first clear place along y is the nearest one for that x.
    std::optional<Vec2> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const float x : candidates[0]) {
        const float across = (x - wanted.x) * (x - wanted.x);
        if (across >= nearestDistance) break;
        for (const float y : candidates[1]) {
            const float distance = across + (y - wanted.y) * (y - wanted.y);
            if (distance >= nearestDistance) break;
            if (isClear({x, y})) {
                nearest = Vec2{x, y};
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

}  // namespace

REGISTER_COMPONENT(MapZoom);

void MapZoom::Describe(Schema<MapZoom>& schema) {
    schema.Field("horizontalSpeed", &MapZoom::horizontalSpeed)
        .Field("verticalSpeed", &MapZoom::verticalSpeed)
        .Field("touchDelta", &MapZoom::touchDelta);
}

void MapZoom::CenterOn(SceneObject& marker) {
    const auto zoom = ComponentOf<MapZoom>(marker.Parent());
    if (zoom) CenterOn(marker, zoom->currentScale);
}

void MapZoom::CenterOn(SceneObject& marker, float scale) {
    if (!marker.Parent()) return;
    marker.Parent()->Rect().AnchoredPosition(-marker.Rect().AnchoredPosition() * scale);
    if (const auto zoom = marker.Parent()->Get<MapZoom>()) {
        zoom->focus = marker;
        zoom->settlePending = true;
    }
}

void MapZoom::OnCreate() {
    AdjustZooming();
    WhenScreenChanges(*this, [this] { AdjustZooming(); });
}

void MapZoom::OnStart() {
    if (const Ref<MainMenuObjectHolder> holder = MainMenuObjectHolder::Find()) {
        stand = holder->standPanel;
        controls = holder->ControlPanels();
    }
}

void MapZoom::AdjustZooming() {
    const Vec2 screen = ScreenSize();
    const Vec2 map = glm::max(Rect().Size(), 1.0f);
    minScale = std::max(GameSettings::startMapScale, (screen.x / screen.y) / (map.x / map.y));
    maxScale = 2 * minScale;
    ZoomTo(1.5f * minScale);
    settlePending = true;
}

void MapZoom::Update() {
    const Input& input = GetInput();
    if (!input.IsMousePresent()) return Pinch();
    if (const float wheel = input.AxisValue(Axis::MouseScrollWheel); wheel != 0) {
        ZoomTo(currentScale + wheel / kNotchesPerScale);
    }
    if (input.IsGamepadConnected() && !IsActive(stand)) PanWithAxes(Rect(), {horizontalSpeed, verticalSpeed});
}

void MapZoom::LateUpdate() {
    if (settlePending) Settle();
}

void MapZoom::Settle() {
    settlePending = false;
    const Ref<SceneObject> panel = Object().Parent();
    if (!panel) return;
    const Ref<ScrollView> view = panel->Get<ScrollView>();
    const Rectangle& frame = view ? view->Viewport() : panel->Rect();

    const std::vector<Box> drawn = ControlBoxes(frame);
    const Box sight = SightBeside(frame.LocalBox(), drawn);
    // Between a label and a control.
    const Vec2 clearance{kControlReach * frame.Height()};
    std::vector<Box> anywhere;
    std::vector<Box> overMap;
    for (const Box& control : drawn) {
        anywhere.push_back({control.min - clearance, control.max + clearance});
        if (Overlap(control, sight)) overMap.push_back(anywhere.back());
    }
    const std::vector<Box> labels = LabelBoxes(frame);

    const Box room = SettlingRoom(view.Get(), frame, sight);
    const Vec2 wanted = glm::clamp(Vec2{0}, room.min, room.max);
    // Clear of every control after a nudge, where there is such a place; else what stands on a board at the side is
    // outside the map's view, as if beyond the screen's edge, and only the controls over the map count.
    const Vec2 reach = sight.Size() * kNudge;
    const Box nudge{glm::max(room.min, wanted - reach), glm::min(room.max, wanted + reach)};
    std::optional<Vec2> shift = NearestClearShift(labels, anywhere, nudge, wanted);
    if (!shift) shift = NearestClearShift(labels, overMap, nudge, wanted);
    if (!shift) shift = NearestClearShift(labels, overMap, room, wanted);
    Rect().AnchoredPosition(Rect().AnchoredPosition() + shift.value_or(wanted));
}

std::vector<Box> MapZoom::ControlBoxes(const Rectangle& frame) const {
    std::vector<Box> boxes;
    for (const Ref<SceneObject>& control : ShownControls(controls)) {
        if (const std::optional<Box> drawn = DrawnBox(*control)) boxes.push_back(InFrame(frame, *drawn));
    }
    return boxes;
}

std::vector<Box> MapZoom::LabelBoxes(const Rectangle& frame) const {
    std::vector<Box> boxes;
    for (const Ref<SceneObject>& label : FindAllWithTag(kLabelTag)) {
        // A count that is empty shows nothing.
        const Ref<Text> text = label->Get<Text>();
        if (label->IsInside(Object()) && !(text && text->text.empty())) {
            boxes.push_back(InFrame(frame, label->Rect().WorldBox()));
        }
    }
    return boxes;
}

Box MapZoom::SettlingRoom(const ScrollView* view, const Rectangle& frame, const Box& sight) const {
    constexpr float kUnlimited = std::numeric_limits<float>::max();
    const Box leeway = view ? view->Leeway() : Box{Vec2{-kUnlimited}, Vec2{kUnlimited}};
    const std::optional<Box> drawn = IsActive(focus) ? DrawnBox(*focus) : std::nullopt;
    if (!drawn) return leeway;
    const Box own = InFrame(frame, *drawn);
    Box room = leeway;
    for (const int axis : {0, 1}) {
        const float low = std::max(leeway.min[axis], sight.min[axis] - own.min[axis]);
        const float high = std::min(leeway.max[axis], sight.max[axis] - own.max[axis]);
        // Where the view already cuts it, the focus keeps its place along that axis.
        if (low <= high) {
            room.min[axis] = low;
            room.max[axis] = high;
        } else {
            room.min[axis] = room.max[axis] = Clamp(0, leeway.min[axis], leeway.max[axis]);
        }
    }
    return room;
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
