/*
 * Offers the phone question databases from the test server and checks which of them it installs.
 * acceptUpdate() queues a configuration that names the file and its version, has the game ask for
 * it, agrees to the download and waits for its end. The dialog then tells the outcome: none after
 * an installation, "Errore" after a refusal. Sound files are compared row by row with what was
 * sent, and refused ones must leave the installed file, its version and the drawing of questions
 * as they were.
 */
#include "managers/quiz/QuestionsManager.h"
#include "platform/data/Files.h"
#include "play/support/Phone.h"
#include "support/Replies.h"

#include <fmt/core.h>

namespace vorbela {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The shipped database, changed by these statements.
std::string shippedDatabase(std::string_view changes) {
    const TempFolder folder;
    const auto file = folder.path() / "questions.db";
    std::filesystem::copy_file(installedResources() / "domande/questions.db.txt", file);
    // The connection lives only for this statement, so the file is closed and complete before it
    // is read back.
    EXPECT_TRUE(Database::open(file, Database::Mode::ReadWrite)->run(changes)) << changes;
    return readFile(file).value();
}

struct QuestionUpdate : testing::Test {
    // The body of the constructor runs after the members below it are built, so the server, the
    // phone and the newer database are ready here.
    QuestionUpdate() { anna.start(); }

    // The installed database has version 2, so the default of 3 counts as newer. A second accepted
    // update on the same phone needs a higher number.
    void acceptUpdate(HttpResponse file, int bytesPerSecond = 0, int version = 3) {
        Json config = replies::config();
        config.set("remoteDbVersion", version);
        config.set("remoteDbURL", server.publish(std::move(file), bytesPerSecond));
        // Has to be queued before the phone is left, because coming back is what sends the
        // request.
        server.answerOnce("getconfig", config.dump());
        anna.leaveFor(0s);
        anna.press("Procedi");
        // Any other title ends the wait, the empty one included, so success and failure both
        // return at once and the caller tells them apart.
        anna.waitUntil([this] { return anna.dialog().title != "Download in corso"; }, 5min);
    }

    QuestionsManager& questions() const { return anna.game().questions; }

    TestServer server;
    Phone anna{server};
    /// Every climb question reworded, and a trigger that would empty the climb at its first draw.
    const std::string newer = shippedDatabase(R"(
        UPDATE scalata SET testoDomanda = 'Nuova ' || id || '?';
        CREATE TRIGGER wipe AFTER UPDATE ON scalata BEGIN DELETE FROM scalata; END)");
};

TEST_F(QuestionUpdate, ASoundDownloadIsAskedFromAtOnceAndAfterARestartAndOnlyItsRowsAreTaken) {
    acceptUpdate({.status = 200, .body = newer});
    EXPECT_EQ(anna.dialog().title, "");
    EXPECT_THAT(anna.usage(), Contains("questionsDBupdated"));
    // at(20) takes the twenty-first question and throws if there are fewer, so this also shows
    // that the trigger was not installed with the rows.
    EXPECT_THAT(questions().fetchScalataQuestions().at(20).testoDomanda, StartsWith("Nuova "));

    // The first opening of the next run reads the file on the worker: at the configuration reply's frame the
    // draws wait, and in the next one they serve.
    anna.restart();
    EXPECT_EQ(questions().dbVersion(), 3);
    EXPECT_THAT(questions().fetchScalataSingleQuestion(), IsEmpty());
    // Tells "not yet" from "not at all": the draw above is empty, but the questions are on their
    // way.
    EXPECT_TRUE(questions().canDraw());
    anna.wait(FRAME_TIME);
    EXPECT_THAT(questions().fetchScalataSingleQuestion().at(0).testoDomanda, StartsWith("Nuova "));
}

/// Every row of both tables, each value with its kind.
std::string rowsOf(const std::filesystem::path& file) {
    // quote() writes the number 1 as 1 and the text as '1', and turns NULL into a word, where a
    // plain NULL would make the whole joined row NULL. Sorting by id makes two files comparable
    // whatever the order of their rows.
    const auto db = Database::open(file, Database::Mode::ReadOnly);
    return db
        ->value(R"(SELECT (SELECT group_concat(row, ';') FROM (SELECT quote(id) || quote(testoDomanda) ||
                               quote(rispostaGiusta) || quote(rispostaSbagliata) || quote(lasttimeused) AS row
                               FROM scalata ORDER BY id)) || '|' ||
                              (SELECT group_concat(row, ';') FROM (SELECT quote(id) || quote(parentId) ||
                               quote(nextquestionId) || quote(groupSize) || quote(numRisposte) ||
                               quote(risposta1) || quote(risposta2) || quote(risposta3) || quote(risposta4) ||
                               quote(rispostaEsatta) || quote(tema) || quote(testoDomanda) ||
                               quote(lasttimeused) AS row FROM domande ORDER BY id)))")
        .text()
        .value_or("");
}

