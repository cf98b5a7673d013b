#pragma once

#include <array>

#include "platform/ui/pointer.h"
#include "platform/world/event.h"

namespace gp {

/// Binds pointer events to handlers in a scene file. It handles only the events that are bound.
class PointerEvents : public Component, public PointerHandler {
public:
    static void Describe(Schema<PointerEvents>& schema);

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;

private:
    std::array<Event<PointerEvent>, static_cast<int>(PointerAction::Scroll) + 1> events;
    /// Keeps a drag that starts here from scrolling a view further up.
    bool holdsDrag = false;
};

}  // namespace gp
