#pragma once

#include "managers/spare/NewsFeed.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Notifications.h"

#include <set>

namespace vorbela {

class LanguageManager;
class PersistentDataManager;

struct FeedResult {
    /// The queue, which an error leaves as it was.
    std::optional<std::vector<NewsMessage>> messages;
    /// Empty on success.
    std::vector<FeedError> errors;
};

/// Fetches the news and shows it in alerts, from a queue or when a message's time has come. A message that
/// the player has acted on does not come from the queue again.
class NewsManager {
public:
    struct Links {
        Runtime& runtime;
        Device device;
        Notifications& notifications;
        PersistentDataManager& data;
        const LanguageManager& language;
    };

    NewsManager(const Links& links, std::string messagesURL)
        : messagesURL(std::move(messagesURL)), links_(links), scope_(links.runtime) {}

    std::string messagesURL;
    /// While false, the queue stands still.
    bool messagesEnabled = true;

    /// From the first call on, scheduled messages show when they arrive.
    void loadMessages(Callback<const FeedResult&> callback = {});
    /// Replaces the queue, but keeps the place in it.
    FeedResult onMessagesLoaded(const HttpResponse& reply);

    /// Moves on by at least one place, even before there is a queue, and shows at most one message.
    void showMessagefromQueue();
    void resetMessagesIndex() { messagesIndex_ = 0; }
    void showMessageAlert(const NewsMessage& message);
    /// Ignores a notification that carries no message.
    void onNotification(const NotificationEvent& event);

private:
    void schedule(const NewsMessage& message);

    Links links_;
    Scope scope_;
    std::optional<std::vector<NewsMessage>> messagesQueue_;
    /// The message last looked at, from 1.
    std::size_t messagesIndex_ = 0;
    /// The id and the time of each message that has been handed to the device.
    std::set<std::pair<std::string, Timestamp>> scheduled_;
    bool listening_ = false;
};

} // namespace vorbela
