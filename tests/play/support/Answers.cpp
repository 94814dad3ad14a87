/*
 * Reads all questions from the installed database once, and then finds them by their text from
 * memory.
 */
#include "play/support/Answers.h"

#include "platform/data/Database.h"
#include "platform/data/Files.h"

namespace vorbela {
namespace {

// Questions in domande have four answers and the number of the right one. The wrong answer is the
// first, or the second if the first is right: number 3 gives risposta3 and risposta1, number 1
// gives risposta1 and risposta2.
constexpr std::string_view ALL_ANSWERS = R"(
    SELECT testoDomanda, rispostaGiusta, rispostaSbagliata FROM scalata UNION ALL
    SELECT testoDomanda,
           CASE rispostaEsatta WHEN 1 THEN risposta1 WHEN 2 THEN risposta2 WHEN 3 THEN risposta3 ELSE risposta4 END,
           CASE rispostaEsatta WHEN 1 THEN risposta2 ELSE risposta1 END
    FROM domande)";

} // namespace

Answers::Answers() {
    const auto database =
        Database::open(installedResources() / "domande/questions.db.txt", Database::Mode::ReadOnly);
    for (const Database::Row& row : database->rows(ALL_ANSWERS)) {
        Asked asked{row[0].text().value(), row[1].text().value(), row[2].text().value()};
        // The key is copied before the record is moved, as a pair builds its first member first.
        known_.emplace(asked.question, std::move(asked));
    }
}

std::vector<Answers::Asked> Answers::to(const std::string& question) const {
    std::vector<Asked> found;
    for (auto [known, end] = known_.equal_range(question); known != end; ++known) {
        found.push_back(known->second);
    }
    return found;
}

} // namespace vorbela
