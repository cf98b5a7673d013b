#pragma once

#include "platform/ui/pointer.h"
#include "platform/world/component.h"

namespace gp {

/// Tells the game what the pointer is over. The object "EventSystem" carries it.
class ExtendedStandaloneInputModule : public Component {
public:
    /// The mouse, the first finger and the gamepad's cursor are all one pointer. Empty without a module.
    static const PointerEvent& GetPointerEventData();
    /// The gamepad's cursor drives the pointer.
    static bool IsVirtualCursorInUse();

private:
    // Not at creation: a second copy of the controller brings a module that is gone before it starts.
    void OnStart() override { _instance = this; }

    static inline Ref<ExtendedStandaloneInputModule> _instance;
};

}  // namespace gp
