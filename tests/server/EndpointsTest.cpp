/*
 * Sends requests to the server's endpoints and checks both the JSON replies and what is left in
 * storage. The Requests tests cover checksums and malformed fields; the Accounts tests follow
 * players from guest to account, across devices, tokens and diamonds. Where a refusal must change
 * nothing, a test compares stored() before and after or reads the player again.
 */
#include "server/Refusals.h"
#include "server/ServerFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace vorbela::server {
namespace {

using testing::HasSubstr;
using testing::Not;

using Requests = ServerFixture;
using Accounts = ServerFixture;

TEST_F(Requests, AcceptTheChecksumOfTheEncodedValuesInEitherCase) {
    // printf 'my%%20phonek3yK3yk3yK3yk3yK' | sha1sum
    for (const std::string checksum :
         {"fad94a2886986772b5796c5aa28f4d83bb210bfc", "FAD94A2886986772B5796C5AA28F4D83BB210BFC"}) {
        EXPECT_EQ(send("getconfig", "deviceid=my%20phone&checksum=" + checksum)["player"]["name"].text(),
                  "Ospite");
    }
    // The last argument is the text that gets signed. Signing the decoded value, with a space for
    // %20, gives another digest, so the server has to check the field as it was sent.
    EXPECT_EQ(refusalIn(sendSigned("getconfig", "deviceid=my%20phone", "my phone")),
              refusals::WRONG_CHECKSUM);
}

TEST_F(Requests, NeedAChecksumEverywhereButInTheList) {
    // One body carries fields for all seven endpoints, so that the checksum is what they refuse
    // and not a missing field.
    const std::string fields = fmt::format("deviceid=a&username=u&password=p&permanenttoken=t&previousvalue=0"
                                           "&newvalue=1&userid={}&dbversion=2&sfidaid=1&score=0&secondsleft=0"
                                           "&questionids={}",
                                           idOf("a"), QUESTIONS);
    for (const auto* endpoint :
         {"getconfig", "login", "loginpt", "updateDiamonds", "createSfida", "acceptFBSfida", "endScalata"}) {
        EXPECT_EQ(refusalIn(send(endpoint, fields)), refusals::WRONG_CHECKSUM) << endpoint;
        EXPECT_EQ(refusalIn(sendSigned(endpoint, fields, "")), refusals::WRONG_CHECKSUM) << endpoint;
    }
}

TEST_F(Requests, ChangeNothingWhenMalformed) {
    const int anna = idOf("a");
    const Json challenge = create(anna);
    const std::string before = stored();
    // The sendSigned cases sign the deviceid value they send, so they are refused for their
    // content and not for the checksum. Some values lie just out of range: maxQuestion 22 is one
    // more than the 21 questions of a challenge, and secondsLeft -1 is one below zero.
    const std::vector<Json> replies{
        send("getconfig", "no fields"),
        send("getSfide", ""),
        send("shutdown", "userid=5"),
        sendSigned("getconfig", "deviceid=", ""),
        sendSigned("getconfig", "deviceid=%FF", "%FF"),
        sendSigned("getconfig", "deviceid=b&deviceid=c", "b"),
        sendSigned("getconfig", "deviceid=b&padding=" + std::string(9000, 'x'), "b"),
        sendSigned("getconfig", "deviceid=b&fbid=900000000000001&fbname=Giulia", "b"),
        logIn("b", "anna", ""),
        create(anna, -1),
        end(anna, challenge, {.score = 100'001}),
        end(anna, challenge, {.secondsLeft = -1}),
        end(anna, challenge, {.maxQuestion = 22}),
        end(anna, challenge, PERFECT, "1,2,3"),
        end(anna, challenge, PERFECT, std::string(QUESTIONS) + "x"),
    };
    for (const Json& reply : replies) {
        // A vector keeps its elements side by side, so the distance from the first is the index of
        // the case.
        EXPECT_EQ(refusalIn(reply), refusals::MALFORMED) << "case " << &reply - replies.data();
    }
    EXPECT_EQ(stored(), before);
}

TEST_F(Accounts, AreMadeByTheFirstLoginAndFollowTheirPassword) {
    const int guest = idOf("a");
    // %C3%B2 is ò in UTF-8 and %26 is an ampersand, so the password is hunter&2 and must not be
    // cut at the &.
    const Json account = logIn("a", "Niccol%C3%B2", "hunter%262");
    EXPECT_EQ(account["id"].integer(), guest);
    EXPECT_EQ(account["name"].text(), "Niccolò");
    EXPECT_EQ(account["palvessaUser"].text(), "Niccolò");
    EXPECT_THAT(stored(), Not(HasSubstr("hunter")));

    // The lower-case name has to find the same account: taken as a new name, it would make an
    // account instead of failing on the password.
    EXPECT_EQ(refusalIn(logIn("b", "niccol%C3%B2", "hunter")), refusals::WRONG_PASSWORD);
    EXPECT_NE(idOf("b"), guest);
    EXPECT_EQ(logIn("b", "Niccol%C3%B2", "hunter%262").dump(), account.dump());
    EXPECT_EQ(idOf("b"), guest);

    // The player on device a already has an account, so a new name makes a separate one, while
    // device b stays with the first.
    EXPECT_NE(logIn("a", "other", "secret")["id"].smallInteger().value(), guest);
    EXPECT_EQ(player("b").dump(), account.dump());
}

TEST_F(Accounts, AreMadeOnceByFirstLoginsAtTheSameMoment) {
    constexpr int LOGINS = 6;
    std::vector<Json> replies(LOGINS);
    {
        std::vector<std::jthread> logins;
        for (int index = 0; index < LOGINS; ++index) {
            // Each thread writes its own element, so no lock is needed. index is copied because
            // the loop goes on changing it, and the threads are joined at the closing brace,
            // before replies is read.
            logins.emplace_back(
                [&, index] { replies[index] = logIn(fmt::format("d{}", index), "anna", "secret"); });
        }
    }
    for (const Json& reply : replies) {
        EXPECT_EQ(reply["id"].dump(), replies.front()["id"].dump()) << reply.dump();
    }
    EXPECT_EQ(refusalIn(logIn("e", "anna", "secreto")), refusals::WRONG_PASSWORD);
    EXPECT_EQ(logIn("e", "anna", "secret")["id"].dump(), replies.front()["id"].dump());
}

TEST_F(Accounts, OpenToTheirTokenButNotToAFacebookId) {
    const int anna = idOf("a", "&fbid=11&fbname=Anna+Maria&fbtoken=facebook-secret");
    const std::string token = logIn("a", "anna", "secret")["permanentToken"].text().value();
    EXPECT_THAT(stored(), Not(HasSubstr("facebook-secret")));

    // Anna's Facebook id sent from another device gives a different player. Her token, further
    // down, is what moves device b to her account.
    EXPECT_NE(idOf("b", "&fbid=11&fbname=Anna"), anna);
    EXPECT_EQ(refusalIn(sendSigned("loginpt", "permanenttoken=x&deviceid=b", "xb")), refusals::UNKNOWN_TOKEN);

    sendSigned("loginpt", "permanenttoken=" + token + "&deviceid=b", token + "b");
    EXPECT_EQ(idOf("b"), anna);
    EXPECT_EQ(player("b")["name"].text(), "Anna Maria");
    EXPECT_EQ(player("b")["fbId"].text(), "11");
}

TEST_F(Accounts, ShowTheirTokenOnlyToTheirOwner) {
    const std::string token = logIn("a", "anna", "secret")["permanentToken"].text().value();
    const int anna = idOf("a");
    const int bruno = idOf("b");
    EXPECT_EQ(end(anna, create(anna), PERFECT)["sfida"]["firstPlayer"]["permanentToken"].text(), token);

    const Json joined = create(bruno);
    // Each reply has to contain anna, so that the token isn't missing merely because she is.
    for (const Json& reply : {joined, end(bruno, joined, HOPELESS), list(bruno), list(anna)}) {
        EXPECT_THAT(reply.dump(), HasSubstr("anna"));
        EXPECT_THAT(reply.dump(), Not(HasSubstr(token)));
    }
}

TEST_F(Accounts, GainDiamondsOnlyFromTheStoredValue) {
    const auto update = [this](int previous, int next) {
        // The checksum covers the device and both numbers in the order of the body: update(0, 2)
        // signs a02.
        return sendSigned("updateDiamonds",
                          fmt::format("deviceid=a&previousvalue={}&newvalue={}", previous, next),
                          fmt::format("a{}{}", previous, next));
    };
    EXPECT_EQ(refusalIn(update(0, 2)), refusals::UNKNOWN_PLAYER);
    player("a");
    EXPECT_EQ(update(0, 2)["diamonds"].integer(), 2);
    // The same request twice still leaves 2, so a repeat adds nothing. Going from 0 to 3 is stale
    // because 2 is stored by then, and going down from 2 to 1 is malformed.
    EXPECT_EQ(update(0, 2)["diamonds"].integer(), 2);
    EXPECT_EQ(refusalIn(update(0, 3)), refusals::STALE_DIAMONDS);
    EXPECT_EQ(refusalIn(update(2, 1)), refusals::MALFORMED);
    EXPECT_EQ(player("a")["diamonds"].integer(), 2);
}

} // namespace
} // namespace vorbela::server
