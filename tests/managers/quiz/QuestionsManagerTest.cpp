/*
 * Runs a QuestionsManager on real SQLite files, from the install of the shipped bank through draws
 * and updates to a restart after an update cut short. Much of the work is queued for a worker, so
 * its result shows after worker.finish(), and some tests also look at the state before that call.
 * An update goes from init() with a newer number through the dialog and the download to the
 * worker, which checks the file before the manager changes over to it. The test banks are copies
 * of the shipped one altered by SQL, and the version number or a missing question 1001 tells which
 * bank is serving.
 */
#include "managers/quiz/QuestionsManager.h"

#include "managers/services/ServicesFixture.h"
#include "support/Capabilities.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

namespace vorbela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The version is kept in a file apart from the database, so either can be lost or spoiled without
// the other, and several tests do just that.
const FileRef SHIPPED{"domande/questions.db.txt"};
const FileRef INSTALLED{"questions.db", Folder::Documents};
const FileRef VERSION{"dbVersion.json", Folder::Documents};

std::vector<QuestionId> idsOf(const Questions& questions) {
    std::vector<QuestionId> ids;
    std::ranges::transform(questions, std::back_inserter(ids), &Question::id);
    return ids;
}

struct QuestionsManagerTest : ServicesFixture {
    /// What the start leaves to the worker is done.
    QuestionsManagerTest() { worker.finish(); }

    /// The shipped database, changed by these statements.
    void prepare(const FileRef& file, std::string_view sql) {
        ASSERT_TRUE(sandbox.write(file, *sandbox.read(SHIPPED)));
        ASSERT_TRUE(Database::open(*sandbox.pathOf(file), Database::Mode::ReadWrite)->run(sql)) << sql;
    }

    void install(std::string_view sql) {
        // The number 3 is above the shipped 2, so a start leaves this bank in place. The manager
        // takes notice of it at its next init() or draw.
        prepare(INSTALLED, sql);
        ASSERT_TRUE(sandbox.write(VERSION, R"({"dbVersion": 3})"));
    }

    QuestionsManager questions{runtime, device, sceneManager, usage};
};

TEST_F(QuestionsManagerTest, AClimbHas21DistinctQuestionsWithTheRightAnswerOnEitherSide) {
    const Questions climb = questions.fetchScalataQuestions();
    EXPECT_EQ(questions.dbVersion(), 2);
    EXPECT_EQ(sandbox.read(VERSION), R"({"dbVersion":2})");

    const auto db = Database::open(*sandbox.pathOf(INSTALLED), Database::Mode::ReadOnly);
    std::set<int> sides;
    for (const Question& question : climb) {
        // The index counts from 1: when indiceGiusta is 2, the right answer stands at
        // risposte.at(1). The text is compared with the bank because the draw may put it on either
        // side.
        EXPECT_EQ(db->value("SELECT rispostaGiusta FROM scalata WHERE id = ?", {question.id}).text(),
                  question.risposte.at(static_cast<std::size_t>(question.indiceGiusta - 1)));
        sides.insert(question.indiceGiusta);
    }
    EXPECT_THAT(sides, ElementsAre(1, 2));
    EXPECT_THAT(climb, SizeIs(21));
    EXPECT_EQ(db->value("SELECT count(*) FROM scalata WHERE lasttimeused = ?", {clock.now()}).integer(), 21);
}

TEST_F(QuestionsManagerTest, NoQuestionComesBackWhileThePoolHasOlderOnes) {
    // Of five ids three come back: the repeated 1003 counts once, 999 is not in the bank, and the
    // order is that of the ids, not of the request.
    const auto named = idsOf(questions.retrieveScalataQuestionsByIDs({1007, 1003, 999, 1005, 1003}));
    EXPECT_THAT(named, ElementsAre(1003, 1005, 1007));

    std::set<QuestionId> seen(named.begin(), named.end());
    for (int round = 0; round < 4; ++round) {
        for (const Questions& drawn :
             {questions.fetchScalataQuestions(), questions.fetchScalataSingleQuestion()}) {
            const auto ids = idsOf(drawn);
            seen.insert(ids.begin(), ids.end());
        }
    }
    // A round draws 21 questions and 1 more, so four rounds make 88, and the 3 fetched by id bring
    // it to 91. A repeat would leave the set smaller, so fetching by id must mark a question as
    // used just as a draw does.
    EXPECT_THAT(seen, SizeIs(3 + 4 * 22));
}

