#include "core/help_functions.h"
#include "platform/base/strings.h"
#include "platform/resources/resources.h"

namespace gp {
namespace {

std::string ResourcePath(std::string_view path) {
    return ReplaceAll(ReplaceAll(ReplaceAll(path, ".xml", ""), ".jpg", ""), ".png", "");
}

}  // namespace

bool HelpFunctions::CheckForExist(std::string_view path) {
    if (!GetResources().Exists(ResourcePath(path))) return false;
    GetResources().ReleaseUnused();
    return true;
}

template <>
TextAsset HelpFunctions::LoadAsset<TextAsset>(std::string_view path) {
    return GetResources().LoadText(ResourcePath(path));
}

template <>
Sprite HelpFunctions::LoadAsset<Sprite>(std::string_view path) {
    return GetResources().LoadSprite(ResourcePath(path));
}

template <>
Clip HelpFunctions::LoadAsset<Clip>(std::string_view path) {
    return GetResources().LoadClip(ResourcePath(path));
}

}  // namespace gp
