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

using namespace questionRows;

constexpr std::string_view ANY = "1";

/// Every column that the game keeps, in the order of its tables.
constexpr std::string_view SCALATA_COLUMNS =
    "id, testoDomanda, rispostaGiusta, rispostaSbagliata, lasttimeused";
constexpr std::string_view DOMANDE_COLUMNS =
    "id, parentId, nextquestionId, groupSize, numRisposte, risposta1, risposta2, risposta3, risposta4, "
    "rispostaEsatta, tema, testoDomanda, lasttimeused";

// A draw does not wait for the disk: a stamp is worth little, and a file that a power cut damages is
// replaced.
constexpr std::string_view PREPARE = R"(
    PRAGMA journal_mode = DELETE;
    PRAGMA synchronous = OFF)";
/// They let a draw read its pool without sorting the table.
constexpr std::string_view INDEXES = R"(
    CREATE INDEX IF NOT EXISTS scalata_by_use ON scalata (lasttimeused);
    CREATE INDEX IF NOT EXISTS domande_by_use ON domande (lasttimeused);
    CREATE INDEX IF NOT EXISTS domande_by_parent ON domande (parentId))";

/// Far above any text of a real question, which the panel shows in four lines. A larger one would only
/// take memory and time.
constexpr int MAX_VALUE_BYTES = 8 << 10;
/// Of each table: a real bank has thousands.
constexpr std::int64_t MAX_ROWS = 500'000;
/// A thousand times what the shipped questions take to be checked and read, and still a few times what the
/// most rows that the game takes need.
constexpr std::int64_t MAX_READING_STEPS = 50'000'000;

/// A view, or a table of another kind, would run something of its own when it is read.
constexpr std::string_view PLAIN_TABLES = R"(
    SELECT count(*) FROM sqlite_master
    WHERE lower(name) IN ('scalata', 'domande') AND type = 'table' AND sql LIKE 'CREATE TABLE %')";

/// Fails when a table or a column is missing.
std::string probeColumns() {
    return fmt::format("SELECT {} FROM scalata LIMIT 0; SELECT {} FROM domande LIMIT 0", SCALATA_COLUMNS,
                       DOMANDE_COLUMNS);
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

/// Each row of `table` into the same table of `target`, its values as they are.
std::optional<Failure> copyTable(const Database& source, Database& target, std::string_view table,
                                 std::string_view columns) {
    const auto rows = source.value(fmt::format("SELECT count(*) FROM {}", table)).integer();
    if (!rows) {
        return Failure{fmt::format("cannot count its rows of {}: {}", table, source.lastError())};
    }
    if (*rows > MAX_ROWS) {
        return Failure{
            fmt::format("{} has {} rows, more than the {} that the game takes", table, *rows, MAX_ROWS)};
    }
    const auto columnCount = std::ranges::count(columns, ',') + 1;
    std::string places(static_cast<std::size_t>(2 * columnCount - 1), ',');
    for (std::size_t place = 0; place < places.size(); place += 2) {
        places[place] = '?';
    }
    const auto insert = fmt::format("INSERT INTO {} ({}) VALUES ({})", table, columns, places);
    std::optional<Failure> failure;
    const bool read =
        source.forEach(fmt::format("SELECT {} FROM {}", columns, table), {}, [&](Database::Row& row) {
            if (failure) {
                return;
            }
            if (row[0].isNull()) {
                failure = Failure{fmt::format("{}: a row has no id", table)};
            } else if (!target.run(insert, row)) {
                failure = Failure{fmt::format("{} {}: {}", table, textOf(row[0]), target.lastError())};
            }
        });
    if (!read && !failure) {
        failure = Failure{fmt::format("cannot read its rows of {}: {}", table, source.lastError())};
    }
    return failure;
}

} // namespace

std::optional<QuestionDatabase> QuestionDatabase::open(const std::filesystem::path& path, Check check,
                                                       const std::stop_token& stop) {
    auto db = Database::open(path, Database::Mode::ReadWrite);
    if (db) {
        db->stopWhen(stop);
    }
    // A file installed before the game made its own may still carry a server's triggers.
    if (!db || !db->distrust(MAX_VALUE_BYTES) ||
        (check == Check::Whole && db->value("PRAGMA quick_check(1)").text() != "ok") ||
        !db->run(probeColumns())) {
        return std::nullopt;
    }
    // On a full disk this fails, and the draws are merely slower.
    db->run(PREPARE);
    db->run(INDEXES);
    if (check == Check::Whole && undrawableBecause(*db)) {
        return std::nullopt;
    }
    return QuestionDatabase(std::move(*db));
}

std::optional<Failure> QuestionDatabase::copyRows(const std::filesystem::path& source,
                                                  const std::filesystem::path& target,
                                                  const std::stop_token& stop) {
    auto from = Database::open(source, Database::Mode::ReadOnly);
    if (!from) {
        return from.failure();
    }
    from->stopWhen(stop);
    if (!from->distrust(MAX_VALUE_BYTES, MAX_READING_STEPS)) {
        return Failure{"cannot read it safely: " + from->lastError()};
    }
    if (from->value(PLAIN_TABLES).integer() != 2) {
        return Failure{"its questions are not two plain tables"};
    }
    if (from->value("PRAGMA quick_check(1)").text() != "ok") {
        return Failure{"it is damaged, or takes too long to check"};
    }
    if (!from->run(probeColumns())) {
        return Failure{"a column is missing: " + from->lastError()};
    }
    auto to = Database::open(target, Database::Mode::Create);
    if (!to) {
        return to.failure();
    }
    to->stopWhen(stop);
    std::optional<Failure> failure;
    // One transaction, so that the rows are written once.
    const bool copied = to->transaction([&] {
        if (!makeQuestionTables(*to)) {
            failure = Failure{"cannot make its tables: " + to->lastError()};
        } else {
            failure = copyTable(*from, *to, SCALATA, SCALATA_COLUMNS);
            if (!failure) {
                failure = copyTable(*from, *to, DOMANDE, DOMANDE_COLUMNS);
            }
        }
        return !failure && to->run(INDEXES);
    });
    if (failure || !copied) {
        return failure ? failure : Failure{"cannot write its rows: " + to->lastError()};
    }
    if (auto fault = unusableBecause(*to)) {
        return Failure{std::move(*fault)};
    }
    // A check cut short by a stop may have found nothing.
    return stop.stop_requested() ? std::optional(Failure{"stopped"}) : std::nullopt;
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
    std::vector<Head> heads;
    db_.forEach(selectPool("id, groupSize", DOMANDE, setHeads()), {}, [&heads](Database::Row& row) {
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
