#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace gp {

/// Thrown when a handle to nothing, or to something destroyed, is used.
class DeadHandle : public std::logic_error {
public:
    DeadHandle() : std::logic_error("used a handle to something that does not exist") {}
};

/// Outlives the thing it describes for as long as any handle remembers that thing.
class Liveness {
public:
    static Liveness* Share(Liveness* liveness) {
        if (liveness) ++liveness->holders;
        return liveness;
    }
    static void Release(Liveness* liveness);

    bool alive = true;

private:
    int holders = 1;
};

/// Base of everything that a Ref can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() : liveness(new Liveness) {}
    ~Tracked() {
        liveness->alive = false;
        Liveness::Release(liveness);
    }

private:
    template <class>
    friend class Ref;
    Liveness* liveness;
};

/// A weak handle to an object or component. It tests false, and equals nullptr, once its target is destroyed;
/// using it then throws DeadHandle. For the frame loop's thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer)
        : target(pointer),
          liveness(pointer ? Liveness::Share(static_cast<const Tracked*>(pointer)->liveness) : nullptr) {}
    Ref(T& reference) : Ref(&reference) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    Ref(const Ref& other) : target(other.target), liveness(Liveness::Share(other.liveness)) {}
    Ref(Ref&& other) noexcept : target(other.target), liveness(std::exchange(other.liveness, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(liveness, other.liveness);
        return *this;
    }
    ~Ref() {
        if (liveness) Liveness::Release(liveness);
    }

    /// Null when there is no target. For use on the spot; never store the pointer.
    T* Get() const { return liveness && liveness->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw DeadHandle();
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Liveness* liveness = nullptr;
};

}  // namespace gp
