/*
 * Compares two ways to animate many images, by tweens and by one coroutine for each image.
 * RunImages builds the same canvas for both and times whole frames, so the results differ by the
 * cost of the mechanism.
 */
#include <benchmark/benchmark.h>

#include "platform/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/tweens.h"
#include "platform/world/world.h"
#include "playtest/harness.h"

namespace gp {
namespace {

constexpr Vec2 kGoal{1000, 600};
constexpr float kSeconds = 2;

/// Times whole frames, without drawing, of a canvas of images that `animate` has set moving and fading.
void RunImages(benchmark::State& state, void (*animate)(Image&)) {
    Harness game;
    game.options.scenes = {"Images"};
    game.options.files["Scenes/Images.xml"] = R"(<scene><object name="Canvas"><Canvas/></object></scene>)";
    game.Start();
    for (int index = 0; index < state.range(0); ++index) {
        const Ref<SceneObject> object = GetWorld().Create("Image", FindObject("Canvas"));
        object->Rect().Size({16, 16});
        // Rows of a hundred: image 250 starts at 50, 2.
        object->Rect().Position(Vec2{index % 100, index / 100});
        const Ref<Image> image = object->Add<Image>();
        image->tapTarget = false;
        animate(*image);
    }
    // Frames run beforehand keep the work of the first ones out of the timing.
    game.RunFrames(2);
    for ([[maybe_unused]] auto iteration : state) GetRuntime().Frame(Harness::kFrameTime);
}

// The image is taken by value, since the coroutine outlives the call that starts it and needs its
// own reference.
Task MoveAndFade(Ref<Image> image) {
    const Vec2 start = image->Rect().Position();
    // The remainder is carried into the next lap: 2.01 s becomes 0.01 s, not 0, so laps keep their
    // length.
    for (float elapsed = 0;; elapsed = std::fmod(elapsed + DeltaTime(), kSeconds)) {
        image->Rect().Position(Lerp(start, kGoal, elapsed / kSeconds));
        image->color.a = 1 - elapsed / kSeconds;
        co_await NextFrame();
    }
}

void ByTweens(benchmark::State& state) {
    RunImages(state, [](Image& image) {
        GetTweens().Move(image.Object(), kGoal, kSeconds).Loops(Tween::kEndless);
        GetTweens().Fade(image, 0, kSeconds).Loops(Tween::kEndless);
    });
}

void ByTasks(benchmark::State& state) {
    RunImages(state, [](Image& image) { image.StartTask(MoveAndFade(image)); });
}

BENCHMARK(ByTweens)->Name("Tweens")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ByTasks)->Name("Tasks")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gp
