#include "platform/desktop/window.h"

#include <string_view>
#include <thread>
#include <utility>

namespace gp {
namespace {

constexpr Vec2 kUsualSize{1280, 720};
constexpr float kUsualDpi = 96;
constexpr std::chrono::milliseconds kSpareTimePerFrame{12};

/// Without a display SDL falls back on a driver that shows nothing, which is of use only when it was asked for.
/// An empty SDL_VIDEODRIVER asks for nothing, as SDL itself reads it.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (requested && *requested) || (driver != "offscreen" && driver != "dummy");
}

/// The display that a centred window opens on.
constexpr int kFirstDisplay = 0;

/// What the display leaves to windows, without its panels and docks, in points with y pointing down.
std::optional<Box> UsableArea(int display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
    return Box{{usable.x, usable.y}, {usable.x + usable.w, usable.y + usable.h}};
}

/// The usual size, smaller on a small monitor and larger on a very large one.
Vec2 SizeForMonitor() {
    const std::optional<Box> usable = UsableArea(kFirstDisplay);
    if (!usable) return kUsualSize;
    const Vec2 room = usable->Size() / kUsualSize;
    const float scale = std::min(room.x, room.y);
    return glm::round(kUsualSize * std::max(std::min(scale, 1.0f), scale * 2 / 3));
}

/// No larger than the room, and no smaller than the player can make it.
Vec2 Fit(Vec2 size, Vec2 room) {
    return glm::max(glm::min(size, room), kSmallestWindow);
}

/// A size left on a larger monitor would reach off this one, and a huge one costs as much memory as it has pixels.
Vec2 FitToMonitor(Vec2 size) {
    const std::optional<Box> usable = UsableArea(kFirstDisplay);
    return usable ? Fit(size, usable->Size()) : size;
}

/// The window manager's frame around the window.
struct Frame {
    /// Left and top.
    Vec2 before;
    /// Right and bottom.
    Vec2 after;
};

/// Nothing while the window manager has given it none.
std::optional<Frame> FrameAround(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) {
        return {};
    }
    return Frame{.before = {left, top}, .after = {right, bottom}};
}

Vec2 PositionOf(SDL_Window* window) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    return {x, y};
}

Vec2 MonitorDensity(SDL_Window* window) {
    const auto isPlausible = [](float dpi) { return dpi >= 50 && dpi <= 800; };
    Vec2 dpi;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi.x, &dpi.y) == 0;
    return known && isPlausible(dpi.x) && isPlausible(dpi.y) ? dpi : Vec2{kUsualDpi};
}

bool IsFaint(const DrawList& list, const DrawBatch& batch) {
    return std::ranges::all_of(QuadsOf(list, batch), [](const Vertex& vertex) { return vertex.color.a < 160; });
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> requestedSize, std::optional<float> fixedDpi,
               const std::optional<WindowPlacement>& left)
    : video(SDL_INIT_VIDEO), fixedDpi(fixedDpi), mustKeepOnDisplay(left || !requestedSize) {
    if (!video || !HasDisplay()) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");
    }
    // The frame limiter does not wait for the monitor, so the compositor is what keeps the picture from tearing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_StopTextInput();

    const Vec2 points = left ? FitToMonitor(left->windowedSize) : requestedSize.value_or(SizeForMonitor());
    history = WindowHistory{points};
    // Made in full screen rather than switched after, so that it never shows at the other size first.
    renderer.emplace(title, TruncateToInt(points.x), TruncateToInt(points.y),
                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (left && left->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                         (left && left->maximised ? SDL_WINDOW_MAXIMIZED : 0));
    const Vec2 smallest = glm::min(kSmallestWindow, points);
    SDL_SetWindowMinimumSize(renderer->Window(), TruncateToInt(smallest.x), TruncateToInt(smallest.y));
    Measure();
}

bool Window::IsFullScreen() const {
    return SDL_GetWindowFlags(renderer->Window()) & SDL_WINDOW_FULLSCREEN;
}