TEST_F(QuestionsManagerTest, ASetHoldsSinglesThenWholeGroupsAndNothingThatCannotBeAsked) {
    // What can be asked is the group 1 to 3, the single 9 and, for the tie test, 10. Question 20
    // points to answer 3 of 2, 21 claims five answers where the table has four, 22 points to
    // answer 0 and 23 has no theme. Question 31 has a single answer, which rules out its whole
    // group, 30 included. With nothing else to choose from, all twenty rounds below must give the
    // same ids.
    install(R"(
        DELETE FROM domande;
        INSERT INTO domande (id, parentId, groupSize, numRisposte, rispostaEsatta, tema) VALUES
            (1, 1, 3, 2, 1, 'A'), (2, 1, NULL, 2, 1, 'A'), (3, 1, NULL, 2, 1, 'A'),
            (9, 9, 1, 3, 3, 'B'),
            (10, 10, 1, 2, 2, 'La Pariglia'),
            (20, 20, 1, 2, 3, 'C'), (21, 21, 1, 5, 1, 'C'), (22, 22, 1, 2, 0, 'C'), (23, 23, 1, 3, 1, NULL),
            (30, 30, 2, 2, 1, 'D'), (31, 30, NULL, 1, 1, 'D');
        UPDATE domande SET risposta1 = 'a', risposta2 = 'b', risposta3 = 'c', risposta4 = 'd')");
    // The first opening of a run reads the installed file whole on the worker, and the draws wait for it.
    EXPECT_THAT(questions.fetchSpiedinoQuestions(), IsEmpty());
    // A check still under way does not count as being unable to draw: canDraw() stays true
    // although the draw has just given nothing.
    EXPECT_TRUE(questions.canDraw());
    worker.finish();
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT(idsOf(questions.fetchSpiedinoQuestions()), ElementsAre(9, 1, 2, 3));
        EXPECT_THAT(idsOf(questions.fetchSingleSpiedinoQuestion()), ElementsAre(9));
        EXPECT_THAT(idsOf(questions.fetchSingleQuestion()), ElementsAre(10));
    }
    const Question single = questions.fetchSingleSpiedinoQuestion().at(0);
    // The fourth column is filled too, but numRisposte is 3 and limits what is taken.
    EXPECT_THAT(single.risposte, ElementsAre("a", "b", "c"));
    EXPECT_EQ(single.indiceGiusta, 3);
    EXPECT_EQ(single.tema, "B");
}

