#pragma once

#include "host/graphics/Renderer.h"

#include <map>

namespace vorbela::host {

/// Uploads that can be made again. When they outgrow a budget, those that have been unused for longest go.
template <class Key>
class UploadCache {
public:
    explicit UploadCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    bool contains(const Key& key) const { return entries_.contains(key); }

    /// Valid until the frame ends. `make` may use the cache too.
    const Upload& get(const Key& key, const auto& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            found = entries_.emplace(key, Entry{make()}).first;
            bytes_ += costOf(found->second);
        }
        found->second.lastUse = frame_;
        return found->second.upload;
    }

    /// What this frame has used stays, whatever its size.
    void endFrame() {
        for (std::uint64_t age = frame_; bytes_ > budget_ && age > 0; age /= 2) {
            removeIf([&](const Key&, std::uint64_t lastUse) { return frame_ - lastUse >= age; });
        }
        ++frame_;
    }

    void forget(const auto& matches) {
        removeIf([&](const Key& key, std::uint64_t) { return matches(key); });
    }

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Upload upload;
        std::uint64_t lastUse = 0;
    };

    static std::size_t costOf(const Entry& entry) {
        constexpr std::size_t DRIVER_BYTES_PER_TEXTURE = 2048;
        return entry.upload.bytes() + DRIVER_BYTES_PER_TEXTURE;
    }

    void removeIf(const auto& goes) {
        std::erase_if(entries_, [&](const auto& item) {
            const bool removed = goes(item.first, item.second.lastUse);
            bytes_ -= removed ? costOf(item.second) : 0;
            return removed;
        });
    }

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::map<Key, Entry> entries_;
};

} // namespace vorbela::host
