#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/color.h"
#include "platform/graphics/sprite.h"
#include "platform/world/event.h"
#include "platform/world/template.h"

namespace gp {

class ObjectBuilder;
struct Origin;

/// Why an attribute of a scene file cannot be used. The builder logs it with file and line and skips the attribute.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handler bound to its component. It is given the event's value, if the event has one.
struct BoundHandler {
    Ref<Component> owner;
    std::function<void(const void* value)> call;
};

/// One attribute of a scene file on its way into a field.
struct FieldText {
    std::string text;
    SceneObject& object;
    const Origin& origin;
    ObjectBuilder& builder;

    FieldText With(std::string part) const { return {std::move(part), object, origin, builder}; }
    /// The object that the text names; nothing for an empty text.
    Ref<SceneObject> Target() const;
    /// Reads each word on its own, so that one bad entry does not cost a whole list.
    void ForEachWord(const std::function<void(const FieldText&)>& read) const;
    /// For "Parent/*" and "Parent/*:Component" the children meant, else just Target().
    Objects Targets() const;
    std::vector<BoundHandler> Handlers(const std::type_info& eventValue) const;
    /// The text's position among `names`.
    int Choice(const std::vector<std::string_view>& names) const;
};

// One overload for each type that a field can have. Each throws FieldError and leaves the field alone on bad input.
void ReadField(const FieldText& source, bool& field);
void ReadField(const FieldText& source, int& field);
void ReadField(const FieldText& source, float& field);
void ReadField(const FieldText& source, std::string& field);
void ReadField(const FieldText& source, Vec2& field);
void ReadField(const FieldText& source, Vec4& field);
void ReadField(const FieldText& source, Color& field);
void ReadField(const FieldText& source, Sprite& field);
void ReadField(const FieldText& source, std::shared_ptr<Texture>& field);
void ReadField(const FieldText& source, Clip& field);
void ReadField(const FieldText& source, Template& field);
void ReadField(const FieldText& source, Ref<SceneObject>& field);
void ReadField(const FieldText& source, Objects& field);

template <class T>
void ReadField(const FieldText& source, Ref<T>& field) {
    const Ref<SceneObject> target = source.Target();
    const Ref<T> component = target ? target->Get<T>() : nullptr;
    if (target && !component) throw FieldError("\"" + source.text + "\" lacks the component that this field needs");
    field = component;
}

template <class T>
void ReadField(const FieldText& source, std::vector<T>& field) {
    field.clear();
    source.ForEachWord([&](const FieldText& word) {
        T value{};
        ReadField(word, value);
        field.push_back(std::move(value));
    });
}

void ReadField(const FieldText& source, Event<>& field);

template <class Value>
void ReadField(const FieldText& source, Event<Value>& field) {
    for (const BoundHandler& handler : source.Handlers(typeid(Value))) {
        field.Subscribe(*handler.owner, [call = handler.call](const Value& value) { call(&value); });
    }
}

}  // namespace gp