TEST_F(QuestionsManagerTest, AnInstalledDatabaseStaysUnlessItIsOldUnnumberedOrDamaged) {
    // In turn: no version, version 1 where the shipped bank has 2, no database, a file cut short,
    // and one cut short after its check. Each returns whether the harm was done, so that a spoiler
    // that fails cannot pass for a repair.
    const std::function<bool()> spoilers[] = {
        [&] { return sandbox.remove(VERSION); },
        [&] { return sandbox.write(VERSION, R"({"dbVersion": 1})"); },
        [&] { return sandbox.remove(INSTALLED); },
        [&] { return sandbox.write(INSTALLED, sandbox.read(INSTALLED)->substr(0, 50'000)); },
        // Damaged where it lies, by another program, after this run has checked it.
        [&] {
            std::error_code error;
            std::filesystem::resize_file(*sandbox.pathOf(INSTALLED), 50'000, error);
            return !error;
        }};
    for (const auto& spoil : spoilers) {
        // Question 1001 marks the bank: while it is missing the installed version 3 is serving,
        // and once it is found the shipped version 2 has taken its place.
        install("DELETE FROM scalata WHERE id = 1001");
        questions.init(0, "");
        worker.finish();
        EXPECT_EQ(questions.dbVersion(), 3);
        EXPECT_THAT(questions.retrieveScalataQuestionsByIDs({1001}), IsEmpty());
        worker.finish();

        ASSERT_TRUE(spoil());
        questions.init(0, "");
        // A draw finds the file damaged where it lies, and has it read whole again.
        questions.retrieveScalataQuestionsByIDs({1001});
        worker.finish();
        EXPECT_EQ(questions.dbVersion(), 2);
        EXPECT_THAT(questions.retrieveScalataQuestionsByIDs({1001}), SizeIs(1));
    }
}

TEST_F(QuestionsManagerTest, AVersionThatCannotBeReadKeepsTheQuestionsAndIsWrittenAgain) {
    const auto path = *sandbox.pathOf(VERSION);
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"empty", [&] { EXPECT_TRUE(sandbox.write(VERSION, "")); }},
        {"cut", [&] { EXPECT_TRUE(sandbox.write(VERSION, R"({"dbVer)")); }},
        {"without its number", [&] { EXPECT_TRUE(sandbox.write(VERSION, R"({"versione": 3})")); }},
        {"not a whole number", [&] { EXPECT_TRUE(sandbox.write(VERSION, R"({"dbVersion": 2.5})")); }},
        {"unreadable",
         [&] {
             std::filesystem::permissions(path, std::filesystem::perms::none);
             // Taking the file's permissions away does not stop a process that holds these
             // capabilities, such as one run by root. They leave the effective set alone, so that
             // held.apply() can raise them again.
             Capabilities::current()
                 .without({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}, Capabilities::Sets::Effective)
                 .apply();
         }},
    };
    const Capabilities held = Capabilities::current();
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // A downloaded bank, whose questions have been drawn.
        install("DELETE FROM scalata WHERE id = 1001");
        questions.init(0, "");
        worker.finish();
        // The draw writes to the bank, so the copy taken next differs from a fresh install, and a
        // bank put back from the shipped file would be noticed.
        ASSERT_THAT(questions.retrieveScalataQuestionsByIDs({1002}), SizeIs(1));
        const auto before = sandbox.read(INSTALLED);

        // This run still knows the number; the next start takes the shipped one's.
        spoil();
        // The manager has 3 in memory, which equals the number offered, so it proposes no update
        // and writes the lost version again.
        questions.init(3, "http://db");
        held.apply();
        EXPECT_EQ(questions.dbVersion(), 3);
        EXPECT_EQ(sandbox.read(VERSION), R"({"dbVersion":3})");
        spoil();
        // A new manager has no memory of the 3 and cannot read it, so it takes the shipped 2. The
        // server offers 2 as well, and no dialog opens. The rights come back after the worker has
        // finished, so the whole start runs without them.
        QuestionsManager next{runtime, device, sceneManager, usage};
        next.init(2, "http://db");
        worker.finish();
        held.apply();
        EXPECT_EQ(next.dbVersion(), 2);
        EXPECT_FALSE(dialogs.top());
        EXPECT_EQ(sandbox.read(VERSION), R"({"dbVersion":2})");
        // The comparison sits inside EXPECT_TRUE, so a mismatch does not print two whole
        // databases.
        EXPECT_TRUE(sandbox.read(INSTALLED) == before);
        EXPECT_THAT(next.retrieveScalataQuestionsByIDs({1001}), IsEmpty());
    }
}

TEST_F(QuestionsManagerTest, OneUpdateIsOfferedAtATimeAndNoneDuringAMatch) {
    questions.init(2, "http://db");
    enter(scenes::SOLO_GAME);
    questions.init(3, "http://db");
    EXPECT_FALSE(dialogs.top());

    enter(scenes::HUB);
    questions.init(3, "http://db");
    questions.init(3, "http://db");
    EXPECT_THAT(network.downloads, IsEmpty());
    dialogs.press("Procedi");
    // A download is already running, so this call adds neither an offer nor a second download.
    questions.init(3, "http://db");
    EXPECT_EQ(dialogs.top().value().title, "Download in corso");
    ASSERT_THAT(network.downloads, SizeIs(1));

    prepare(network.downloads[0].request.target, "");
    network.downloads[0].onEvent({DownloadEvent::Phase::Ended});
    // The worker has yet to check it: the old questions serve meanwhile.
    EXPECT_EQ(dialogs.top().value().title, "Download in corso");
    EXPECT_EQ(questions.dbVersion(), 2);
    EXPECT_THAT(questions.fetchSpiedinoQuestions(), SizeIs(4));
    worker.finish();
    EXPECT_FALSE(dialogs.top());
    EXPECT_EQ(questions.dbVersion(), 3);
    EXPECT_THAT(analytics.names, Contains("questionsDBupdated"));
}

TEST_F(QuestionsManagerTest, AnUpdateThatARunEndsLeavesNothingOfItFromTheNextStartOn) {
    const FileRef made[] = {{"temp_questions.db", Folder::Documents},
                            {"temp_questions.db-journal", Folder::Documents},
                            {"new_questions.db", Folder::Documents},
                            {"new_questions.db-journal", Folder::Documents}};
    questions.init(3, "http://db");
    const auto installed = sandbox.read(INSTALLED);
    dialogs.press("Procedi");
    prepare(network.downloads.at(0).request.target, "");
    network.downloads[0].onEvent({DownloadEvent::Phase::Ended});
    // The program ends while the worker makes the new file.
    worker.stop();
    // The worker was stopped first. Without that, finish() would complete the update, as in the
    // test above, and there would be nothing half done to clear away.
    worker.finish();
    for (const FileRef& file : made) {
        EXPECT_FALSE(sandbox.exists(file)) << file.name;
    }

    // What a kill leaves, as big as it may be.
    for (const FileRef& file : made) {
        ASSERT_TRUE(sandbox.write(file, *sandbox.read(SHIPPED)));
    }
    QuestionsManager next{runtime, device, sceneManager, usage};
    // The new start leaves the clearing to the worker, so the files may still exist until this
    // call returns.
    worker.finish();
    for (const FileRef& file : made) {
        EXPECT_FALSE(sandbox.exists(file)) << file.name;
    }
    EXPECT_TRUE(sandbox.read(INSTALLED) == installed);
    EXPECT_EQ(sandbox.read(VERSION), R"({"dbVersion":2})");
}

TEST_F(QuestionsManagerTest, ADownloadThatCannotSupplyEveryDrawIsRefused) {
    // Each statement breaks one thing that a draw relies on. SQLite can keep 1.5 or a word in a
    // number column, so types are checked row by row, and 2147483648 is one past the largest
    // 32-bit integer. The long insert brings scalata to exactly 500'001 rows. The next flaw leaves
    // 20 rows where a climb needs 21. The last two leave no single outside the tie test, and then
    // three singles with no groups, where a set needs four questions.
    for (const char* flaw :
         {"DROP TABLE scalata", "ALTER TABLE domande DROP COLUMN risposta4",
          "UPDATE scalata SET id = 2147483648 WHERE id = (SELECT max(id) FROM scalata)",
          "UPDATE domande SET rispostaEsatta = 1.5 WHERE id = (SELECT min(id) FROM domande)",
          "UPDATE domande SET numRisposte = 'tre' WHERE id = (SELECT max(id) FROM domande)",
          "UPDATE domande SET risposta3 = '' WHERE numRisposte = 3",
          "UPDATE scalata SET rispostaSbagliata = NULL WHERE id = 1001",
          // Texts that show nothing: blanks, or blanks before the NUL where the panel's text ends.
          "UPDATE scalata SET testoDomanda = char(0) || testoDomanda WHERE id = 1001",
          "UPDATE scalata SET rispostaGiusta = ' ' || char(0) || 'Roma' WHERE id = 1002",
          "UPDATE domande SET testoDomanda = '   ' WHERE id = (SELECT max(id) FROM domande)",
          "UPDATE domande SET risposta2 = char(9, 10, 127, 160, 8202, 12288) WHERE id = "
          "(SELECT min(id) FROM domande)",
          // More rows than any bank has.
          R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500001)
             INSERT INTO scalata (testoDomanda, rispostaGiusta, rispostaSbagliata)
             SELECT 'Domanda ' || i || '?', 'Sì', 'No' FROM n LIMIT 500001 - (SELECT count(*) FROM scalata))",
          "DELETE FROM scalata WHERE id NOT IN (SELECT id FROM scalata LIMIT 20)",
          "DELETE FROM domande WHERE numRisposte = 2",
          "UPDATE domande SET tema = 'PARIGLIA' WHERE groupSize = 1",
          "UPDATE domande SET tema = 'PARIGLIA' WHERE id NOT IN "
          "(SELECT id FROM domande WHERE groupSize = 1 LIMIT 3)"}) {
        questions.init(3, "http://db");
        dialogs.press("Procedi");
        const FakeNetwork::Download download = network.downloads.back();
        prepare(download.request.target, flaw);
        download.onEvent({DownloadEvent::Phase::Ended});
        worker.finish();
        EXPECT_EQ(questions.dbVersion(), 2) << flaw;
        EXPECT_FALSE(sandbox.exists(download.request.target));
        dialogs.press("OK");
    }
}

/// The sizes of the groups of a set, beside a question for the tie test.
std::string groups(std::initializer_list<int> sizes) {
    std::string sql = R"(
        DELETE FROM domande;
        INSERT INTO domande (id, parentId, groupSize, numRisposte, risposta1, risposta2, rispostaEsatta, tema,
                             testoDomanda) VALUES (1, 1, 1, 2, 'a', 'b', 1, 'PARIGLIA', 'Pari?'))";
    int head = 100;
    for (const int size : sizes) {
        // Ids start at 100, 200 and so on, and the head alone carries the size. For {2, 1} this
        // adds 100 with size 2, 101 with NULL under parent 100, and 200 with size 1. A size above
        // 100 would run into the next head's ids.
        for (int id = head; id < head + size; ++id) {
            sql += fmt::format(", ({}, {}, {}, 2, 'a', 'b', 2, 'T', 'Domanda {}?')", id, head,
                               id == head ? std::to_string(size) : "NULL", id);
        }
        head += 100;
    }
    return sql;
}

TEST_F(QuestionsManagerTest, ABankIsRefusedIfTheDrawOfASetFallsShortInAnyOrderOfItsShuffle) {
    // A set takes whole groups in shuffled order until it has four questions, and passes over a
    // group that no longer fits. With {3, 2, 1} the order 2, 1, 3 stops at three, and with {2, 1,
    // 1, 1} so does 1, 1, 1, 2. With {2, 2, 1, 1} even 1, 2, 2, 1 reaches four, since the second
    // pair is passed over and the last single fits. A bank is refused if a single order falls
    // short, even when others succeed.
    const struct {
        std::initializer_list<int> sizes;
        bool fallsShort;
    } cases[] = {{{3, 2, 1}, true}, {{2, 1, 1, 1}, true}, {{4, 1}, true},           {{3}, true},
                 {{3, 1}, false},   {{2, 1, 1}, false},   {{4, 1, 1, 1, 1}, false}, {{2, 2, 1, 1}, false}};
    const FileRef sent{"sent.db", Folder::Documents};
    const FileRef made{"made.db", Folder::Documents};
    for (const auto& [sizes, fallsShort] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector(sizes)));
        prepare(sent, groups(sizes));
        ASSERT_TRUE(sandbox.remove(made));
        const auto failure = QuestionDatabase::copyRows(*sandbox.pathOf(sent), *sandbox.pathOf(made));
        EXPECT_EQ(failure.has_value(), fallsShort);

        // What the draw itself does with the same rows.
        auto drawn = QuestionDatabase::open(*sandbox.pathOf(made), QuestionDatabase::Check::Done);
        // This holds for the refused banks too: copyRows() has written their rows, so the draw can
        // be tried on both kinds.
        ASSERT_TRUE(drawn);
        Random random(7);
        int short_ = 0;
        // With {2, 1, 1, 1} a set falls short when the pair comes last, one order in four if the
        // shuffle is even, so 60 draws are enough to meet it. The fixed seed makes a result
        // repeatable.
        for (int set = 0; set < 60; ++set) {
            short_ += drawn->drawSpiedino({random, set}).size() < 4 ? 1 : 0;
        }
        EXPECT_EQ(short_ > 0, fallsShort) << short_;
    }
}

