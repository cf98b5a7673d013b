// Lists of objects, by their own names or by their pictures'.

#include "core/help_functions.h"
#include "platform/base/lists.h"
#include "platform/ui/image.h"

namespace gp {
namespace {

using Names = HelpFunctions::Names;
/// An object's own name, or its picture's.
using NameOf = std::optional<std::string> (*)(const SceneObject&);

// Gives Name() the signature of GetImageName, so that the helpers below can take either one as a
// NameOf.
std::optional<std::string> ObjectName(const SceneObject& object) {
    return object.Name();
}

// Objects for which nameOf has nothing are left out, so the result can be shorter than the input
// and its indexes need not match. The references must not be null, since each is dereferenced.
Names NamesIn(const Objects& objects, NameOf nameOf) {
    Names names;
    for (const Ref<SceneObject>& object : objects) {
        if (auto name = nameOf(*object)) names.push_back(std::move(*name));
    }
    return names;
}

// Each name is looked up in the growing list, so repeats within `more` are dropped too: {a} with
// {b, b, a} becomes {a, b}.
void AddUnique(Names& names, const Names& more) {
    for (const std::string& name : more) {
        if (!Holds(names, name)) names.push_back(name);
    }
}

// Appends to both lists without clearing them, so the caller decides what they start with. An
// object without a name, such as one with no picture in a split by pictures, goes into neither.
void SplitBy(NameOf nameOf, const Names& names, const Objects& all, Objects& played, Objects& notPlayed) {
    for (const Ref<SceneObject>& object : all) {
        if (const auto name = nameOf(*object)) (Holds(names, *name) ? played : notPlayed).push_back(object);
    }
}

Objects Named(const Objects& objects, NameOf nameOf, std::string_view name) {
    Objects found = objects;
    // An empty optional differs from every string, so an object without a picture is dropped even
    // when the name sought is "".
    std::erase_if(found, [&](const Ref<SceneObject>& object) { return nameOf(*object) != name; });
    return found;
}

}  // namespace

std::optional<std::string> HelpFunctions::GetImageName(const SceneObject& object) {
    const Ref<Image> image = object.Get<Image>();
    // Both a missing Image and an Image without a sprite count as having no name.
    return image && image->sprite ? std::optional{image->sprite.Name()} : std::nullopt;
}

void HelpFunctions::AddUniqueObjectNamesToList(Names& names, const Objects& objects) {
    AddUnique(names, GetElementsNames(objects));
}

void HelpFunctions::AddUniqueObjectImageNamesToList(Names& names, const Objects& objects) {
    AddUnique(names, GetElementsImageNames(objects));
}

void HelpFunctions::SplitItemsObjsByNames(const Names& names, const Objects& all, Objects& played, Objects& notPlayed) {
    SplitBy(ObjectName, names, all, played, notPlayed);
}

void HelpFunctions::SplitItemsObjsByImageNames(const Names& names, const Objects& all, Objects& played,
                                               Objects& notPlayed) {
    SplitBy(GetImageName, names, all, played, notPlayed);
}

// toRemove is a copy, so passing the same list twice empties it instead of searching a list that
// is being changed. The references are compared, not the names: another object of the same name
// stays.
void HelpFunctions::RemoveListFromList(Objects& base, Objects toRemove) {
    std::erase_if(base, [&](const Ref<SceneObject>& object) { return Holds(toRemove, object); });
}

Objects HelpFunctions::GetElementsWithName(const Objects& list, std::string_view name) {
    return Named(list, ObjectName, name);
}

Objects HelpFunctions::GetElementsWithImageName(const Objects& list, std::string_view pictureName) {
    return Named(list, GetImageName, pictureName);
}

Names HelpFunctions::GetElementsNames(const Objects& list) {
    return NamesIn(list, ObjectName);
}

Names HelpFunctions::GetElementsImageNames(const Objects& list) {
    return NamesIn(list, GetImageName);
}

}  // namespace gp
