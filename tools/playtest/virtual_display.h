/*
 * Answers display queries from plain fields and hands drawing to an offscreen canvas built on
 * first use. Full screen is just a remembered flag that leaves the size alone.
 */
#pragma once

#include <optional>

#include "platform/desktop/offscreen_canvas.h"
#include "platform/graphics/display.h"

namespace gp {

/// A screen that costs nothing until something is drawn on it.
class VirtualDisplay final : public Display {
public:
    VirtualDisplay(Vec2 screen, float dpi) : dpi(dpi) { Resize(screen); }

    Vec2 Size() const override { return size; }
    Vec2 Density() const override { return Vec2{dpi}; }
    bool IsFullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    bool Prepare(const std::shared_ptr<Texture>&) override { return true; }
    void Evict(Texture&) override {}
    bool HasTimeToSpare() const override { return !busy; }
    // The size goes along with each draw, so Resize need not touch the canvas.
    void Present(const DrawList& list) override { Canvas().Draw(list, size); }

    // Whole numbers, at least 1 each way: 800.6 by 0.4 becomes 800 by 1.
    void Resize(Vec2 screen) { size = glm::max(glm::floor(screen), 1.0f); }
    OffscreenCanvas& Canvas() { return canvas ? *canvas : canvas.emplace(); }

    /// Stands in for a slow machine.
    bool busy = false;

private:
    Vec2 size{1};
    float dpi;
    bool fullScreen = false;
    std::optional<OffscreenCanvas> canvas;
};

}  // namespace gp
