/*
 * Checks what an attempt to share leaves behind in the fake share service, the alerts and the
 * analytics, both when the device can share and when it cannot. The tests change the fixture's
 * flags between calls on the same `social`, so the flags must be read at each call and not once at
 * the start.
 */
#include "ui/SocialSharing.h"

#include "managers/services/ServicesFixture.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

struct SocialSharingTest : ServicesFixture {
    SocialSharing social{runtime, sharing, dialogs, session, usage};
};

TEST_F(SocialSharingTest, ATweetIsReportedAsPostedOrNot) {
    for (const auto& [posted, value] : {std::pair{true, "yes"}, {false, "no"}}) {
        social.shareOnTwitter("Ciao");
        // The test plays the user who closes the share sheet, with or without posting.
        sharing.onClosed(posted);
        EXPECT_THAT(analytics.parameters["twitterPost"], Contains(Pair("value", value)));
    }
    EXPECT_EQ(sharing.posts.back().service, "twitter");
}

TEST_F(SocialSharingTest, ADeviceThatCannotShareSaysWhatIsMissing) {
    sharing.available = false;
    social.shareOnTwitter("Ciao");
    EXPECT_THAT(dialogs.top().value().text,
                EndsWith("sul dispositivo e di aver abilitato i servizi Google Play."));

    session.isAndroid = false;
    social.shareOnTwitter("Ciao");
    EXPECT_THAT(dialogs.top().value().text, EndsWith("sul dispositivo."));

    social.shareOnFacebook("Ciao", "images/applogo.png", "https://example.org");
    EXPECT_EQ(dialogs.top().value().title, "Impossible postare il messaggio su facebook");

    // `available` is still false here, yet the simulator's alert is the one shown.
    session.isSimulator = true;
    social.shareOnFacebook("Ciao", "images/applogo.png", "https://example.org");
    EXPECT_EQ(dialogs.top().value().title, "Build for device");

    EXPECT_THAT(sharing.posts, IsEmpty());
    EXPECT_THAT(analytics.names, IsEmpty());
}

} // namespace
} // namespace vorbela
