#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/world/field.h"

namespace gp {

/// What scene files can say about one class of component.
struct ComponentType {
    using FieldReader = std::function<void(Component&, const FieldText&)>;
    /// `argument` is null when the scene file gives none; the handler then takes the event's value.
    using HandlerBinder = std::function<BoundHandler(Component&, const FieldText* argument, const std::type_info&)>;

    std::string name;
    std::unique_ptr<Component> (*make)() = nullptr;
    const std::type_info* base = nullptr;
    std::map<std::string, FieldReader, std::less<>> fields;
    std::map<std::string, HandlerBinder, std::less<>> handlers;

    /// Both look in the base classes too.
    const FieldReader* FindField(std::string_view field) const;
    const HandlerBinder* FindHandler(std::string_view handler) const;
    bool IsA(std::string_view typeName) const;

    static ComponentType& Register(const std::type_info& id, std::string name);
    static const ComponentType* Named(std::string_view name);
    /// Null for a class that was not registered.
    static const ComponentType* Of(const Component& component);

private:
    const ComponentType* Base() const;
};

}  // namespace gp
