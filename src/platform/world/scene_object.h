#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/rectangle.h"
#include "platform/world/ref.h"

namespace gp {

class Component;
class SceneObject;
class World;

using Objects = std::vector<Ref<SceneObject>>;

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };
/// Which objects a search below an object looks at.
enum class Among { Active, All };

/// A node of the scene tree: a name, a rectangle and components. Make one with World::Create() or Instantiate().
class SceneObject final : public Tracked {
public:
    SceneObject(World& home, std::string objectName);
    ~SceneObject();

    const std::string& Name() const { return name; }
    void Name(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void Tag(std::string value) { tag = std::move(value); }
    /// The names from the top of the tree down to this object, joined by "/".
    std::string Path() const;
    Rectangle& Rect() { return rectangle; }
    const Rectangle& Rect() const { return rectangle; }

    /// This object and all its parents are switched on.
    bool IsActive() const { return active; }
    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);

    Ref<SceneObject> Parent() const { return parent; }
    /// The object becomes the last child. Ignored when the new parent lies inside this object.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep);
    /// Back to front, inactive ones included. Copy the list before a loop that adds or moves children.
    const Objects& Children() const { return children; }
    /// Nothing when there is no such child.
    Ref<SceneObject> ChildAt(std::size_t index) const { return index < children.size() ? children[index] : nullptr; }
    /// The child with a name, or the one at the end of a path of names ("A/B"); sees inactive ones too.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// Also true for the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the number of siblings.
    void SiblingIndex(int index);
    /// Makes it the last child, drawn over its siblings.
    void BringToFront();

    /// Takes effect at the end of the frame, for its children too.
    void Destroy();
    /// Moves the object to the top of the tree, where it survives scene changes.
    void KeepAcrossScenes();

    /// The new component's creation step runs at once when the object is active.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component of a type, or of one derived from it, enabled or not.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The nearest at or above this object.
    template <class T>
    Ref<T> GetInParents() const {
        if (Ref<T> own = Get<T>()) return own;
        return parent ? parent->GetInParents<T>() : nullptr;
    }
    /// The first at or below this object, in tree order. Among::Active skips children that are switched off.
    template <class T>
    Ref<T> GetInChildren(Among among = Among::Active) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const Ref<SceneObject>& child : children) {
            if (among == Among::Active && !child->activeSelf) continue;
            if (Ref<T> found = child->GetInChildren<T>(among)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) const {
        std::vector<Ref<T>> found;
        Collect(among, found);
        return found;
    }

private:
    friend class Rectangle;
    friend class World;

    template <class T>
    void Collect(Among among, std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const Ref<SceneObject>& child : children) {
            if (among == Among::All || child->activeSelf) child->Collect(among, found);
        }
    }
    Objects& Siblings() const;

    World& world;
    std::string name;
    std::string tag;
    Ref<SceneObject> parent;
    Objects children;
    std::vector<std::unique_ptr<Component>> components;
    Rectangle rectangle{*this};
    /// Its place in the world's storage.
    std::size_t slot = 0;
    bool activeSelf = true;
    bool active = false;
    bool kept = false;
    bool doomed = false;
};

/// The first active object with a name, or at the end of a path ("A/B") that may start at any object.
Ref<SceneObject> FindObject(std::string_view path);
/// Both see active objects only, in tree order.
Ref<SceneObject> FindWithTag(std::string_view tag);
Objects FindAllWithTag(std::string_view tag);

/// A component of an optional object; nothing when either is missing.
template <class T>
Ref<T> ComponentOf(const Ref<SceneObject>& object) {
    return object ? object->Get<T>() : nullptr;
}

/// A component of the object that FindObject() finds; nothing when either is missing.
template <class T>
Ref<T> FindComponent(std::string_view path) {
    return ComponentOf<T>(FindObject(path));
}

/// For optional objects: a missing one is not active, and switching it does nothing.
inline bool IsActive(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}
inline void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace gp
