#pragma once

#include <type_traits>

#include "platform/world/component_type.h"

namespace gp {

/// Declares what scene files may set on a component and which of its handlers they may bind. In the class:
///
///     static void Describe(Schema<Door>& schema);
///
/// and in its source file, which alone includes this header:
///
///     REGISTER_COMPONENT(Door);
///
///     void Door::Describe(Schema<Door>& schema) {
///         schema.Field("handle", &Door::handle).Enum("state", &Door::state, {"shut", "open"});
///         schema.Handler("Open", &Door::Open);
///     }
///
/// A component with nothing to declare needs only the registration. field.h lists the types that a field can have.
template <class T>
class Schema {
public:
    explicit Schema(ComponentType& described) : type(described) {}

    /// Inherits the fields and handlers of a registered base class.
    template <class BaseClass>
    Schema& Base() {
        type.base = &typeid(BaseClass);
        return *this;
    }

    /// `member` is a pointer to a data member, or a function from the component to a reference.
    template <class Member>
    Schema& Field(const char* name, Member member) {
        type.fields[name] = [member](Component& component, const FieldText& source) {
            ReadField(source, std::invoke(member, static_cast<T&>(component)));
        };
        return *this;
    }

    /// `names` are those of the values 0, 1, 2 and so on.
    template <class Member>
    Schema& Enum(const char* name, Member member, std::vector<std::string_view> names) {
        type.fields[name] = [member, names = std::move(names)](Component& component, const FieldText& source) {
            auto& field = std::invoke(member, static_cast<T&>(component));
            field = static_cast<std::remove_reference_t<decltype(field)>>(source.Choice(names));
        };
        return *this;
    }

    Schema& Handler(const char* name, void (T::*handler)()) {
        type.handlers[name] = [handler](Component& component, const FieldText* argument, const std::type_info&) {
            if (argument) throw FieldError("the handler takes no argument");
            return BoundHandler{component,
                                [handler, self = static_cast<T*>(&component)](const void*) { (self->*handler)(); }};
        };
        return *this;
    }

    /// A handler with one argument, which the scene file gives in brackets or else the event supplies.
    template <class Argument>
    Schema& HandlerWith(const char* name, void (T::*handler)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        type.handlers[name] = [handler](Component& component, const FieldText* argument,
                                        const std::type_info& eventValue) -> BoundHandler {
            T* self = static_cast<T*>(&component);
            if constexpr (requires(Value value) { ReadField(*argument, value); }) {
                if (argument) {
                    Value fixed{};
                    ReadField(*argument, fixed);
                    return {component, [=](const void*) { (self->*handler)(fixed); }};
                }
            }
            if (argument || eventValue != typeid(Value)) throw FieldError("the handler needs another argument");
            return {component, [=](const void* value) { (self->*handler)(*static_cast<const Value*>(value)); }};
        };
        return *this;
    }

private:
    ComponentType& type;
};

template <class T>
bool RegisterComponent(const char* name) {
    ComponentType& type = ComponentType::Register(typeid(T), name);
    if constexpr (std::is_default_constructible_v<T>) {
        type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    Schema<T> schema(type);
    if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
    return true;
}

#define REGISTER_COMPONENT(Type) [[maybe_unused]] static const bool kRegistered##Type = RegisterComponent<Type>(#Type)

}  // namespace gp
