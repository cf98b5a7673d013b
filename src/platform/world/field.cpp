/*
 * Turns the text of scene file attributes into typed values, object references and bound event
 * handlers. Each ReadField overload parses or looks up first and throws FieldError when the text
 * does not fit. References go through the builder's Resolve(), which searches the objects already
 * made, and handler texts go on to the component type's binder. List fields read word by word, so
 * there an error is reported on the spot and costs one entry, while elsewhere it travels up to the
 * caller.
 */
#include "platform/world/field.h"

#include <fmt/format.h>

#include "platform/base/strings.h"
#include "platform/resources/resources.h"
#include "platform/world/component_type.h"
#include "platform/world/object_builder.h"
#include "platform/world/plan_reader.h"

namespace gp {
namespace {

template <class T>
T Required(std::optional<T> value, const FieldText& source, std::string_view what) {
    if (!value) throw FieldError(fmt::format("\"{}\" is not {}", source.text, what));
    return *value;
}

/// An empty path means none; any other must lead to something.
template <class Resource>
Resource Found(Resource resource, const FieldText& source, std::string_view what) {
    if (!resource && !source.text.empty()) throw FieldError(fmt::format("no {} \"{}\"", what, source.text));
    return resource;
}

template <class Vector>
Vector ReadVector(const FieldText& source) {
    // One word fills every component, so "2" read as a Vec2 gives (2, 2), while "2 3" gives (2,
    // 3). Any other count is an error.
    const std::vector<std::string> words = SplitWords(source.text);
    if (words.size() != 1 && std::ssize(words) != Vector::length()) {
        throw FieldError(fmt::format("\"{}\" is not {} numbers", source.text, Vector::length()));
    }
    Vector vector{0};
    for (int index = 0; index < Vector::length(); ++index) {
        // Writes to the local vector, so a bad number in the middle throws before the caller's
        // field has changed. The error quotes just the bad word.
        ReadField(source.With(words[words.size() == 1 ? 0 : index]), vector[index]);
    }
    return vector;
}

Component* ComponentCalled(const SceneObject& object, std::string_view typeName) {
    for (const auto& component : object.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        // IsA() also accepts a base class name, and the first match in the object's component
        // order wins. Unregistered components have no type entry and are passed over.
        if (type && type->IsA(typeName)) return component.get();
    }
    return nullptr;
}

/// The component that "Object:Component", or a bare "Component" at or above the source's object, stands for.
Component& HandlerOwner(const FieldText& source, const std::string& address) {
    const std::size_t colon = address.find(':');
    // Without a colon, npos + 1 wraps round to 0 and the whole address is the type name.
    const std::string typeName = address.substr(colon + 1);
    Ref<SceneObject> object = colon == address.npos ? source.object : source.With(address.substr(0, colon)).Target();
    // A bare name climbs from parent to parent until a component matches. With an object given,
    // only that object is tried, as the step then yields null.
    for (; object; object = colon == address.npos ? object->Parent() : nullptr) {
        if (Component* component = ComponentCalled(*object, typeName)) return *component;
    }
    throw FieldError("no component \"" + address + "\"");
}

BoundHandler Bind(const FieldText& source, std::string_view text, const std::type_info& eventValue) {
    std::optional<FieldText> argument;
    // For "Door.Open(3)", open is 9 and the size 12, so the argument is the 12 - 9 - 2 = 1
    // character from position 10, "3", and the text shrinks to "Door.Open". Empty brackets give an
    // empty argument, which is not the same as none.
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        argument.emplace(source.With(std::string(text.substr(open + 1, text.size() - open - 2))));
        text = text.substr(0, open);
    }
    // Searched only after the argument is cut off, so the dot in "Fade(0.5)" does not count. The
    // last dot is taken because the object path may hold dots of its own, as in
    // "../Door:Lock.Open".
    const std::size_t dot = text.rfind('.');
    Component& owner = HandlerOwner(source, std::string(text.substr(0, dot)));
    // Of() cannot be null here, since HandlerOwner() returns only components whose type is
    // registered.
    const ComponentType::HandlerBinder* bind = ComponentType::Of(owner)->FindHandler(text.substr(dot + 1));
    if (!bind) throw FieldError(fmt::format("no handler \"{}\"", text));
    return (*bind)(owner, argument ? &*argument : nullptr, eventValue);
}

}  // namespace

