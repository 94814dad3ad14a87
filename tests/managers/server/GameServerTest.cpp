/*
 * Checks both directions of the server link: the address, body and checksum of what GameServer
 * sends, and the ServerReply that it makes of an answer. The fake network holds a posted request
 * until the test ends it, so no real connection is made. The expected bodies are fixed text, and a
 * change in the key, the signed fields or their order breaks the comparison.
 */
#include "managers/server/GameServer.h"

#include "support/FakeHost.h"
#include "support/Replies.h"

namespace vorbela {
namespace {

struct GameServerLink : testing::Test, FakeHost {
    ServerReply replyTo(const HttpResponse& response) {
        ServerReply received;
        // The callback writes to a local variable, which works because network.end() runs it
        // before this function returns.
        server.post(Endpoint::GetSfide, {}, scope.bind([&](const ServerReply& reply) { received = reply; }));
        network.end(response);
        return received;
    }

    Settings settings{.server = {"http://game.test", "0123456789abcdef"}};
    GameServer server{runtime, device, settings};
    Scope scope{runtime};
};

// The checksums were worked out with sha1sum.
TEST_F(GameServerLink, SignsWhatEachEndpointListsInItsOwnOrder) {
    struct Case {
        Endpoint endpoint;
        std::string name;
        Form form;
        std::string body;
    };
    // The body keeps the order in which fields were added, while the checksum covers chosen ones.
    // CreateSfida and AcceptFBSfida end in the same checksum, because they share userid 7 and
    // their second fields are not signed. GetSfide has none. A value given to add() is
    // percent-encoded as UTF-8, and one given to addEncoded() goes out as it stands.
    const Case cases[] = {
        {Endpoint::GetConfig, "getconfig", Form().add("deviceid", "d1").add("fbname", "Ada&x=1 è"),
         "deviceid=d1&fbname=Ada%26x%3D1%20%C3%A8&checksum=9d1f973f90d2cd48747b66e0b64e049e99a36fbd"},
        {Endpoint::Login, "login",
         Form().addEncoded("password", "p%26+q").add("deviceid", "d1").add("username", "ada"),
         "password=p%26+q&deviceid=d1&username=ada&checksum=041f7d2a4cec935520a543888b0fdbbe087c6369"},
        {Endpoint::LoginPT, "loginpt", Form().add("permanenttoken", "a&b").add("deviceid", "d1"),
         "permanenttoken=a%26b&deviceid=d1&checksum=bcefce2d0f9522c561333adb1a28986e70de6d23"},
        {Endpoint::GetSfide, "getSfide", Form().add("userid", 7), "userid=7"},
        {Endpoint::UpdateDiamonds, "updateDiamonds",
         Form().add("deviceid", "d1").add("previousvalue", 3).add("newvalue", 5),
         "deviceid=d1&previousvalue=3&newvalue=5&checksum=e39b7bf7d4cb86b0d8f6457f64b1aace2d47e6f6"},
        {Endpoint::CreateSfida, "createSfida", Form().add("userid", 7).add("dbversion", 2),
         "userid=7&dbversion=2&checksum=f8f2e18cc4c24ad4a9b7dbacd7230e3191ccc58c"},
        {Endpoint::AcceptFBSfida, "acceptFBSfida", Form().add("userid", 7).add("sfidaid", 9),
         "userid=7&sfidaid=9&checksum=f8f2e18cc4c24ad4a9b7dbacd7230e3191ccc58c"},
        {Endpoint::EndScalata, "endScalata",
         Form()
             .add("userid", 7)
             .add("sfidaid", 9)
             .addEncoded("questionids", "1,2")
             .add("score", 500)
             .add("secondsleft", 40)
             .add("diamondused", false),
         "userid=7&sfidaid=9&questionids=1,2&score=500&secondsleft=40&diamondused=false"
         "&checksum=662fb23c4d8bea562456f971d808941af22bfe79"},
    };
    for (const auto& [endpoint, name, form, body] : cases) {
        server.post(endpoint, form, {});
        const HttpRequest request = network.fail();
        EXPECT_EQ(request.method, HttpMethod::Post);
        EXPECT_EQ(request.url, "http://game.test/VROServer-war/" + name);
        EXPECT_EQ(request.body, body);
    }
}

TEST_F(GameServerLink, GivesNoBodyForAnyKindOfFailure) {
    const ServerReply refused = replyTo({.status = 200, .body = replies::refusal("No.").dump()});
    EXPECT_TRUE(refused.body.isNull() && !refused.networkError);
    EXPECT_EQ(refused.errMessage, "No.");

    // The third body is an error whose message is a number, so it has no text to show and gets the
    // general message like the other two.
    for (const char* body : {"<html>", "", R"({"errcode":null,"errMessage":4})"}) {
        const ServerReply odd = replyTo({.status = 200, .body = body});
        EXPECT_TRUE(odd.body.isNull() && !odd.networkError) << body;
        EXPECT_EQ(odd.errMessage, UNAVAILABLE_MESSAGE) << body;
    }
    // Of these failures this one alone sets networkError, which lets a caller tell a lost
    // connection from an answer without use.
    EXPECT_TRUE(replyTo({.isError = true}).networkError);
}

} // namespace
} // namespace vorbela
