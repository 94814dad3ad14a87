/*
 * Feeds XML documents to the news manager through a test server, and checks what it queues, shows,
 * schedules and reports. A test loads a reply, then opens the queued messages one after another
 * and answers their dialogs through the host. The queue and the player's data last through a whole
 * test, so the order of loads, presses and index resets matters.
 */
#include "managers/spare/NewsManager.h"
#include "play/spare/SpareFixture.h"

#include <fmt/format.h>

#include <ctime>

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The root tag is in capitals here and in lower case in the entity test, and the manager reads
// both.
std::string feedOf(std::string_view messages) {
    return fmt::format("<?xml version='1.0'?>\n<MESSAGES>{}</MESSAGES>", messages);
}

struct NewsTest : SpareFixture {
    // Points the manager at the published reply and lets one frame pass, in which the callback
    // must run. If it has not, the result is still empty and value() throws, which fails the test.
    FeedResult load(HttpResponse reply) {
        std::optional<FeedResult> result;
        news.messagesURL = server.publish(std::move(reply));
        news.loadMessages(scope.bind([&result](const FeedResult& read) { result = read; }));
        wait(FRAME_TIME);
        return result.value();
    }

    FeedResult load(std::string document) { return load({.status = 200, .body = std::move(document)}); }

    /// The title of the next message, which is closed again.
    std::string next(std::string_view button) {
        // The title is read before the press, which closes the dialog. The press goes straight to
        // the host, because Phone::press would fail the test when no dialog is open; in that case
        // the title comes back empty.
        news.showMessagefromQueue();
        const std::string title = dialog().title;
        host().press(button);
        return title;
    }

    TestServer server;
    Scope scope{runtime()};
    NewsManager news{{runtime(), game().device, game().services.notifications, data(), game().language}, ""};
};

TEST_F(NewsTest, AMessageComesBackUntilThePlayerActsOnIt) {
    data().addHelpShown("seen");
    const FeedResult result = load(feedOf(R"(
        <message id="seen"><title>Vecchia</title></message>
        <Message id="skipped"/>
        <message id="offer" ver_gte="1.0">
          <Title> Tè &amp; caffè </Title><text><![CDATA[<gratis>]]></text>
          <action label="No">#</action><action label="Sì">https://example.org/?a=1&amp;b=2</action>
        </message>
        <message id="note"><title>Nota</title><action label="No">#</action></message>
        <message id="bare"><title>Vuota</title><text/></message>)"));
    ASSERT_THAT(result.errors, IsEmpty());
    // Five messages come in and four are kept: the data already holds the id "seen". That puts
    // "offer" at index 1, behind "skipped".
    ASSERT_EQ(result.messages->size(), 4U);
    EXPECT_EQ(result.messages->at(1).verGte, "1.0");
    EXPECT_EQ(NewsMessage::fromJson(result.messages->at(1).toJson()), result.messages->at(1));

    news.messagesEnabled = false;
    EXPECT_EQ(next("No"), "");
    news.messagesEnabled = true;
    // The message "skipped" has no title, text or action and opens no dialog, so the first one to
    // show is "offer". The call made while messages were off did not use it up.
    news.showMessagefromQueue();
    EXPECT_EQ(dialog().text, "<gratis>");
    EXPECT_THAT(dialog().buttons, ElementsAre("No", "Sì"));
    press("No");
    EXPECT_EQ(next("No"), "Nota");
    EXPECT_EQ(next("Ok"), "Vuota");
    EXPECT_THAT(host().takeOpenedUrls(), IsEmpty());

    news.resetMessagesIndex();
    // The title comes out trimmed and with its entity decoded. It is the same offer that was
    // closed with "No" before the reset.
    EXPECT_EQ(next("Sì"), "Tè & caffè");
    EXPECT_THAT(host().takeOpenedUrls(), ElementsAre("https://example.org/?a=1&b=2"));
    news.resetMessagesIndex();
    // Nothing is left to show: "offer" was settled by its link, and "note" and "bare", which have
    // no link, by the round before.
    EXPECT_EQ(next("No"), "");
}

TEST_F(NewsTest, ABadReplyIsReportedAndLeavesTheQueue) {
    const std::string good = feedOf("<message id='a'/>");
    // There is no earlier queue to fall back on here, so the messages are absent. Once the good
    // feed has been loaded, a bad one gives back the queue as it was.
    EXPECT_FALSE(load("Benvenuti").messages);
    const auto queue = load(good).messages;

    // Each document is broken in its own way. The first loses its last 5 characters, which cuts
    // the closing tag after MESS; others have a second root, text after the root, a space before
    // the declaration, tags that do not match, or another root.
    for (const std::string& bad :
         {good.substr(0, good.size() - 5), good + "<messages/>", good + "junk", " " + good,
          feedOf("<message></title>"), std::string("<?xml version='1.0'?><news/>"), std::string("<?xml")}) {
        const FeedResult result = load(bad);
        EXPECT_THAT(result.errors, ElementsAre(FeedError{2, "Errore di formato"})) << bad;
        EXPECT_EQ(result.messages, queue);
    }
    // The body and status are good, but isError counts first: the error is 1 for the network, not
    // 2 for the format.
    const FeedResult dropped = load({.isError = true, .status = 200, .body = good});
    EXPECT_THAT(dropped.errors, ElementsAre(FeedError{1, "Errore di rete"}));
    EXPECT_EQ(dropped.messages, queue);
}

TEST_F(NewsTest, AnExternalEntityIsNotRead) {
    const FileRef secret{"secret", Folder::Documents};
    // Without this file the test would prove nothing, so it stops here if the write fails.
    ASSERT_TRUE(game().device.sandbox.write(secret, "hidden"));
    const FeedResult result =
        load(fmt::format("<?xml version='1.0'?><!DOCTYPE messages [<!ENTITY x SYSTEM 'file://{}'>]>"
                         "<messages><message><text>&x;</text></message></messages>",
                         game().device.sandbox.pathOf(secret)->string()));
    // The reference stays in the text as it was written, in place of the file's content "hidden".
    EXPECT_EQ(result.messages.value().at(0).textOf("text"), "&x;");
}

TEST_F(NewsTest, AScheduledMessageShowsOnceAtItsTime) {
    const std::time_t now = game().device.clock.now();
    // gmtime gives the fields in UTC and mktime reads them as local time, so the feed's time
    // differs from now by the zone's offset. In a zone one hour ahead of UTC it is 3600 seconds
    // less.
    const Timestamp feedNow = std::mktime(std::gmtime(&now));
    const std::string feed = feedOf(fmt::format(R"(
        <message id="soon" schedule="{}"><title>Presto</title><action label="No">#</action></message>
        <message id="past" schedule="{}"/><message id="odd" schedule="domani"/><message id="far" schedule="1e300"/>)",
                                                feedNow + 5, feedNow - 5));
    load(feed);
    // None of the four is queued: one is due in 5 seconds, one is past, one has no number and one
    // lies too far off. The feed is loaded a second time to show that "soon" is not scheduled
    // twice.
    EXPECT_THAT(load(feed).messages.value(), IsEmpty());

    // A push that arrives meanwhile must not open the message early. At 4 seconds it is not yet
    // due, and at 6 it is.
    drive().standIns().notifications().deliverPush("Sfida!");
    wait(4s);
    EXPECT_FALSE(host().topDialog());
    wait(2s);
    EXPECT_EQ(dialog().title, "Presto");
    press("No");
    EXPECT_FALSE(host().topDialog());
}

} // namespace
} // namespace vorbela
