#pragma once

#include "platform/core/Callback.h"

#include <typeindex>
#include <vector>

namespace vorbela {

/// Delivers an event, a plain struct, to everyone who listens for its type. Listen through an `Owner`.
class EventBus {
public:
    /// Calls the listeners at once, in the order in which they were added. One that is added meanwhile waits
    /// for the next event.
    template <class Event>
    void raise(const Event& event) {
        deliver(typeid(Event), &event);
    }

    void add(std::type_index type, Callback<const void*> listener);
    bool isHeard(std::type_index type) const;
    std::size_t listenerCount() const;

private:
    struct Listener {
        std::type_index type;
        Callback<const void*> call;
    };

    void deliver(std::type_index type, const void* event);

    std::vector<Listener> listeners_;
};

} // namespace vorbela