void Window::SetFullScreen(bool on) {
    SDL_SetWindowFullscreen(renderer->Window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::BeginFrame() {
    frameBegan = std::chrono::steady_clock::now();
    uploadedThisFrame = false;
    // A new size that has held sends no event of its own.
    if (history.IsSettling()) history.Report(ReportState(), frameBegan);
}

bool Window::HasTimeToSpare() const {
    return std::chrono::steady_clock::now() - frameBegan < kSpareTimePerFrame;
}

bool Window::Prepare(const std::shared_ptr<Texture>& texture) {
    return UploadInSpareTime(*texture);
}

bool Window::UploadInSpareTime(Texture& texture) {
    while (!Renderer::IsUploaded(texture)) {
        // Every frame takes one part, or a slow machine would never get there.
        if (!renderer->Decode(texture) || (uploadedThisFrame && !HasTimeToSpare())) return false;
        renderer->UploadPart(texture);
        uploadedThisFrame = true;
    }
    return true;
}

void Window::Present(const DrawList& list) {
    incomplete = false;
    renderer->Upload(list, [&](const DrawBatch& batch) {
        // To begin a fade a few frames late, or to draw from too large a size meanwhile, shows less than a stall.
        Texture& texture = *batch.texture;
        const bool canWait = IsLarge(texture) && (IsFaint(list, batch) || Renderer::IsDrawable(texture));
        if (!canWait || UploadInSpareTime(texture)) return true;
        incomplete = true;
        return false;
    });
    // The pictures after the first are the title's, where a slow frame shows least.
    if (std::exchange(hasPresented, true)) renderer->WarmUpNextShader();
    renderer->Draw(list, size.y);
    SDL_RenderPresent(renderer->Handle());
}

void Window::SetIcon(Bitmap icon) {
    SDL_SetWindowIcon(renderer->Window(), SurfaceOver(icon).get());
}

Vec2 Window::SizeInPoints() const {
    int width, height;
    SDL_GetWindowSize(renderer->Window(), &width, &height);
    return glm::max(Vec2{width, height}, 1.0f);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(renderer->Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

WindowReport Window::ReportState() const {
    SDL_Window* handle = renderer->Window();
    const Uint32 flags = SDL_GetWindowFlags(handle);
    const Vec2 points = SizeInPoints();
    SDL_Rect display;
    const bool fillsDisplay = SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle), &display) == 0 &&
                              PositionOf(handle) == Vec2{display.x, display.y} && points == Vec2{display.w, display.h};
    return {.size = points,
            .fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0,
            .maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0,
            .minimised = IsMinimised(),
            .framed = FrameAround(handle).has_value(),
            .fillsDisplay = fillsDisplay};
}

bool Window::KeepOnDisplay() {
    SDL_Window* handle = renderer->Window();
    // Without a frame, either it has not come yet, or there is no window manager and the window already fits.
    const std::optional<Frame> frame = FrameAround(handle);
    if (!mustKeepOnDisplay || !frame || !history.IsPlain()) return false;
    mustKeepOnDisplay = false;
    const std::optional<Box> usable = UsableArea(SDL_GetWindowDisplayIndex(handle));
    const Vec2 points = SizeInPoints();
    const Vec2 corner = PositionOf(handle) - frame->before;
    const Box framed{corner, corner + frame->before + points + frame->after};
    if (!usable || usable->Intersection(framed) == framed) return false;
    // Centred, or where even the smallest window is too large, with its title bar at the top.
    const Vec2 room = usable->Size() - frame->before - frame->after;
    const Vec2 fitted = Fit(points, room);
    const Vec2 place = usable->min + frame->before + glm::max((room - fitted) / 2.0f, 0.0f);
    SDL_SetWindowSize(handle, TruncateToInt(fitted.x), TruncateToInt(fitted.y));
    SDL_SetWindowPosition(handle, TruncateToInt(place.x), TruncateToInt(place.y));
    return true;
}

void Window::Measure() {
    const WindowHistory::Clock::time_point now = WindowHistory::Clock::now();
    history.Report(ReportState(), now);
    // The fit takes effect at once.
    if (KeepOnDisplay()) history.Report(ReportState(), now);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer->Handle(), &width, &height);
    size = glm::max(Vec2{width, height}, 1.0f);
    density = fixedDpi ? Vec2{*fixedDpi} : MonitorDensity(renderer->Window());
}

WindowPlacement Window::SettledPlacement() {
    // A quit may come while the window system's reports wait to be read, or between the new size and the new state.
    for (;;) {
        SDL_PumpEvents();
        Measure();
        if (!history.IsSettling()) return history.Placement();
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
}

}  // namespace gp