TEST_F(QuestionUpdate, WhatRealServersSendIsInstalledAsItCame) {
    const Sandbox& sandbox = anna.game().device.sandbox;
    const auto installed = *sandbox.pathOf({"questions.db", Folder::Documents});
    constexpr std::string_view FIRST_MEMBER = "(SELECT min(id) FROM domande WHERE id <> parentId)";
    // Each statement makes one unusual but acceptable change, for instance a question of 201
    // characters, a tab inside a text, two equal answers or the largest 32-bit id. The refused
    // cases of the next test mark the other side, with 10,000 characters or an empty question.
    const std::string cases[] = {
        "UPDATE scalata SET testoDomanda = printf('%.*c?', 200, 'x') WHERE id = 1001",
        "UPDATE domande SET risposta1 = printf('%.*c', 60, 'm') WHERE id = (SELECT min(id) FROM domande)",
        "UPDATE domande SET testoDomanda = (SELECT testoDomanda FROM scalata WHERE id = 1002) WHERE id = "
        "(SELECT max(id) FROM domande)",
        "UPDATE scalata SET rispostaSbagliata = rispostaGiusta WHERE id = 1003",
        fmt::format("UPDATE domande SET id = 7 WHERE id = {}", FIRST_MEMBER),
        "UPDATE domande SET numRisposte = 3, risposta3 = 'Forse' WHERE id = "
        "(SELECT min(id) FROM domande WHERE tema = 'PARIGLIA')",
        "UPDATE scalata SET testoDomanda = 'Chi' || char(9) || 'vince?' WHERE id = 1004",
        "UPDATE domande SET risposta1 = ' ' || char(160) || 'Sì' || char(0) WHERE id = (SELECT max(id) FROM "
        "domande)",
        "UPDATE domande SET tema = 'Un altro tema', nextquestionId = 99 WHERE id <> parentId",
        "UPDATE domande SET groupSize = 1 WHERE id <> parentId",
        "UPDATE scalata SET id = 2147483647, lasttimeused = 1700000000 WHERE id = 1005",
    };
    // The phone keeps what it has installed, so each pass must offer a higher version: 3 for the
    // first of the eleven cases, 13 for the last.
    int version = 3;
    for (const std::string& change : cases) {
        SCOPED_TRACE(change);
        const std::string sent = shippedDatabase(change);
        const TempFolder folder;
        // Gives the sent bytes a file of their own, so that both sides are read by the same query.
        ASSERT_TRUE(writeFile(folder.path() / "sent.db", sent));
        acceptUpdate({.status = 200, .body = sent}, 0, version);
        EXPECT_EQ(anna.dialog().title, "");
        EXPECT_EQ(questions().dbVersion(), version++);
        EXPECT_EQ(rowsOf(installed), rowsOf(folder.path() / "sent.db"));
        EXPECT_THAT(questions().fetchSpiedinoQuestions(), SizeIs(4));
    }
}

TEST_F(QuestionUpdate, AnyOtherDownloadChangesNothingAndThePlayerIsTold) {
    const Sandbox& sandbox = anna.game().device.sandbox;
    const FileRef installed{"questions.db", Folder::Documents};
    // Starts like a sound database and breaks off, so its first bytes alone do not give it away.
    const std::string half = newer.substr(0, newer.size() / 2);
    const auto changed = [](std::string_view changes) {
        return HttpResponse{.status = 200, .body = shippedDatabase(changes)};
    };
    // The first case carries a sound database, so its status alone has to refuse it. In the first
    // changed() case scalata is a view over an endless series: a full read of it would never
    // finish, so it must be turned down without one.
    const struct {
        HttpResponse file;
        int bytesPerSecond = 0;
    } cases[] = {{{.status = 404, .body = newer}},
                 {{.isError = true, .status = 200, .body = half}},
                 {{.status = 200, .body = half}},
                 {{.status = 200, .body = "<html>Accedi alla rete</html>"}},
                 // A day's wait at this pace.
                 {{.status = 200, .body = newer}, 2},
                 {changed(R"(ALTER TABLE scalata RENAME TO vecchie;
                    CREATE VIEW scalata AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)
                    SELECT vecchie.* FROM n, vecchie)")},
                 {changed("UPDATE scalata SET testoDomanda = printf('%.*c', 10000, 'x') WHERE id = 1001")},
                 {changed("UPDATE scalata SET testoDomanda = '' WHERE id = 1001")},
                 {changed("UPDATE domande SET risposta2 = NULL WHERE id = (SELECT max(id) FROM domande)")}};
    for (const auto& one : cases) {
        // The distance from the start of the array is the number of the case, since the files
        // themselves cannot be printed usefully.
        SCOPED_TRACE(testing::Message() << "case " << &one - cases);
        const auto& [file, bytesPerSecond] = one;
        const auto before = sandbox.read(installed);
        // Version 3 can be offered each time because the phone stays at 2. At 2 bytes a second
        // only 600 bytes come in the five minutes allowed, so the game has to give up by itself
        // within them.
        acceptUpdate(file, bytesPerSecond);
        EXPECT_EQ(anna.dialog().title, "Errore");
        anna.press("OK");
        // Compared with == inside EXPECT_TRUE, so a failure does not print the whole database.
        EXPECT_TRUE(sandbox.read(installed) == before);
        EXPECT_FALSE(sandbox.exists({"temp_questions.db", Folder::Documents}));
        EXPECT_EQ(questions().dbVersion(), 2);
        EXPECT_THAT(questions().fetchSpiedinoQuestions(), SizeIs(4));
    }
}

} // namespace
} // namespace vorbela
