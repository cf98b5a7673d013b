#pragma once

#include "platform/world/component.h"

namespace gp {

/// Makes a short-lived object on a level canvas, whose units are about a pixel, look the same on every screen.
class ScreenSized : public Component {
public:
    static void Describe(Schema<ScreenSized>& schema);

private:
    void OnCreate() override;

    /// The object's width and height, as a share of the screen's height.
    float heightShare = 0.25f;
};

}  // namespace gp
