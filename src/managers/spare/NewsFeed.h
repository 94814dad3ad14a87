#pragma once

#include "managers/spare/NewsMessage.h"
#include "platform/device/Network.h"

#include <string_view>

namespace vorbela {

struct FeedError {
    int code = 0;
    std::string_view message;

    bool operator==(const FeedError&) const = default;
};

/// What a reply to the request for the news says.
struct NewsFeed {
    static constexpr FeedError NETWORK_ERROR{1, "Errore di rete"};
    static constexpr FeedError FORMAT_ERROR{2, "Errore di formato"};

    /// In the order of the document, without those whose schedule is no number.
    std::vector<NewsMessage> messages;
    /// Empty on success.
    std::vector<FeedError> errors;

    /// Expands only XML's own entities, so nothing but the reply is ever read.
    static NewsFeed parse(const HttpResponse& reply);
};

} // namespace vorbela
