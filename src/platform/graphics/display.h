#pragma once

#include <memory>

#include "platform/base/math.h"

namespace gp {

class DrawList;
class Texture;

/// The window, or whatever stands in for it.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels; never below 1 x 1.
    virtual Vec2 Size() const = 0;
    /// Dots per inch, across and down.
    virtual Vec2 Density() const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;

    /// Gets a texture ready for drawing without holding up the frame; ask again each frame until it answers true.
    /// A texture that was never prepared is readied by Present(), at once.
    virtual bool Prepare(const std::shared_ptr<Texture>& texture) = 0;
    /// Undoes Prepare() to save memory, unless the texture is on the screen.
    virtual void Evict(Texture& texture) = 0;
    /// Whether this frame can take more work that could also wait for the next.
    virtual bool HasTimeToSpare() const = 0;
    /// Shows the list over black.
    virtual void Present(const DrawList& list) = 0;
};

Display& GetDisplay();

/// The screen's size in pixels.
inline Vec2 ScreenSize() {
    return GetDisplay().Size();
}

}  // namespace gp
