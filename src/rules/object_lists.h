#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/base/lists.h"
#include "platform/world/scene_object.h"

namespace gp {

inline int Count(const Objects& list) {
    return static_cast<int>(list.size());
}

inline void Append(Objects& list, const Objects& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The components of the objects that still exist and have one.
template <class T>
std::vector<Ref<T>> ComponentsOf(const Objects& list) {
    std::vector<Ref<T>> components;
    for (const Ref<SceneObject>& object : list) {
        if (Ref<T> component = ComponentOf<T>(object)) components.push_back(std::move(component));
    }
    return components;
}

/// The first object of that name, or nothing.
inline Ref<SceneObject> FirstNamed(const Objects& list, std::string_view name) {
    const auto match = std::ranges::find_if(list, [&](const auto& object) { return object && object->Name() == name; });
    return match == list.end() ? nullptr : *match;
}

/// The same, and the object leaves the list.
inline Ref<SceneObject> TakeFirstNamed(Objects& list, std::string_view name) {
    const Ref<SceneObject> object = FirstNamed(list, name);
    if (object) std::erase(list, object);
    return object;
}

}  // namespace gp
