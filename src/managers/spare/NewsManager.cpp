/*
 * Fetches the feed and splits it in two: messages without a schedule form the queue, and those
 * with one are handed to the device as local notifications. The queue is shown on request, one
 * message at a time, while a notification brings its message back as JSON through onNotification.
 * Both ways end in showMessageAlert, which also records the message as seen.
 */
#include "managers/spare/NewsManager.h"

#include "managers/LanguageManager.h"
#include "managers/player/PersistentDataManager.h"

#include <fmt/format.h>

#include <ctime>
#include <utility>

namespace vorbela {
namespace {

constexpr int MAX_CACHE_BUSTER = 10'000'000;
constexpr auto NOTIFICATION_SOUND = "fx_mega_combo_1.wav";

/// The clock of a feed's schedules: the UTC date and time, read as if they were local.
Timestamp toFeedTime(std::time_t moment) {
    // In a zone one hour ahead of UTC, noon UTC is read as noon local time, so the result is 3600
    // less than the moment.
    std::tm calendar{};
    gmtime_r(&moment, &calendar);
    return std::mktime(&calendar);
}

} // namespace

void NewsManager::loadMessages(Callback<const FeedResult&> callback) {
    // Listens once, however often the feed is loaded; a second listener would show each arriving
    // message twice.
    if (!std::exchange(listening_, true)) {
        scope_.listen<NotificationEvent>([this](const NotificationEvent& event) { onNotification(event); });
    }
    // A changing query makes the address differ between requests, so a cached reply is unlikely to
    // answer.
    const int cacheBuster = links_.runtime.random().between(1, MAX_CACHE_BUSTER);
    links_.device.network.send({.url = fmt::format("{}?cb={}", messagesURL, cacheBuster)},
                               scope_.bind([this, callback = std::move(callback)](const HttpResponse& reply) {
                                   callback(onMessagesLoaded(reply));
                               }));
}

FeedResult NewsManager::onMessagesLoaded(const HttpResponse& reply) {
    const NewsFeed feed = NewsFeed::parse(reply);
    if (feed.errors.empty()) {
        // parse returns no messages along with an error, so whenever the loop below pushes, the
        // queue exists.
        messagesQueue_.emplace();
    }
    for (const NewsMessage& message : feed.messages) {
        if (message.schedule) {
            schedule(message);
        } else {
            messagesQueue_->push_back(message);
        }
    }
    return {messagesQueue_, feed.errors};
}

void NewsManager::showMessagefromQueue() {
    if (!messagesEnabled) {
        return;
    }
    // If the index is 1 and the second of three messages has been seen, the loop skips 2, shows 3
    // and stays there. The next call moves to 4 and shows nothing.
    for (++messagesIndex_; messagesQueue_ && messagesIndex_ <= messagesQueue_->size(); ++messagesIndex_) {
        const NewsMessage& message = (*messagesQueue_)[messagesIndex_ - 1];
        if (!links_.data.hasHelpBeenShown(message.id)) {
            showMessageAlert(message);
            return;
        }
    }
}

void NewsManager::showMessageAlert(const NewsMessage& message) {
    auto actions = message.actions;
    if (actions.empty()) {
        // An alert without a button could never be closed.
        actions.push_back({links_.language.text("OK")});
    }
    Alert alert{message.textOf("title"), message.textOf("text")};
    for (const NewsMessage::Action& action : actions) {
        alert.buttons.push_back(action.label);
    }
    // The actions and the id are copied, since the answer comes after this call has returned.
    // Buttons were added in the order of the actions, so the button's number is also the action's
    // index.
    links_.device.dialogs.show(std::move(alert), scope_.bind([this, actions, id = message.id](int button) {
        if (!actions[button].onlyCloses()) {
            links_.device.system.openUrl(actions[button].url);
            links_.data.addHelpShown(id);
        }
    }));
    // With closing as the only choice, no tap would ever record the message, so it counts as seen
    // once shown. Beside other buttons, closing leaves it unseen.
    if (actions.size() == 1 && actions.front().onlyCloses()) {
        links_.data.addHelpShown(message.id);
    }
}

void NewsManager::onNotification(const NotificationEvent& event) {
    if (const auto message = NewsMessage::fromJson(event.custom)) {
        showMessageAlert(*message);
    }
}

void NewsManager::schedule(const NewsMessage& message) {
    const Timestamp now = links_.device.clock.now();
    // Both sides are on the feed's clock, so their difference is a true waiting time, which is
    // then added to the real time.
    const Timestamp ahead = *message.schedule - toFeedTime(now);
    // The time is tested first, so a past message is not remembered. The same id with a new time
    // counts as a new entry and is scheduled again.
    if (ahead > 0 && scheduled_.emplace(message.id, *message.schedule).second) {
        links_.notifications.schedule(now + ahead, {.alert = links_.language.text("NEWS_TITLE"),
                                                    .sound = NOTIFICATION_SOUND,
                                                    .custom = message.toJson()});
    }
}

} // namespace vorbela
