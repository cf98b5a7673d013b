/*
 * Decides whether a tap hits a picture by looking for opaque texels around the tapped point. The
 * point is turned into a corner-based position, mapped through the sprite's borders to a texel,
 * and widened by a reach that depends on the screen's density. OnStart asks for the alpha data
 * early so that it can be ready by the first tap.
 */
#include "rules/raycast_mask.h"

#include <fmt/core.h>

#include "core/gui_parameters.h"
#include "core/vrek_utils.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/world/schema.h"
#include "rules/game_logic_puzzle.h"

namespace gp {
namespace {

/// A finger covers about a fifth of an inch on each side of its tap.
constexpr float kReachesPerInch = 5;

/// Along one axis of a picture that is `length` units and `texels` long, and whose borders do not stretch.
float TexelAt(float at, float length, float texels, float startBorder, float endBorder, float unitsPerTexel) {
    const float start = startBorder * unitsPerTexel;
    const float end = endBorder * unitsPerTexel;
    if (start > 0 && at < start) return at / unitsPerTexel;
    if (end > 0 && at > length - end) return texels - (length - at) / unitsPerTexel;
    // The middle stretches to fill what the borders leave. With a length of 200, 100 texels,
    // borders of 20 and one unit a texel, 10 maps to 10, 190 to 90, and 100 to 20 + 80 / 160 * 60
    // = 50.
    return startBorder + (at - start) / (length - start - end) * (texels - startBorder - endBorder);
}

Vec2 TexelAt(Vec2 point, const Image& image) {
    const Vec2 size = image.Rect().Size();
    const Vec2 texels = image.sprite.Size();
    const Vec4 border = image.border;
    // The sprite may be one region of a larger texture, so its corner is added to get texture
    // coordinates.
    return image.sprite.region.min + Vec2{TexelAt(point.x, size.x, texels.x, border.x, border.z, image.borderScale),
                                          TexelAt(point.y, size.y, texels.y, border.y, border.w, image.borderScale)};
}

/// How far from the tap, in texels, an opaque texel still counts.
float Reach() {
    // Jigsaw pieces lie edge to edge, and a wide reach would catch taps meant for a neighbour.
    if (GameLogicPuzzle::Instance) return 1;
    const Ref<SceneObject> panel = FindObject("LevelPanel");
    const Ref<CanvasScaler> scaler = panel ? panel->GetInParents<CanvasScaler>() : nullptr;
    // Dividing by the canvas scale turns screen pixels into layout units: 320 dpi at a scale of 2
    // gives 32.
    return std::trunc(GUIParameters::Instance->dpi / (kReachesPerInch * (scaler ? scaler->ScaleFactor() : 1)));
}

}  // namespace

REGISTER_COMPONENT(RaycastMask);

void RaycastMask::Describe(Schema<RaycastMask>& schema) {
    schema.Field("alphaThreshhold", &RaycastMask::alphaThreshhold);
}

void RaycastMask::OnStart() {
    const Ref<Image> image = Get<Image>();
    if (alphaThreshhold != 0 && image && image->sprite) GetResources().ReadAlphaAhead(*image->sprite.texture);
}

bool RaycastMask::IsRaycastLocationValid(Vec2 point, bool isLocal) {
    if (alphaThreshhold == 0) return true;
    const Ref<Image> image = Get<Image>();
    if (!image || !image->sprite) return false;

    if (!isLocal) point = Rect().ToCorner(point);
    Texture& texture = *image->sprite.texture;
    const Vec2 lastTexel{texture.Width() - 1, texture.Height() - 1};
    // A point on the far edge maps one past the last texel, so the result is clamped into the
    // texture.
    const Vec2 texel = glm::clamp(glm::floor(TexelAt(point, *image)), Vec2{0}, lastTexel);
    const float reach = Reach();
    // Tests a square block around the texel. An empty result means that the alpha could not be
    // read, which differs from finding nothing opaque.
    const std::optional<bool> opaque =
        texture.HasAlphaAbove(TruncateToInt(texel.x - reach), TruncateToInt(texel.y - reach),
                              TruncateToInt(texel.x + reach), TruncateToInt(texel.y + reach), alphaThreshhold);
    if (opaque) return *opaque;

    VrekUtils::VrekDebugError(
        fmt::format("KESTRUNE RaycastMask: Texture {} is not readable with exeption: its pixels cannot be decoded",
                    texture.Name()));
    // The mask takes itself off after the failure, so the error is not logged for each later tap;
    // the current tap is refused.
    Remove();
    return false;
}

}  // namespace gp
