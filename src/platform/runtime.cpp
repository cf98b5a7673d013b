#include "platform/runtime.h"

#include "platform/base/random.h"
#include "platform/graphics/display.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/text_engine.h"
#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/ui/pointer.h"
#include "platform/ui/stage.h"
#include "platform/ui/tweens.h"
#include "platform/world/scenes.h"
#include "platform/world/world.h"

namespace gp {

struct Runtime::Parts {
    Platform platform;
    Clock clock{};
    Random random{platform.seed};
    Preferences preferences{platform.preferences};
    Resources resources{platform.files, platform.decodeImage};
    Input input{platform.touchFirst};
    World world{clock};
    Scenes scenes{};
    Stage stage{};
    Pointer pointer{};
    Tweens tweens{};

    DrawList drawing{};
    DrawList shown{};
    Vec2 shownSize{0};
    Vec2 fittedSize{0};
    double lastAutosave = 0;
};

namespace {

constexpr double kAutosaveInterval = 3;

Runtime* currentRuntime = nullptr;
Runtime::Parts* current = nullptr;

}  // namespace

Runtime::Runtime(const Platform& platform) : parts(new Parts{platform}) {
    if (current) throw std::logic_error("another runtime is still running");
    currentRuntime = this;
    current = parts.get();
}

Runtime::~Runtime() {
    parts->scenes.HoldLoads();
    parts->world.Quit();
    parts->preferences.Save();
    parts.reset();
    currentRuntime = nullptr;
    current = nullptr;
}

void Runtime::Frame(float deltaTime) {
    World& world = parts->world;
    parts->clock.Advance(deltaTime);
    if (std::exchange(parts->fittedSize, ScreenSize()) != ScreenSize()) parts->stage.FitCanvases();
    parts->scenes.BeginFrame();
    Guarded([] { GetServices().Poll(); });

    parts->input.BeginFrame(DeltaTime(), ScreenSize());
    parts->pointer.Dispatch();
    world.RunStartSteps();
    world.RunUpdates();
    world.Tasks().RunDue();
    parts->tweens.Advance(DeltaTime());
    // What this frame has shown so far must not be drawn before its start step has set it up.
    world.RunStartSteps();
    world.RunAnimations();
    world.RunLateUpdates();
    world.Tasks().RunEndOfFrame();
    world.DestroyDoomed();
    parts->scenes.EndFrame();
    // While two scenes are in memory, only what the new one cannot open without is added.
    if (!parts->scenes.IsChanging()) parts->resources.PrepareLargePictures(GetDisplay());

    if (parts->clock.now - parts->lastAutosave >= kAutosaveInterval) {
        parts->lastAutosave = parts->clock.now;
        parts->preferences.Save();
    }
}

void Runtime::Draw(bool force) {
    parts->scenes.HoldLoads();
    parts->stage.Draw(parts->drawing);
    parts->scenes.EndFrame();
    if (!force && parts->drawing == parts->shown && parts->shownSize == ScreenSize()) return;
    GetDisplay().Present(parts->drawing);
    std::swap(parts->drawing, parts->shown);
    parts->shownSize = ScreenSize();
}

void Runtime::FocusChanged(bool focused) {
    parts->scenes.HoldLoads();
    parts->world.NotifyFocus(focused);
    parts->scenes.EndFrame();
    if (!focused) parts->preferences.Save();
}

bool Runtime::IsDebugBuild() const {
    return parts->platform.debugBuild;
}

Runtime& GetRuntime() {
    return *currentRuntime;
}
AudioDevice& GetAudioDevice() {
    return current->platform.audio;
}
const Clock& GetClock() {
    return current->clock;
}
Display& GetDisplay() {
    return current->platform.display;
}
Input& GetInput() {
    return current->input;
}
Pointer& GetPointer() {
    return current->pointer;
}
Random& GetRandom() {
    return current->random;
}
Resources& GetResources() {
    return current->resources;
}
Scenes& GetScenes() {
    return current->scenes;
}
Services& GetServices() {
    return current->platform.services;
}
Stage& GetStage() {
    return current->stage;
}
TextEngine& GetTextEngine() {
    return current->platform.text;
}
Tweens& GetTweens() {
    return current->tweens;
}
World& GetWorld() {
    return current->world;
}
Preferences& Prefs() {
    return current->preferences;
}

}  // namespace gp
