/*
 * Checks the statistics hits by their exact query strings, covering which keys each kind carries,
 * when the session identifier changes and how values are encoded. Hits contain random UUIDs, so
 * nextHit() takes the oldest request and puts stable numbers in their place before comparing. The
 * numbering lasts for a whole test, which is how two hits are shown to share a session or not.
 */
#include "managers/services/ShinystatManager.h"

#include "managers/services/Usage.h"
#include "support/FakeHost.h"
#include "support/FakeServices.h"

#include <map>

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

struct ShinystatManagerTest : testing::Test, FakeHost, FakeServices {
    /// The query of the oldest hit after the account, with "#1", "#2" and so on for its distinct UUIDs.
    std::string nextHit() {
        constexpr std::string_view START =
            "http://stats/cgi-bin/shinystatm.cgi?USER=lmejfus_6627&APP=lmejfus_6627&";
        constexpr std::size_t UUID_LENGTH = 36;
        std::string hit = network.fail().url;
        EXPECT_TRUE(hit.starts_with(START)) << hit;
        // SESSION is handled before RND, so a hit with two new identifiers numbers the session
        // first. A hit without a session, such as the one from install(), skips that key.
        for (const std::string_view key : {"SESSION=", "RND="}) {
            if (const std::size_t at = hit.find(key); at != std::string::npos) {
                // emplace() keeps an existing entry, so a UUID seen before gets its old number
                // back. The size is read before the insertion, so the first UUID becomes #1.
                const auto known =
                    uuids.emplace(hit.substr(at + key.size(), UUID_LENGTH), uuids.size() + 1).first;
                hit.replace(at + key.size(), UUID_LENGTH, "#" + std::to_string(known->second));
            }
        }
        return hit.substr(START.size());
    }

    ShinystatManager shinystat{runtime, device, "http://stats"};
    std::map<std::string, std::size_t> uuids;
};

TEST_F(ShinystatManagerTest, EachKindOfHitHasItsKeysAndASessionLastsUntilTheNextStart) {
    shinystat.install();
    EXPECT_EQ(nextHit(), "NEW=1&GUID=device-1&TIME=1700000000000&RND=#1");
    // 1260 µs is 1.26 ms, sent rounded to one decimal as ...001.3, whereas a whole millisecond
    // count has no decimals.
    clock.move(1260us);
    // An event before any startSession() already has a session identifier, and the page after it
    // shares it. startSession() replaces #2 with #5, which then stays in use even after
    // endSession().
    shinystat.event("early");
    EXPECT_EQ(nextHit(), "SESSION=#2&EVENT=early&TIME=1700000000001.3&RND=#3");
    shinystat.page();
    EXPECT_EQ(nextHit(), "SESSION=#2&TIME=1700000000001.3&RND=#4");
    shinystat.startSession();
    EXPECT_EQ(nextHit(),
              "SESSION=#5&GUID=device-1&DEV=Phone%201&OS=Android&FIR=4.4&TIME=1700000000001.3&RND=#6");
    shinystat.endSession();
    EXPECT_EQ(nextHit(), "SESSION=#5&END=1&TIME=1700000000001.3&RND=#7");
    shinystat.page("view", "page");
    EXPECT_EQ(nextHit(), "SESSION=#5&TIME=1700000000001.3&RND=#8&VIEW=view&PAG=page");
}

TEST_F(ShinystatManagerTest, AValueIsSentEvenWhenEmptyAndCannotAddKeys) {
    // An empty value is not the same as none: the key is still sent, while the event without a
    // value in the test above has no VALUE key.
    shinystat.event("name", "");
    EXPECT_THAT(nextHit(), EndsWith("&VALUE="));
    shinystat.event("name", "a&END=1");
    EXPECT_THAT(nextHit(), EndsWith("&VALUE=a%26END%3D1"));
}

TEST_F(ShinystatManagerTest, NothingIsSentWithoutANameOrAnAddress) {
    shinystat.event("");
    // This manager has no address, whereas the empty name above is refused although the address is
    // set.
    ShinystatManager(runtime, device, "").install();
    EXPECT_TRUE(network.pending.empty());
}

TEST_F(ShinystatManagerTest, UsageGivesAValueToBothServices) {
    // Zero must not be taken for a missing value: both services receive it as the text 0.
    Usage(analytics, shinystat).report("climb", "pot", 0);
    EXPECT_THAT(analytics.parameters["climb"], ElementsAre(Pair("pot", "0")));
    EXPECT_THAT(nextHit(), EndsWith("&VALUE=0"));
}

} // namespace
} // namespace vorbela
