#pragma once

#include <chrono>
#include <optional>

#include "platform/desktop/renderer.h"
#include "platform/desktop/window_history.h"
#include "platform/desktop/window_placement.h"
#include "platform/graphics/display.h"

namespace gp {

class Window final : public Display {
public:
    /// What is not given suits the monitor. `requestedSize` is taken as it is, while the window that the player
    /// `left`, perhaps on another monitor, is fitted to this one. Either size is also the one to go back to from full
    /// screen. Throws std::runtime_error when there is no display.
    Window(const std::string& title, std::optional<Vec2> requestedSize, std::optional<float> fixedDpi,
           const std::optional<WindowPlacement>& left = std::nullopt);

    Vec2 Size() const override { return size; }
    Vec2 Density() const override { return density; }
    bool IsFullScreen() const override;
    void SetFullScreen(bool on) override;
    bool Prepare(const std::shared_ptr<Texture>& texture) override;
    void Evict(Texture& texture) override { renderer->EvictIfUnseen(texture); }
    bool HasTimeToSpare() const override;
    /// A large picture that is only fading in is left out until it is ready.
    void Present(const DrawList& list) override;

    void SetIcon(Bitmap icon);
    /// The size in the units of mouse events, which are larger than pixels on a scaled desktop.
    Vec2 SizeInPoints() const;
    bool IsMinimised() const;
    /// Takes in a new size or monitor.
    void Measure();
    /// Renews the time to spare, and looks again at a new size that may by now have held.
    void BeginFrame();
    /// The last picture lacked something that was not ready, so it must be drawn again even if nothing changes.
    bool IsIncomplete() const { return incomplete; }
    /// As the window is now, to be opened so again. First reads what the window system has reported and not yet
    /// been read, and gives a new size the moment it needs to be known for the player's own.
    WindowPlacement SettledPlacement();

private:
    /// True once the texture is ready.
    bool UploadInSpareTime(Texture& texture);
    WindowReport ReportState() const;
    /// Moves and shrinks the window where it reaches past the usable area of its display; true when it did.
    bool KeepOnDisplay();

    SdlSubsystem video;
    std::optional<Renderer> renderer;
    std::optional<float> fixedDpi;
    Vec2 size{1};
    Vec2 density{1};
    WindowHistory history{Vec2{1}};
    /// The window manager's frame is known only once the window shows, so a window of a size that was not asked for
    /// is kept on the display then, once: where it goes after that is the player's choice.
    bool mustKeepOnDisplay = false;
    bool incomplete = false;
    bool hasPresented = false;
    std::chrono::steady_clock::time_point frameBegan = std::chrono::steady_clock::now();
    bool uploadedThisFrame = false;
};

}  // namespace gp
