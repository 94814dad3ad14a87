/*
 * Checks the one-line text commands that drive the game, and the options of the program that takes
 * them. The first group hands lines to runCommand on a phone within the test and reads the JSON
 * answers, where ok tells success and error explains a refusal. The second starts the program with
 * one bad option at a time and looks at its exit code and its errors.
 */
#include "drive/Commands.h"
#include "platform/data/Files.h"
#include "play/support/DriveProcess.h"
#include "play/support/Phone.h"
#include "support/TempFolder.h"

namespace vorbela {
namespace {

struct DriveCommands : testing::Test, Phone {
    DriveCommands() { start(); }

    Json run(std::string_view line) const { return runCommand(drive(), line); }
};

TEST_F(DriveCommands, ShowWhatAPlayerWouldSee) {
    EXPECT_EQ(run("back").dump(), R"({"ok":true})");
    EXPECT_EQ(
        run("look")["dialog"].dump(),
        R"({"title":"Uscita","text":"Sei sicuro di voler abbandonare il gioco?","buttons":["Ok","Annulla"]})");
    run("press Annulla");
    EXPECT_TRUE(run("look")["dialog"].isNull());

    run("push Tocca a te!");
    run("wait 1000");
    // The match stops at the x, so the test does not depend on where the message is drawn.
    EXPECT_THAT(run("look")["texts"].dump(), testing::HasSubstr(R"({"text":"Tocca a te!","x":)"));
}

TEST_F(DriveCommands, MoveTheClocksAndReportWhatHappenedSince) {
    const Timestamp before = host().device().clock.now();
    // The first log empties the record, so the last one holds only the launch that the return from
    // suspension caused. The clock goes back 100 s while suspended and on by 2 s, which makes 98 s
    // less than before. The carriage return at the end of a line must do no harm.
    for (const char* line : {"log", "suspend", "away -100", "resume", "wait 2000\r"}) {
        EXPECT_EQ(run(line)["ok"].boolean(), true) << line;
    }
    EXPECT_EQ(host().device().clock.now(), before - 98);
    EXPECT_EQ(run("log")["usage"].dump(), R"(["launch"])");
}

TEST_F(DriveCommands, AnswerAMistakeWithAnError) {
    for (const char* line : {"", "jump", "\xFF", "tap 1", "tap 1 2 3", "tap a b", "wait -1", "wait nan",
                             "wait 1e30", "look here", "type", "press OK", "shot /no/such/folder/x.png"}) {
        // Written out and parsed again, to prove that the answer is valid JSON even when the line
        // held a byte that is not UTF-8.
        const Json answer = Json::parse(run(line).dump()).value();
        EXPECT_EQ(answer["ok"].boolean(), false) << line;
        EXPECT_NE(answer["error"].text().value_or(""), "") << line;
    }
}

TEST(DriveProgram, RefusesAnOptionThatCannotWorkInOneLine) {
    TempFolder folder;
    const std::string settings = (folder.path() / "settings.toml").string();
    // An empty but existing settings file leaves the option under test as the only thing to
    // refuse.
    ASSERT_TRUE(writeFile(settings, ""));
    struct Case {
        std::vector<std::string> arguments;
        std::string culprit;
    };
    for (const auto& [arguments, culprit] : {
             // About 1e20, while an unsigned 64-bit number ends near 1.8e19.
             Case{{"--seed", "99999999999999999999"}, "--seed"},
             Case{{"--seed", "0x10"}, "--seed"},
             Case{{"--seed", "-1"}, "--seed"},
             // Without a board they would be taken, and do nothing.
             Case{{"--level", "3"}, "--level"},
             Case{{"--older"}, "--older"},
             Case{{"--board", "zen", "--level", "0x10"}, "--level"},
             // The levels are 1 to 8.
             Case{{"--board", "zen", "--level", "9"}, "--level"},
         }) {
        SCOPED_TRACE(arguments.back());
        std::vector<std::string> words{"--data-dir", folder.path().string(), "--settings", settings};
        words.insert(words.end(), arguments.begin(), arguments.end());
        DriveProcess drive(words);
        EXPECT_EQ(drive.finish(), 2);
        EXPECT_THAT(drive.errors(), testing::HasSubstr(culprit));
        EXPECT_EQ(std::ranges::count(drive.errors(), '\n'), 1) << drive.errors();
    }
}

} // namespace
} // namespace vorbela
