/*
 * Keeps the listeners for all event types in one list, in the order of their adding, and picks
 * them by type on delivery. Abandoned ones are left out of the counts and erased when another is
 * added.
 */
#include "platform/runtime/EventBus.h"

#include <algorithm>

namespace vorbela {

void EventBus::add(std::type_index type, Callback<const void*> listener) {
    std::erase_if(listeners_, [](const Listener& old) { return old.call.abandoned(); });
    listeners_.push_back({type, std::move(listener)});
}

bool EventBus::isHeard(std::type_index type) const {
    return std::ranges::any_of(listeners_,
                               [type](const Listener& l) { return l.type == type && !l.call.abandoned(); });
}

std::size_t EventBus::listenerCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(listeners_, [](const Listener& l) { return !l.call.abandoned(); }));
}

void EventBus::deliver(std::type_index type, const void* event) {
    // Calls go through a copy, because a listener may call `add`, which erases from the list and
    // can reallocate it.
    std::vector<Callback<const void*>> audience;
    for (const Listener& listener : listeners_) {
        if (listener.type == type) {
            audience.push_back(listener.call);
        }
    }
    for (const auto& call : audience) {
        call(event);
    }
}

} // namespace vorbela
