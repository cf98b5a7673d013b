/*
 * Keeps one table of component classes, keyed by C++ type, and answers lookups by scene file name
 * or by live component. Searches for fields, handlers and type names start at the class itself and
 * climb through its registered bases, so a derived entry hides a base entry of the same name.
 */
#include "platform/world/component_type.h"

#include <typeindex>

namespace gp {
namespace {

// Filled before main() starts and never changed after.
std::map<std::type_index, ComponentType>& Registry() {
    // Built on first use, so registrations from static initializers work in whatever order they
    // run. Map nodes do not move, so pointers to entries stay valid as more are added.
    static std::map<std::type_index, ComponentType> registry;
    return registry;
}

const ComponentType* Lookup(const std::type_info& id) {
    const auto found = Registry().find(id);
    return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace

const ComponentType::FieldReader* ComponentType::FindField(std::string_view field) const {
    if (const auto found = fields.find(field); found != fields.end()) return &found->second;
    return Base() ? Base()->FindField(field) : nullptr;
}

const ComponentType::HandlerBinder* ComponentType::FindHandler(std::string_view handler) const {
    if (const auto found = handlers.find(handler); found != handlers.end()) return &found->second;
    return Base() ? Base()->FindHandler(handler) : nullptr;
}

bool ComponentType::IsA(std::string_view typeName) const {
    return name == typeName || (Base() && Base()->IsA(typeName));
}

ComponentType& ComponentType::Register(const std::type_info& id, std::string name) {
    ComponentType& type = Registry()[id];
    type.name = std::move(name);
    return type;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    for (const auto& [id, type] : Registry()) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

const ComponentType* ComponentType::Of(const Component& component) {
    // typeid on a polymorphic reference gives the object's actual class, not Component.
    return Lookup(typeid(component));
}

const ComponentType* ComponentType::Base() const {
    // Looked up at each call rather than at registration, so a derived class may register before
    // its base. An unregistered base ends the chain.
    return base ? Lookup(*base) : nullptr;
}

}  // namespace gp
