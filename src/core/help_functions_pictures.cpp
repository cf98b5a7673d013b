// Pictures, their files in the data folder, and the play area.

#include <fmt/core.h>

#include <system_error>

#include "core/gui_parameters.h"
#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "platform/base/strings.h"
#include "platform/graphics/display.h"
#include "platform/services/services.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"

namespace gp {
namespace {

/// The play area, in shares of the screen.
constexpr float kNearEdge = 0.02f;
constexpr float kFarEdge = 0.98f;

// The slashes are turned into backslashes for the message alone; the path used for the file is not
// changed.
void ReportFileFailure(std::string_view what, std::string_view path, const std::exception& error) {
    VrekUtils::VrekDebugWarning(fmt::format("{}{}", what, ReplaceAll(path, "/", "\\")));
    VrekUtils::VrekDebugError(fmt::format("Error: {}", error.what()));
}

}  // namespace

float HelpFunctions::GetImageAspectRatio(const Image& image) {
    const std::shared_ptr<Texture>& texture = image.sprite.texture;
    // The casts come before the division, so 150 by 100 gives 1.5 and not 1. An image without a
    // texture counts as square.
    return texture ? static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()) : 1;
}

// The native size is set first so that the factor applies to it. Without useNativeSize the factor
// applies to the present ExtraSize, so calls add up: two calls with 2 make it four times as large.
void HelpFunctions::ResizeComponentByAspect(SceneObject& object, float factor, bool useNativeSize) {
    if (const Ref<Image> image = object.Get<Image>(); image && useNativeSize) image->SetNativeSize();
    object.Rect().ExtraSize(object.Rect().ExtraSize() * factor);
}

// Sets ExtraSize outright, so repeating a call changes nothing: 100 by 50 with factor 2 gives 200
// by 100 each time.
void HelpFunctions::ResizeComponentByAspect(SceneObject& object, float sizeX, float sizeY, float factor) {
    object.Rect().ExtraSize(Vec2{sizeX, sizeY} * factor);
}

// A system_error ends in the log, and the caller gets no sign of it; other exceptions pass
// through.
void HelpFunctions::SaveImageToLocalStorage(const std::string& path, std::string_view bytes) {
    try {
        GetServices().data->Write(path, bytes);
    } catch (const std::system_error& error) {
        ReportFileFailure("Failed To Save Data to: ", path, error);
    }
}

std::optional<std::string> HelpFunctions::LoadImageFromPath(const std::string& path) {
    try {
        return GetServices().data->Read(path);
    } catch (const std::system_error& error) {
        ReportFileFailure("Failed To Load Data from: ", path, error);
        // Nothing means that the read failed; an empty file that was read gives an empty string
        // instead.
        return {};
    }
}

bool HelpFunctions::IsPlayArea(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 share = camera ? camera->ScreenToViewport(point) : point / ScreenSize();
    // minZoom sets the lower limit of y in place of kNearEdge: with 0.85, y has to be above 0.15.
    // GUIParameters::Instance must exist by now.
    const bool aboveBar = share.y + GUIParameters::Instance->minZoom > 1;
    return share.x > kNearEdge && share.x < kFarEdge && aboveBar && share.y < kFarEdge;
}

}  // namespace gp
