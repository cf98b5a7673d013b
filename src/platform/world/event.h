#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/log.h"
#include "platform/world/component.h"

namespace gp {

/// A list of handlers. Each belongs to a component and ends with it, so it may capture that component's `this`.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    void Subscribe(Component& owner, Handler handler) {
        if (raising == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, std::make_shared<Handler>(std::move(handler))});
    }

    void Unsubscribe(const Component& owner) {
        for (Listener& listener : listeners) {
            if (listener.owner.Get() == &owner) listener.owner = nullptr;
        }
    }

    bool HasListeners() const { return !listeners.empty(); }

    /// Calls the handlers in the order they subscribed. One that subscribes meanwhile waits for the next time.
    void Raise(const Args&... args) {
        ++raising;
        for (std::size_t index = 0, count = listeners.size(); index < count; ++index) {
            if (!listeners[index].owner) continue;
            const std::shared_ptr<Handler> handler = listeners[index].handler;
            Guarded([&] { (*handler)(args...); });
        }
        --raising;
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Listener> listeners;
    int raising = 0;
};

}  // namespace gp
