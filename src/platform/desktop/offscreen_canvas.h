#pragma once

#include <memory>

#include "platform/base/math.h"
#include "platform/graphics/texture.h"

namespace gp {

class DrawList;

/// Draws as the window does, on a machine that may have no display. It must outlive every texture that it has drawn.
/// Failures throw std::runtime_error.
class OffscreenCanvas {
public:
    OffscreenCanvas();
    ~OffscreenCanvas();

    void Draw(const DrawList& list, Vec2 size);
    /// What was drawn last.
    Bitmap Pixels() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace gp
