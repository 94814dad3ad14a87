#include "managers/quiz/QuestionDatabase.h"

#include "utilities/utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace vorbela {
namespace {

constexpr std::string_view SCALATA = "scalata";
constexpr std::string_view DOMANDE = "domande";

// Conditions on rows.
constexpr std::string_view ANY = "1";
constexpr std::string_view SINGLE = "groupSize = 1";
constexpr std::string_view TWO_ANSWERS = "numRisposte = 2";
constexpr std::string_view NOT_TIE_TEST = "tema <> '' AND tema NOT LIKE '%PARIGLIA%'";
constexpr std::string_view ASKABLE = "numRisposte IN (2, 3, 4) AND rispostaEsatta IN (1, 2, 3, 4) AND "
                                     "rispostaEsatta <= numRisposte";

constexpr std::string_view PROBE_COLUMNS = R"(
    SELECT id, testoDomanda, rispostaGiusta, rispostaSbagliata, lasttimeused FROM scalata LIMIT 0;
    SELECT id, parentId, nextquestionId, groupSize, numRisposte, risposta1, risposta2, risposta3, risposta4,
           rispostaEsatta, tema, testoDomanda, lasttimeused FROM domande LIMIT 0)";

// A draw does not wait for the disk: a stamp is worth little, and a file that a power cut damages is
// replaced. The indexes let it read its pool without sorting the table.
constexpr std::string_view PREPARE = R"(
    PRAGMA journal_mode = DELETE;
    PRAGMA synchronous = OFF;
    CREATE INDEX IF NOT EXISTS scalata_by_use ON scalata (lasttimeused);
    CREATE INDEX IF NOT EXISTS domande_by_use ON domande (lasttimeused);
    CREATE INDEX IF NOT EXISTS domande_by_parent ON domande (parentId))";

/// No text of a question comes near this; a larger value would only exhaust the memory.
constexpr int MAX_VALUE_BYTES = 64 << 10;
/// A thousand times what the shipped questions take to be checked and read, and still under a second.
constexpr std::int64_t MAX_READING_STEPS = 50'000'000;

/// A view, or a table of another kind, would run something of its own when it is read.
constexpr std::string_view PLAIN_TABLES = R"(
    SELECT count(*) FROM sqlite_master
    WHERE lower(name) IN ('scalata', 'domande') AND type = 'table' AND sql LIKE 'CREATE TABLE %')";
constexpr std::string_view READ_SCALATA =
    "SELECT id, testoDomanda, rispostaGiusta, rispostaSbagliata FROM scalata ORDER BY id";
constexpr std::string_view READ_DOMANDE = R"(
    SELECT id, parentId, groupSize, rispostaEsatta, tema, testoDomanda, numRisposte,
           risposta1, risposta2, risposta3, risposta4
    FROM domande ORDER BY id)";

std::string spiedinoSingles() {
    return fmt::format("{} AND {} AND {}", SINGLE, NOT_TIE_TEST, ASKABLE);
}

std::string tieTests() {
    return fmt::format("{} AND {} AND {}", SINGLE, TWO_ANSWERS, ASKABLE);
}

std::string selectPool(std::string_view columns, std::string_view table, std::string_view condition) {
    return fmt::format("SELECT {} FROM {} WHERE {} ORDER BY lasttimeused LIMIT {}", columns, table, condition,
                       QuestionDatabase::QUESTION_POOL_LIMIT);
}

std::string textOf(const SqlValue& value) {
    return value.text().value_or("");
}

void append(Questions& list, Questions more) {
    std::ranges::move(more, std::back_inserter(list));
}

