#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vorbela {

/// Tells whether something is still there, without keeping it there.
class Lifetime {
public:
    /// Already over.
    Lifetime() = default;
    explicit Lifetime(const std::shared_ptr<const void>& token) : token_(token) {}

    bool alive() const { return !token_.expired(); }

    bool operator==(const Lifetime& other) const {
        return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
    }

private:
    std::weak_ptr<const void> token_;
};

/// A function tied to its owner, as `Owner::bind` returns it.
template <class Function>
struct Bound {
    Lifetime owner;
    Function function;
};

/// What a service calls later. It can only be made by an owner, and does nothing once that owner has ended.
template <class... Args>
class Callback {
public:
    /// For a caller that wants no answer.
    Callback() = default;

    template <class Function>
    Callback(Bound<Function> bound) : owner_(std::move(bound.owner)), function_(std::move(bound.function)) {}

    /// There is a function, and its owner is still there.
    explicit operator bool() const { return owner_.alive(); }

    /// The owner has ended, so the work that leads to the call can be dropped.
    bool abandoned() const { return function_ && !owner_.alive(); }

    void operator()(Args... args) const {
        if (owner_.alive()) {
            // A copy, because the function may replace the callback that holds it.
            const auto function = function_;
            function(std::forward<Args>(args)...);
        }
    }

private:
    Lifetime owner_;
    std::function<void(Args...)> function_;
};

} // namespace vorbela
