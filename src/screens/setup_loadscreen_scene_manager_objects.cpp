// The objects of a script: their kinds, pictures and captions.

#include "core/help_functions.h"
#include "core/xml_assets.h"
#include "platform/base/strings.h"
#include "scene/animated_item_controller.h"
#include "screens/setup_loadscreen_scene_manager.h"
#include "screens/story_attributes.h"
#include "screens/story_object_look.h"

namespace gp {
namespace {

// Compares the file name alone, so these pictures get the name template from whatever folder they
// come.
bool IsNamePicture(const std::string& path) {
    const std::string name = FileStem(path);
    return name == "name-en_lcl" || name == "title_lcl" || name == "text_startscript_en_lcl";
}

/// Gives the object the frames of an animation folder, if that has a frame file.
void ReadFrames(const std::string& folder, AnimatedItemController& item) {
    // The frame file bears its folder's name: "Images/fx/fire" is read from "Images/fx/fire/fire".
    const std::string name = Split(folder, '/').back();
    const std::optional<XmlDocument> file = LoadXml(folder + "/" + name);
    if (!file) return;

    std::vector<Sprite>& sprites = item.animationSpritesList;
    std::vector<int>& delays = item.frameDelayList;
    for (const XmlElement* frame : file->All("Frame")) {
        if (const std::optional<std::string> picture = frame->Attribute("FrameName")) {
            sprites.push_back(HelpFunctions::LoadAsset<Sprite>(folder + "/" + *picture));
        }
        if (const std::optional<int> delay = StoryInteger(*frame, "FrameDelay")) delays.push_back(*delay);
    }
    // A frame file without pictures is an error, whereas a missing file returns early and leaves
    // the object with an empty sprite.
    if (sprites.empty()) throw StoryError(folder + " has no frames");
    item.Object().Name(name);
    // Replaces the script position that CreateNewImageAndText stored just before it called Dress.
    item.objectIndex = 0;
}

}  // namespace

Objects SetupLoadscreenSceneManager::BuildObjects(const XmlDocument& script) {
    // The list outlives a single script, so entries whose object has since been destroyed are
    // dropped before new ones join.
    std::erase_if(placedObjects, [](const PlacedObject& placed) { return !placed.object; });
    Objects built;
    int index = 0;
    for (const XmlElement* element : script.All("object")) {
        // The try is inside the loop: an element that fails is logged and left out, and the rest
        // are still built.
        try {
            if (const std::optional<Kind> type = KindOf(*element)) {
                built.push_back(CreateNewImageAndText(*element, *type, index));
            }
        } catch (const StoryError& error) {
            LogFailure(*element, error.what());
        }
        // Counts elements of no known kind and failed ones too, so an index is the element's
        // position in the script, not in the returned list.
        ++index;
    }
    return built;
}

// The order settles mixed elements: an image outranks an animation, and text beside an animation
// without an image makes a plain caption.
std::optional<SetupLoadscreenSceneManager::Kind> SetupLoadscreenSceneManager::KindOf(const XmlElement& element) {
    if (element.Has("image")) return element.Has("text") ? Kind::PictureWithCaption : Kind::Picture;
    if (element.Has("text")) return Kind::Caption;
    if (element.Has("animation")) return Kind::Animation;
    return std::nullopt;
}

Ref<SceneObject> SetupLoadscreenSceneManager::CreateNewImageAndText(const XmlElement& currentXmlNode, Kind type,
                                                                    int index) {
    // Built before the template is instantiated, so a malformed number throws while there is no
    // object to remove yet.
    StoryLayout layout(currentXmlNode);
    // Overrides the kind found by KindOf; a name picture that also has text is therefore shown
    // without a caption.
    if (IsNamePicture(PicturePath(currentXmlNode))) type = Kind::NamePicture;
    const Ref<SceneObject> object = Instantiate(TemplateFor(type), Object());
    if (!object) throw StoryError("there is no template for this kind of object");

    const Ref<AnimatedItemController> item = object->Get<AnimatedItemController>();
    try {
        if (!item) throw StoryError("the template has no keypoint animation");
        item->xmlNode = currentXmlNode;
        item->objectIndex = index;
        Dress(*object, currentXmlNode, type, layout);
    } catch (const StoryError&) {
        // The new object already hangs below this one, so it has to be destroyed before the error
        // reaches BuildObjects, or a half-dressed object would stay on the screen.
        object->Destroy();
        throw;
    }
    // Runs once Dress has filled in the kind flags and the frames, which also decide whether a
    // loop is started.
    item->Initialize();
    if (!item->animationSpritesList.empty()) item->LoopFrames();

    // Placing follows Dress because ShowPicture gives the picture its native size, and that size
    // counts when the script gives none.
    layout.Place(object->Rect(), Rect().Size());
    // Must follow Place, which sets the offsets to zero and would wipe out the inset.
    if (type == Kind::Caption) layout.InsetCaption(object->Rect());
    // The layout is stored after Place, so the copy holds the object's own size for
    // FitPlacedObjects to use when the screen changes.
    placedObjects.push_back({object, layout});
    return object;
}

void SetupLoadscreenSceneManager::Dress(SceneObject& object, const XmlElement& element, Kind type,
                                        const StoryLayout& layout) const {
    const StoryObjectLook look(element);
    AnimatedItemController& item = *object.Get<AnimatedItemController>();
    item.isText = type == Kind::Caption;
    item.isImageWithText = type == Kind::PictureWithCaption;
    // True for name pictures and animations as well as for plain pictures.
    item.isImage = !item.isText && !item.isImageWithText;

    const std::string path = PicturePath(element);
    if (type == Kind::Caption) {
        // The caption's key doubles as the object's name and is what the text is looked up by.
        object.Name(CaptionKey(element));
        look.ShowCaption(object, object.Name());
    } else if (type == Kind::Animation) {
        ReadFrames(path, item);
        look.ShowPicture(object, item.animationSpritesList.empty() ? Sprite{} : item.animationSpritesList.front());
    } else {
        object.Name(FileStem(path));
        look.ShowPicture(object, HelpFunctions::LoadAsset<Sprite>(path));
    }
    // The picture itself was shown by the last branch above; only the caption on the template's
    // text object remains.
    if (type == Kind::PictureWithCaption) {
        if (!item.text) throw StoryError("the template has no caption");
        look.ShowCaption(*item.text, CaptionKey(element));
        layout.InsetCaption(item.text->Rect());
    }
}

const Template& SetupLoadscreenSceneManager::TemplateFor(Kind type) const {
    if (type == Kind::Caption) return textPrefab;
    if (type == Kind::PictureWithCaption) return imageWithTextPrefab;
    // Animations share the plain picture's template.
    return type == Kind::NamePicture ? nameImagePrefab : imagePrefab;
}

std::string SetupLoadscreenSceneManager::PicturePath(const XmlElement& element) const {
    std::optional<std::string> value = element.Attribute("image");
    if (!value) {
        const std::optional<std::string> animation = element.Attribute("animation");
        // The prefix is stripped and put back once, so "fx/fire" and "Images/fx/fire" both give
        // "Images/fx/fire".
        return animation ? "Images/" + ReplaceAll(*animation, "Images/", "") : "";
    }
    // A "#" marks a script variable: "#hero" is replaced by the value of "hero" before any path is
    // tried.
    if (Contains(*value, "#")) value = GetScriptVar(ReplaceAll(*value, "#", ""));
    // The general folder comes before the level's own, and folderName already ends in a slash. If
    // neither file exists, the value is returned as written.
    for (const std::string& path : {"Images/" + *value, "Images/" + folderName + *value}) {
        if (HelpFunctions::CheckForExist(path)) return path;
    }
    return *value;
}

std::string SetupLoadscreenSceneManager::CaptionKey(const XmlElement& element) const {
    const std::string value = element.AttributeOr("text");
    // A variable's value is used whole, while a literal text is reduced to its file stem.
    return Contains(value, "#") ? GetScriptVar(ReplaceAll(value, "#", "")) : FileStem(value);
}

}  // namespace gp
