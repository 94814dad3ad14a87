/*
 * Measures whether the length of an answer gives away the right one. `lengthTells` passes each
 * question to `count`, which adds the actual hit and the chance of one to the tells of its kind.
 * `deviations` turns these sums into a distance from chance, which `describe` prints and
 * `isTooStrong` holds against the limit.
 */
#include "databases/LengthTell.h"

#include "platform/core/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace vorbela::databases {
namespace {

/// Counts one question into both tells; `right` is the index of its right answer.
void count(const std::vector<std::string>& answers, std::size_t right, KindTell& into) {
    std::vector<std::size_t> lengths;
    lengths.reserve(answers.size());
    for (const std::string& answer : answers) {
        lengths.push_back(utf8::length(answer));
    }
    // With four answers the chance is 0.25 and the variance 0.25 * 0.75 = 0.1875. There must be at
    // least one answer, also for the maximum and minimum below.
    const double chance = 1.0 / static_cast<double>(answers.size());
    const auto tally = [&](std::size_t extreme, Tell& tell) {
        // A shared extreme points to no single answer. Lengths 5, 9 and 9 count for the shortest
        // only.
        if (std::ranges::count(lengths, extreme) != 1) {
            return;
        }
        tell.byChance += chance;
        tell.variance += chance * (1 - chance);
        tell.times += lengths[right] == extreme ? 1 : 0;
    };
    tally(std::ranges::max(lengths), into.longest);
    tally(std::ranges::min(lengths), into.shortest);
}

} // namespace

double Tell::deviations() const {
    // For 100 questions with two answers, chance gives 50 and the variance is 25, so 60 hits lie
    // (60 - 50) / 5 = 2 deviations off. Without variance there is nothing to compare, hence 0.
    return variance > 0 ? (times - byChance) / std::sqrt(variance) : 0;
}

std::vector<KindTell> lengthTells(const QuestionBank& bank) {
    KindTell climb{.kind = "climb"};
    for (const Question& question : bank.scalata) {
        // In the climb the right answer is stored first.
        count(question.risposte, 0, climb);
    }
    // Ordered by the number of answers, and so is the result.
    std::map<std::size_t, KindTell> sets;
    for (const Questions& group : bank.groups) {
        for (const Question& question : group) {
            KindTell& kind = sets[question.risposte.size()];
            kind.kind = fmt::format("sets of {} answers", question.risposte.size());
            count(question.risposte, static_cast<std::size_t>(question.indiceGiusta - 1), kind);
        }
    }
    std::vector<KindTell> all{climb};
    for (auto& [answers, kind] : sets) {
        all.push_back(std::move(kind));
    }
    return all;
}

std::string describe(const KindTell& tell) {
    const auto part = [](const Tell& one) {
        // Adding zero turns a -0.0 that rounding leaves into 0.0.
        const double deviations = std::round(one.deviations() * 10) / 10 + 0.0;
        return fmt::format("{} times (chance {:.1f}, {:+.1f} sd)", one.times, one.byChance, deviations);
    };
    return fmt::format("{}: the right answer is the only longest {}, the only shortest {}", tell.kind,
                       part(tell.longest), part(tell.shortest));
}

bool isTooStrong(const KindTell& tell) {
    // Being right too rarely is a hint as well, so the sign does not matter.
    return std::abs(tell.longest.deviations()) > MAX_TELL_DEVIATIONS ||
           std::abs(tell.shortest.deviations()) > MAX_TELL_DEVIATIONS;
}

} // namespace vorbela::databases
