/*
 * Finds the controls that the menu shows, measures what each one draws, and works out how much of
 * a view they leave free. The boxes given to SightBeside must be in the same units as its view, so
 * boxes from DrawnBox, which are in world units, may need converting first.
 */
#include "screens/menu_controls.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace gp {

Objects ShownControls(const Objects& panels) {
    Objects shown;
    for (const Ref<SceneObject>& panel : panels) {
        if (!IsActive(panel)) continue;
        std::ranges::copy_if(panel->Children(), std::back_inserter(shown),
                             [](const Ref<SceneObject>& control) { return control->IsActive(); });
    }
    return shown;
}

std::optional<Box> DrawnBox(const SceneObject& control) {
    std::optional<Box> drawn;
    for (const Ref<Graphic>& graphic : control.GetAllInChildren<Graphic>()) {
        const Box box = graphic->Rect().WorldBox();
        drawn = drawn ? Box{glm::min(drawn->min, box.min), glm::max(drawn->max, box.max)} : box;
    }
    return drawn;
}

Box SightBeside(Box view, const std::vector<Box>& controls) {
    for (const Box& control : controls) {
        // A control that stops short of the top or the bottom trims nothing. In a view from 0 to
        // 100 across, a full-height board from -5 to 20 moves the left edge to 20.
        if (control.min.y > view.min.y || control.max.y < view.max.y) continue;
        if (control.min.x <= view.min.x) view.min.x = std::max(view.min.x, control.max.x);
        if (control.max.x >= view.max.x) view.max.x = std::min(view.max.x, control.min.x);
    }
    return view;
}

}  // namespace gp
