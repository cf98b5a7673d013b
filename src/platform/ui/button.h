#pragma once

#include "platform/ui/control.h"

namespace gp {

/// A control that answers a click.
class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// Raise it to click the button from code.
    Event<> onClick;

private:
    void Operate(PointerAction action, const PointerEvent& event) override;
};

}  // namespace gp
