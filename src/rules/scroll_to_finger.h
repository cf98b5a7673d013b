#pragma once

#include "platform/world/component.h"

namespace gp {

class ScrollView;

/// Keeps the halves of a difference level scrolled alike. Bind the handlers to the views' value changes.
class ScrollToFinger : public Component {
public:
    static void Describe(Schema<ScrollToFinger>& schema);

    void ScrollFingerLeft();
    void ScrollFingerRight();

private:
    Ref<ScrollView> levelLeft;
    Ref<ScrollView> levelRight;
};

}  // namespace gp
