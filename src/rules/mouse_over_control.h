#pragma once

#include "platform/ui/pointer.h"
#include "platform/world/component.h"

namespace gp {

/// Tells whether the scroll view on its object is being dragged.
class MouseOverControl : public Component, public PointerHandler {
public:
    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

    bool dragging = false;

private:
    void OnBeginDrag() { dragging = true; }
    void OnEndDrag() { dragging = false; }
};

}  // namespace gp
