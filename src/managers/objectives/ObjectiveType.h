/*
 * Describes in one constant table each kind of goal a daily objective can ask for: its wording,
 * its difficulty, the targets on offer and the kinds it may not be paired with. A counter is the
 * key: typeOf turns it into a position and returns the row there, so the rows must stand in the
 * order of Counter. The numbers in `exclude` count the rows from 1, and each ban is entered on
 * both sides: the fifth row excludes 6, 7 and 8, and each of those excludes 5. Moving or inserting
 * a row therefore shifts these numbers too.
 */
#pragma once

#include "managers/objectives/Counter.h"

#include <initializer_list>
#include <string_view>

namespace vorbela {

/// One kind of goal: how it reads, and how the objectives database is made from it.
struct ObjectiveType {
    /// Under which its counter is saved.
    std::string_view counterName;
    /// "X" stands for the target, followed by `oneX` when that is 1 and by `moreX` otherwise.
    std::string_view desc;
    // For a target of 1 the row of won solo matches reads "vincere 1 partita". The leading space
    // is part of the text, because the word comes straight after the number.
    std::string_view oneX;
    // The same row with a target of 3 reads "vincere 3 partite". X may also be only the first
    // digits of an amount: a target of 2 in "ottenere X00 monete" reads 200, and a word put in
    // here would split that number.
    std::string_view moreX;
    /// The goal in full.
    std::string_view obj;
    /// The difficulty of each unit of the target.
    double diff;
    /// The numbers of the types that it is never paired with.
    std::initializer_list<int> exclude;
    /// The targets that are offered.
    std::initializer_list<int> values;
};

/// In the order of `Counter`.
inline constexpr ObjectiveType OBJECTIVE_TYPES[COUNTER_COUNT] = {
    {"played_SoloMatches", "giocare X", " partita", " partite", "giocare X partite", 1, {2}, {3, 5, 7}},
    {"won_SoloMatches", "vincere X", " partita", " partite", "vincere X partite", 2, {1}, {1, 3, 5}},
    {"played_Challenges", "giocare X", " sfida", " sfide", "giocare X sfide", 1.5, {4}, {3, 5, 7}},
    {"won_Challenges", "vincere X", " sfida", " sfide", "vincere X sfide", 2.5, {3}, {1, 3, 5}},
    {"used_Helps", "giocare X", " aiuto", " aiuti", "giocare X carte aiuto", 1, {6, 7, 8}, {1, 3, 5, 10}},
    {"used_Help_ChangeQuestion",
     "giocare X: cambia domanda",
     " aiuto",
     " aiuti",
     "giocare X aiuto: cambia domanda",
     1,
     {5, 7, 8},
     {1, 3, 5}},
    {"used_Help_5MoreSeconds",
     "giocare X: cinque secondi",
     " aiuto",
     " aiuti",
     "giocare X aiuto: cinque secondi",
     1,
     {5, 6, 8},
     {1, 3, 5}},
    {"used_Help_AnswerForMe",
     "giocare X: rispondi per me",
     " aiuto",
     " aiuti",
     "giocare X aiuto: rispondi per me",
     1,
     {5, 6, 7},
     {1, 3, 5}},
    {"used_Freeze", "giocare X congela", " volta", " volte", "giocare X volte congela", 1.5, {10}, {1, 2, 3}},
    {"used_ReFreeze",
     "giocare X ricongela",
     " volta",
     " volte",
     "giocare X volte ricongela",
     2,
     {9},
     {1, 2, 3}},
    {"spinned_Tarvolinaro",
     "girare X il tarvolinaro",
     " volta",
     " volte",
     "girare X volte il tarvolinaro",
     0.3,
     {},
     {5, 10, 15}},
    {"won_Coins", "ottenere X00 monete", "", "", "ottenere X00 monete", 0.2, {}, {1, 2, 3, 5}},
    {"won_matchPrizeInThousands",
     "vincere una partita con più di X.000€",
     "",
     "",
     "vincere una partita con più di di X.000€",
     0.1,
     {},
     {30, 50, 70, 100}},
    {"got_Tarvolino_Pariglia",
     "ottenere X la pariglia",
     " volta",
     " volte",
     "ottenere X volte la pariglia",
     2,
     {},
     {1, 2, 3, 5}},
    {"got_Tarvolino_150k",
     "ottenere il tarvolino da 150.000€",
     "",
     "",
     "ottenere il tarvolino da 150.000 euro",
     17,
     {},
     {1}},
    {"got_Tarvolino_75k",
     "ottenere il tarvolino da 75.000€",
     "",
     "",
     "ottenere il tarvolino da 75.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_50k",
     "ottenere il tarvolino da 50.000€",
     "",
     "",
     "ottenere il tarvolino da 50.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_40k",
     "ottenere il tarvolino da 40.000€",
     "",
     "",
     "ottenere il tarvolino da 40.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_30k",
     "ottenere il tarvolino da 30.000€",
     "",
     "",
     "ottenere il tarvolino da 30.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_25k",
     "ottenere il tarvolino da 25.000€",
     "",
     "",
     "ottenere il tarvolino da 25.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_20k",
     "ottenere il tarvolino da 20.000€",
     "",
     "",
     "ottenere il tarvolino da 20.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_15k",
     "ottenere il tarvolino da 15.000€",
     "",
     "",
     "ottenere il tarvolino da 15.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_10k",
     "ottenere il tarvolino da 10.000€",
     "",
     "",
     "ottenere il tarvolino da 10.000 euro",
     3,
     {},
     {1}},
    {"got_Tarvolino_1k",
     "ottenere il tarvolino da 1.000€",
     "",
     "",
     "ottenere il tarvolino da 1.000 euro",
     8,
     {},
     {1}},
};

// The reference points into the constant table, so it stays valid for the whole run. The index is
// not checked here: a Counter made from a stored number must first be known to name a type, which
// getObjectiveForDay leaves to isSound before it describes the objective.
constexpr const ObjectiveType& typeOf(Counter counter) {
    return OBJECTIVE_TYPES[indexOf(counter)];
}

} // namespace vorbela
