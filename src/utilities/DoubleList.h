#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace vorbela {

/// A queue that is open at both ends, and that answers with nothing when it is empty.
template <class T>
class DoubleList {
public:
    int length() const { return static_cast<int>(elements_.size()); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    void pushLeft(T value) {
        elements_.push_front(std::move(value));
        --first_;
    }

    void pushRight(T value) { elements_.push_back(std::move(value)); }

    std::optional<T> popLeft() {
        std::optional<T> value;
        if (!elements_.empty()) {
            value.emplace(std::move(elements_.front()));
            elements_.pop_front();
            ++first_;
        }
        return value;
    }

    std::optional<T> popRight() {
        std::optional<T> value;
        if (!elements_.empty()) {
            value.emplace(std::move(elements_.back()));
            elements_.pop_back();
        }
        return value;
    }

    /// For debugging: one line for each element, with the key that it has had since it was pushed.
    template <class Describe>
    std::string listing(Describe describe) const {
        std::string lines;
        for (int key = first_; const T& element : elements_) {
            lines += std::to_string(key++) + ": " + describe(element) + "\n";
        }
        return lines;
    }

private:
    std::deque<T> elements_;
    int first_ = 0;
};

} // namespace vorbela