/// Makes the groups of the solo match from the rows of `domande`, in the order of their ids: each head first,
/// then its members, which take its theme.
std::optional<Failure> gather(const std::vector<Database::Row>& rows, std::vector<Questions>& groups) {
    enum Column : std::size_t { Id, Parent, Size, Right, Theme, Text, AnswerCount, FirstAnswer };
    std::map<QuestionId, std::size_t> heads;
    std::vector<std::int64_t> sizes;
    for (const bool takingHeads : {true, false}) {
        for (const Database::Row& row : rows) {
            const QuestionId id = row[Id].integer().value_or(0);
            const QuestionId parent = row[Parent].integer().value_or(0);
            if ((id == parent) != takingHeads) {
                continue;
            }
            const auto head = heads.find(parent);
            if (!takingHeads && head == heads.end()) {
                return Failure{fmt::format("domande {}: belongs to no group", id)};
            }
            Question question{.id = id,
                              .testoDomanda = textOf(row[Text]),
                              .indiceGiusta = row[Right].smallInteger().value_or(0),
                              .tema = takingHeads ? textOf(row[Theme]) : groups[head->second].front().tema};
            const auto count = row[AnswerCount].integer().value_or(0);
            if (count < Question::MIN_ANSWERS || count > Question::MAX_ANSWERS) {
                return Failure{fmt::format("domande {}: has {} answers, not two to four", id, count)};
            }
            std::transform(row.begin() + FirstAnswer, row.begin() + FirstAnswer + count,
                           std::back_inserter(question.risposte), textOf);
            if (takingHeads) {
                heads.emplace(id, groups.size());
                sizes.push_back(row[Size].integer().value_or(0));
                groups.push_back({std::move(question)});
            } else {
                groups[head->second].push_back(std::move(question));
            }
        }
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (std::ssize(groups[index]) != sizes[index]) {
            return Failure{fmt::format("domande {}: the group has {} questions, not {}",
                                       groups[index].front().id, groups[index].size(), sizes[index])};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QuestionDatabase> QuestionDatabase::open(const std::filesystem::path& path) {
    auto db = Database::open(path, Database::Mode::ReadWrite);
    // A file installed before the game made its own may still carry a server's triggers.
    if (!db || !db->distrust(MAX_VALUE_BYTES) || db->value("PRAGMA quick_check(1)").text() != "ok" ||
        !db->run(PROBE_COLUMNS)) {
        return std::nullopt;
    }
    // On a full disk this fails, and the draws are merely slower.
    db->run(PREPARE);
    QuestionDatabase questions(std::move(*db));
    return questions.suppliesEveryDraw() ? std::optional(std::move(questions)) : std::nullopt;
}

Result<QuestionBank> QuestionDatabase::readBank(const std::filesystem::path& path) {
    auto db = Database::open(path, Database::Mode::ReadOnly);
    if (!db) {
        return db.failure();
    }
    if (!db->distrust(MAX_VALUE_BYTES, MAX_READING_STEPS)) {
        return Failure{"cannot read it safely: " + db->lastError()};
    }
    if (db->value(PLAIN_TABLES).integer() != 2) {
        return Failure{"its questions are not two plain tables"};
    }
    if (db->value("PRAGMA quick_check(1)").text() != "ok") {
        return Failure{"it is damaged, or takes too long to check"};
    }
    QuestionBank bank;
    const bool read = db->forEach(READ_SCALATA, {}, [&bank](Database::Row& row) {
        bank.scalata.push_back(
            {row[0].integer().value_or(0), textOf(row[1]), {textOf(row[2]), textOf(row[3])}});
    });
    std::vector<Database::Row> domande;
    if (!read || !db->forEach(READ_DOMANDE, {}, [&domande](Database::Row& row) { domande.push_back(row); })) {
        return Failure{"cannot read its questions: " + db->lastError()};
    }
    if (auto failure = gather(domande, bank.groups)) {
        return std::move(*failure);
    }
    return bank;
}

bool QuestionDatabase::make(const std::filesystem::path& path, const QuestionBank& bank) {
    auto db = Database::open(path, Database::Mode::Create);
    if (!db || !writeQuestions(*db, bank)) {
        return false;
    }
    db->close();
    return open(path).has_value();
}

Questions QuestionDatabase::drawScalata(int count, Draw draw) {
    auto ids = pool(SCALATA, ANY);
    utils::shuffle(ids, draw.random);
    ids.resize(std::min(ids.size(), static_cast<std::size_t>(count)));
    return stamped(SCALATA, readScalata(ids, draw.random), draw.now);
}

Questions QuestionDatabase::takeScalata(std::vector<QuestionId> ids, Draw draw) {
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return stamped(SCALATA, readScalata(ids, draw.random), draw.now);
}

Questions QuestionDatabase::drawSpiedino(Draw draw) {
    auto heads = poolOfHeads();
    utils::shuffle(heads, draw.random);
    return stamped(DOMANDE, fillSpiedino(heads), draw.now);
}

Questions QuestionDatabase::drawSpiedinoSingle(Draw draw) {
    return drawSingle(spiedinoSingles(), draw);
}

Questions QuestionDatabase::drawTieTest(Draw draw) {
    return drawSingle(tieTests(), draw);
}

bool QuestionDatabase::suppliesEveryDraw() const {
    // With the largest groups first, a set is filled whenever it can be.
    auto heads = poolOfHeads();
    std::ranges::sort(heads, std::greater(), &Head::groupSize);
    return std::ssize(pool(SCALATA, ANY)) >= SCALATA_LENGTH && !pool(DOMANDE, spiedinoSingles()).empty() &&
           !pool(DOMANDE, tieTests()).empty() && std::ssize(fillSpiedino(heads)) == SPIEDINO_LENGTH;
}

std::vector<QuestionId> QuestionDatabase::pool(std::string_view table, std::string_view condition) const {
    std::vector<QuestionId> ids;
    db_.forEach(selectPool("id", table, condition), {}, [&ids](Database::Row& row) {
        if (const auto id = row[0].integer()) {
            ids.push_back(*id);
        }
    });
    return ids;
}

std::vector<QuestionDatabase::Head> QuestionDatabase::poolOfHeads() const {
    const auto condition = fmt::format("id = parentId AND groupSize IN (1, 2, 3, 4) AND {}", NOT_TIE_TEST);
    std::vector<Head> heads;
    db_.forEach(selectPool("id, groupSize", DOMANDE, condition), {}, [&heads](Database::Row& row) {
        heads.push_back({row[0].integer().value_or(0), row[1].smallInteger().value_or(1)});
    });
    return heads;
}

Questions QuestionDatabase::readScalata(const std::vector<QuestionId>& ids, Random& random) const {
    constexpr std::string_view SELECT =
        "SELECT testoDomanda, rispostaGiusta, rispostaSbagliata FROM scalata WHERE id = ? LIMIT 1";
    Questions questions;
    for (const QuestionId id : ids) {
        db_.forEach(SELECT, {id}, [&](Database::Row& row) {
            Question question{id, textOf(row[0]), {textOf(row[1]), textOf(row[2])}, random.between(1, 2)};
            if (question.indiceGiusta == 2) {
                std::ranges::reverse(question.risposte);
            }
            questions.push_back(std::move(question));
        });
    }
    return questions;
}

Questions QuestionDatabase::readDomande(std::string_view column, QuestionId id) const {
    enum Column : std::size_t { Id, Text, Theme, Right, AnswerCount, FirstAnswer };
    const auto select =
        fmt::format("SELECT id, testoDomanda, tema, rispostaEsatta, numRisposte, risposta1, "
                    "risposta2, risposta3, risposta4 FROM domande WHERE {} = ? AND {} ORDER BY id",
                    column, ASKABLE);
    Questions questions;
    db_.forEach(select, {id}, [&questions](Database::Row& row) {
        Question question{.id = row[Id].integer().value_or(0),
                          .testoDomanda = textOf(row[Text]),
                          .indiceGiusta = row[Right].smallInteger().value_or(1),
                          .tema = row[Theme].text()};
        const auto answers = row.begin() + FirstAnswer;
        std::transform(answers, answers + row[AnswerCount].smallInteger().value_or(Question::MIN_ANSWERS),
                       std::back_inserter(question.risposte), textOf);
        questions.push_back(std::move(question));
    });
    return questions;
}

Questions QuestionDatabase::fillSpiedino(const std::vector<Head>& heads) const {
    Questions singles;
    Questions members;
    int room = SPIEDINO_LENGTH;
    for (const auto [id, groupSize] : heads) {
        if (groupSize > room) {
            continue;
        }
        // A group with a row that cannot be asked is left out whole.
        Questions group = readDomande(groupSize == 1 ? "id" : "parentId", id);
        if (std::ssize(group) == groupSize) {
            append(groupSize == 1 ? singles : members, std::move(group));
            room -= groupSize;
        }
    }
    std::ranges::sort(members, {}, &Question::id);
    append(singles, std::move(members));
    return singles;
}

Questions QuestionDatabase::drawSingle(std::string_view condition, Draw draw) {
    auto ids = pool(DOMANDE, condition);
    utils::shuffle(ids, draw.random);
    return ids.empty() ? Questions() : stamped(DOMANDE, readDomande("id", ids.front()), draw.now);
}

Questions QuestionDatabase::stamped(std::string_view table, Questions questions, Timestamp now) {
    const auto update = fmt::format("UPDATE {} SET lasttimeused = ? WHERE id = ?", table);
    db_.transaction([&] {
        return std::ranges::all_of(questions, [&](const Question& question) {
            return db_.run(update, {now, question.id});
        });
    });
    return questions;
}

} // namespace vorbela
