#pragma once

#include "platform/world/component.h"

namespace gp {

/// The letterbox of a cinematic story: bars that fill what the story's box leaves free of its parent.
class BorderResiser : public Component {
public:
    static void Describe(Schema<BorderResiser>& schema);

    void ActivateBorders();
    void DeactivateBorders();

private:
    Task FitBorders();

    Objects topAndBottomBorders;
    Objects leftAndRightBorders;
    /// The thickness last given to the bars.
    float size = 0;
};

}  // namespace gp
