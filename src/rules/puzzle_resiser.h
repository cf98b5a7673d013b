#pragma once

#include "platform/world/component.h"

namespace gp {

/// On a jigsaw level's picture: fits it, and the pieces on it, to the canvas's reference size, once.
class PuzzleResiser : public Component {
public:
    void ResetSize();

    /// The picture's scale on the screen.
    float kZoom = 1.1f;

private:
    void OnStart() override;
    Task FitOnceSliced();
    void MeasureZoom();

    /// The designed size.
    float width = 0;
    float height = 0;
};

}  // namespace gp