Ref<SceneObject> FieldText::Target() const {
    return text.empty() ? nullptr : &builder.Resolve(object, text);
}

void FieldText::ForEachWord(const std::function<void(const FieldText&)>& read) const {
    for (std::string& word : SplitWords(text)) {
        // The catch sits inside the loop, so the words after a bad one are still read.
        try {
            read(With(std::move(word)));
        } catch (const FieldError& error) {
            origin.Report(error.what());
        }
    }
}

Objects FieldText::Targets() const {
    const std::size_t star = text.find("/*");
    if (star == text.npos) return {Target()};
    Objects children = builder.Resolve(object, text.substr(0, star)).Children();
    if (const std::size_t colon = text.find(':', star); colon != text.npos) {
        std::erase_if(children,
                      [&](const Ref<SceneObject>& child) { return !ComponentCalled(*child, text.substr(colon + 1)); });
    }
    return children;
}

std::vector<BoundHandler> FieldText::Handlers(const std::type_info& eventValue) const {
    std::vector<BoundHandler> handlers;
    for (const std::string& part : Split(text, ';')) {
        // Blank parts are skipped, so a trailing semicolon does no harm. One part that fails to
        // bind throws and discards the handlers collected so far.
        if (!Trim(part).empty()) handlers.push_back(Bind(*this, Trim(part), eventValue));
    }
    return handlers;
}

int FieldText::Choice(const std::vector<std::string_view>& names) const {
    const auto chosen = std::ranges::find(names, text);
    if (chosen == names.end()) throw FieldError(fmt::format("\"{}\" is not one of {}", text, fmt::join(names, ", ")));
    return static_cast<int>(chosen - names.begin());
}

void ReadField(const FieldText& source, bool& field) {
    // Only the exact words "false" and "true" pass; their positions are 0 and 1.
    field = source.Choice({"false", "true"}) == 1;
}

void ReadField(const FieldText& source, int& field) {
    field = Required(ParseInt(source.text), source, "a whole number");
}

void ReadField(const FieldText& source, float& field) {
    field = Required(ParseFloat(source.text), source, "a number");
}

void ReadField(const FieldText& source, std::string& field) {
    field = source.text;
}

void ReadField(const FieldText& source, Vec2& field) {
    field = ReadVector<Vec2>(source);
}

void ReadField(const FieldText& source, Vec4& field) {
    field = ReadVector<Vec4>(source);
}

void ReadField(const FieldText& source, Color& field) {
    // Four words are read as the channels r, g, b and a; any other count is left to ParseColor().
    if (SplitWords(source.text).size() == 4) {
        const Vec4 channels = ReadVector<Vec4>(source);
        field = {channels.r, channels.g, channels.b, channels.a};
    } else {
        field = Required(ParseColor(source.text), source, "a colour");
    }
}

void ReadField(const FieldText& source, Sprite& field) {
    field = Found(GetResources().LoadSprite(source.text), source, "picture");
    // Recorded with the builder, so that whoever runs it can find the textures that the fields
    // named.
    if (field) source.builder.textures.push_back(field.texture);
}

void ReadField(const FieldText& source, std::shared_ptr<Texture>& field) {
    Sprite sprite;
    // Reading through a Sprite also records the texture with the builder.
    ReadField(source, sprite);
    field = sprite.texture;
}

void ReadField(const FieldText& source, Clip& field) {
    field = Found(GetResources().LoadClip(source.text), source, "sound");
}

void ReadField(const FieldText& source, Template& field) {
    std::optional<ObjectPlan> plan = Found(PlanReader().Read(source.text), source, "template");
    field = plan ? std::make_shared<ObjectPlan>(std::move(*plan)) : nullptr;
}

void ReadField(const FieldText& source, Ref<SceneObject>& field) {
    field = source.Target();
}

void ReadField(const FieldText& source, Objects& field) {
    field.clear();
    source.ForEachWord([&](const FieldText& word) { std::ranges::move(word.Targets(), std::back_inserter(field)); });
}

void ReadField(const FieldText& source, Event<>& field) {
    // Handlers() binds the entire list before the first Subscribe(), so a bad entry leaves the
    // event as it was. typeid(void) tells the binders that there is no event value, which is why
    // the call passes null.
    for (const BoundHandler& handler : source.Handlers(typeid(void))) {
        field.Subscribe(*handler.owner, [call = handler.call] { call(nullptr); });
    }
}

}  // namespace gp
