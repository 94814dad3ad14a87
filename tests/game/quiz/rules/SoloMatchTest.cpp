/*
 * Plays the solo match from seeds, so that each run sees the same tokens. A match goes from
 * Choosing through a Round of questions to the Wheel, where takeToken changes the pots, levels
 * them or ends the match. Tests that need a certain token let matchWhere search for it and take it
 * themselves. Depending on the pots, the climb then opens or stays shut.
 */
#include "game/quiz/rules/SoloMatch.h"

#include "game/quiz/SampleQuestions.h"

#include <gmock/gmock.h>

#include <functional>

namespace vorbela {
namespace {

using Stage = SoloMatch::Stage;

SoloMatch matchOfSeed(std::uint64_t seed) {
    Random random(seed);
    return SoloMatch(random);
}

void playRound(SoloMatch& match, const std::vector<int>& answers) {
    // ASSERT leaves only this function, so a caller goes on after a failure. Each answer needs its
    // own askNext first.
    ASSERT_TRUE(match.beginRound(sampleQuestions(SPIEDINO_LENGTH)));
    for (const int answer : answers) {
        match.askNext();
        ASSERT_TRUE(match.answer(answer));
    }
}

/// Wins set after set, in as many matches as it takes, and stops before the token that is wanted.
SoloMatch matchWhere(const std::function<bool(const SoloMatch&)>& wanted) {
    for (std::uint64_t seed = 0;; ++seed) {
        for (SoloMatch match = matchOfSeed(seed); match.stage() != Stage::Lost && !match.doPariglia();) {
            playRound(match, {RIGHT, RIGHT, RIGHT});
            if (wanted(match)) {
                return match;
            }
            match.takeToken();
        }
    }
}

TEST(SoloMatchRules, ASetEndsAtTheThirdRightAnswerOrTheSecondWrongOne) {
    // Four answers always decide a set, as three right or two wrong must be among them. After
    // right, wrong, right it is still open.
    const std::pair<std::vector<int>, Stage> sets[] = {
        {{RIGHT, RIGHT, RIGHT}, Stage::Wheel}, {{RIGHT, WRONG, RIGHT, RIGHT}, Stage::Wheel},
        {{WRONG, RIGHT, WRONG}, Stage::Lost},  {{RIGHT, RIGHT, WRONG, WRONG}, Stage::Lost},
        {{RIGHT, WRONG, RIGHT}, Stage::Round},
    };
    for (const auto& [answers, stage] : sets) {
        SoloMatch match = matchOfSeed(1);
        playRound(match, answers);
        EXPECT_EQ(match.stage(), stage) << testing::PrintToString(answers);
    }
}

TEST(SoloMatchRules, AShortSetIsRefused) {
    SoloMatch match = matchOfSeed(1);
    EXPECT_FALSE(match.beginRound(sampleQuestions(3)));
    EXPECT_EQ(match.stage(), Stage::Choosing);
}

TEST(SoloMatchRules, AReplacementIsAskedLast) {
    SoloMatch match = matchOfSeed(1);
    playRound(match, {WRONG});
    match.askNext();
    match.changeQuestion(sampleQuestion(99));
    std::vector<QuestionId> asked;
    // Question 1 was wrong and 2 was replaced, so 3, 4 and 99 remain; three right answers end the
    // set and with it the loop.
    while (match.stage() == Stage::Round) {
        match.askNext();
        asked.push_back(match.question().id);
        match.answer(RIGHT);
    }
    EXPECT_THAT(asked, testing::ElementsAre(3, 4, 99));
}

TEST(SoloMatchRules, OnlyAGreaterPotOpensTheClimb) {
    const auto lead = [](const SoloMatch& m) {
        // The player's lead as it will be after the token. For other tokens -1 matches neither
        // search below.
        return m.nextToken().isMoney() ? m.playerMontepremi() + m.nextToken().value - m.opponentMontepremi()
                                       : -1;
    };
    SoloMatch level = matchWhere([&](const SoloMatch& m) { return lead(m) == 0; });
    level.takeToken();
    EXPECT_FALSE(level.canClimb());

    SoloMatch ahead = matchWhere([&](const SoloMatch& m) { return lead(m) > 0; });
    ahead.takeToken();
    EXPECT_TRUE(ahead.canClimb());
}

TEST(SoloMatchRules, TheTieTokenLevelsThePotsAndHangsOnOneQuestion) {
    SoloMatch match = matchWhere([](const SoloMatch& m) {
        // The player must be ahead, or levelling the pots would show no change.
        return m.nextToken().isTie() && m.playerMontepremi() > m.opponentMontepremi();
    });
    match.takeToken();
    EXPECT_EQ(match.playerMontepremi(), match.opponentMontepremi());

    SoloMatch failed = match;
    // One wrong answer loses here, where a normal set allows one.
    playRound(failed, {WRONG});
    EXPECT_EQ(failed.stage(), Stage::Lost);

    playRound(match, {RIGHT});
    EXPECT_EQ(match.stage(), Stage::Choosing);
    // A right answer only lets the match go on: the pots are still equal, which is not enough for
    // the climb.
    EXPECT_FALSE(match.canClimb() || match.doPariglia());
}

TEST(SoloMatchRules, AnEndingTokenLosesTheMatch) {
    SoloMatch match = matchWhere([](const SoloMatch& m) { return m.nextToken().value < 0; });
    match.takeToken();
    EXPECT_EQ(match.stage(), Stage::Lost);
}

} // namespace
} // namespace vorbela