TEST_F(QuestionsManagerTest, AQuestionFileThatCannotBeReadJustNowIsLeftAsItIs) {
    const auto path = *sandbox.pathOf(INSTALLED);
    const struct {
        const char* name;
        std::function<std::function<void()>()> block;
    } cases[] = {
        {"held by another program",
         [&] {
             // Shared ownership lets the returned function keep the connection, and with it the
             // lock, alive until the rollback.
             auto holder =
                 std::make_shared<Database>(std::move(*Database::open(path, Database::Mode::ReadWrite)));
             // This delete is not committed. Question 1002 must be back after the rollback, and it
             // is the one result expected at the end, since install() has removed 1001 for good.
             EXPECT_TRUE(holder->run("BEGIN EXCLUSIVE; DELETE FROM scalata WHERE id = 1002"));
             return [holder] { holder->run("ROLLBACK"); };
         }},
        {"unreadable",
         [&] {
             std::filesystem::permissions(path, std::filesystem::perms::none);
             const Capabilities held = Capabilities::current();
             held.without({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}, Capabilities::Sets::Effective).apply();
             return [held, path] {
                 held.apply();
                 std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
             };
         }},
    };
    for (const auto& [name, block] : cases) {
        SCOPED_TRACE(name);
        // A downloaded bank, whose questions have been drawn.
        install("DELETE FROM scalata WHERE id = 1001");
        questions.init(0, "");
        worker.finish();
        const auto before = sandbox.read(INSTALLED);
        logLines.clear();

        const auto unblock = block();
        questions.init(0, "");
        EXPECT_THAT(questions.fetchScalataQuestions(), IsEmpty());
        // Unlike a check still under way, a file that cannot be read makes canDraw() false. It
        // becomes true again below without another init().
        EXPECT_FALSE(questions.canDraw());
        unblock();
        EXPECT_THAT(logLines, Contains(testing::HasSubstr("cannot read questions.db")));
        EXPECT_TRUE(sandbox.read(INSTALLED) == before);
        EXPECT_EQ(questions.dbVersion(), 3);
        EXPECT_TRUE(questions.canDraw());
        EXPECT_THAT(questions.retrieveScalataQuestionsByIDs({1001, 1002}), SizeIs(1));
    }
}

} // namespace
} // namespace vorbela
