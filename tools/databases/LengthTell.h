#pragma once

#include "databases/QuestionReader.h"

#include <string>
#include <vector>

namespace vorbela::databases {

/// How often the right answer stands out by its length alone. A player who knows nothing but picks the
/// longest answer must win no more often than one who picks at random.
struct Tell {
    int times = 0;
    /// What chance gives if the right answer could lie at any place: 1/k of each question with k answers
    /// that has a unique extreme.
    double byChance = 0;
    double variance = 0;

    /// How far the count lies from chance, in standard deviations.
    double deviations() const;
};

/// The questions with the same number of answers, where a player would compare them.
struct KindTell {
    std::string kind;
    Tell longest;
    Tell shortest;
};

/// Beyond this many standard deviations a tell is no longer luck.
constexpr double MAX_TELL_DEVIATIONS = 3;

/// The climb, then the sets of the solo match by their number of answers; lengths in characters.
std::vector<KindTell> lengthTells(const QuestionBank& bank);

/// One line for a kind, such as "climb: the right answer is the only longest 684 times (chance 682.5,
/// +0.1 sd), the only shortest 681 times (chance 682.5, -0.1 sd)".
std::string describe(const KindTell& tell);

bool isTooStrong(const KindTell& tell);

} // namespace vorbela::databases
