#include <benchmark/benchmark.h>
#include <map>

#include "core/preference_keys.h"
#include "platform/desktop/renderer.h"
#include "platform/ui/stage.h"
#include "playtest/harness.h"

namespace gp {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// The busiest location in play, and a window without a display to draw it in.
struct Level {
    Level() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        video.emplace(SDL_INIT_VIDEO);
        renderer.emplace("", kWidth, kHeight, SDL_WINDOW_HIDDEN);
        for (const std::string_view mark : {keys::kZoomInfoWasShown, keys::kHintInfoPanelShown, keys::kFirstTutorial}) {
            game.options.prefs[std::string(mark)] = 1;
        }
        game.Start();
        game.RunFrames();
        game.Goto("Harbour");
        game.Wait(1);
        for (int taps = 0; taps < 200 && game.IsShown("PresceneScriptCanvas"); ++taps) game.Tap(Vec2{100});
        game.Wait(1);
        GetStage().Draw(list);
    }

    /// Drawing runs behind; reading a pixel back waits for it.
    void Finish() {
        constexpr SDL_Rect kCorner{0, 0, 1, 1};
        Uint32 pixel;
        SDL_RenderReadPixels(renderer->Handle(), &kCorner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
    }

    std::optional<SdlSubsystem> video;
    std::optional<Renderer> renderer;
    Harness game;
    DrawList list;
};

/// From the world to the pixels.
void DrawLevel(benchmark::State& state) {
    Level level;
    const auto draw = [&] {
        GetStage().Draw(level.list);
        level.renderer->Upload(level.list, [](const DrawBatch&) { return true; });
        level.renderer->Draw(level.list, kHeight);
        level.Finish();
    };
    draw();
    for ([[maybe_unused]] auto frame : state) draw();
    state.counters["quads"] = static_cast<double>(level.list.Vertices().size() / 4);
}

struct BareCall {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> triangles;
};

/// In the game's own texel format, and unblended when opaque, so that neither counts in the game's favour.
SdlPtr<SDL_Texture> BareTexture(SDL_Renderer* renderer, const Texture& source) {
    const MipChain chain = DecodeForUpload(source.PixelSource(), false);
    const Bitmap& bitmap = chain.levels.at(0);
    SdlPtr<SDL_Texture> texture{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height)};
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.rgba.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture.get(), chain.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

std::vector<SDL_Vertex> BareTriangles(std::span<const Vertex> quads) {
    std::vector<SDL_Vertex> triangles;
    for (; !quads.empty(); quads = quads.subspan(4)) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, color, uv] = quads[corner];
            triangles.push_back({{position.x, kHeight - position.y},
                                 {color.r, color.g, color.b, color.a},
                                 {Clamp(uv.x, 0, 1), Clamp(1 - uv.y, 0, 1)}});
        }
    }
    return triangles;
}

/// The same triangles, worked out beforehand and sent straight to SDL.
void DrawBare(benchmark::State& state) {
    Level level;
    SDL_Renderer* renderer = level.renderer->Handle();
    std::map<const Texture*, SdlPtr<SDL_Texture>> textures;
    std::vector<BareCall> calls;
    for (const DrawBatch& batch : level.list.Batches()) {
        SdlPtr<SDL_Texture>& texture = textures[batch.texture];
        if (batch.texture && !texture) texture = BareTexture(renderer, *batch.texture);
        calls.push_back({texture.get(), BareTriangles(QuadsOf(level.list, batch))});
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const auto draw = [&] {
        SDL_RenderClear(renderer);
        for (const auto& [texture, triangles] : calls) {
            SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
        }
        level.Finish();
    };
    draw();
    for ([[maybe_unused]] auto frame : state) draw();
}

// A software renderer works on threads of its own, so the processor time is that of the whole process.
BENCHMARK(DrawLevel)->Name("Draw/Level")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawBare)->Name("Draw/Bare")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gp
