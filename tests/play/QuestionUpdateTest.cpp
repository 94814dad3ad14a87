#include "managers/quiz/QuestionsManager.h"
#include "platform/data/Files.h"
#include "play/support/Phone.h"
#include "support/Replies.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::SizeIs;

/// The shipped database with every climb question reworded.
std::string newerDatabase() {
    const TempFolder folder;
    const auto file = folder.path() / "questions.db";
    std::filesystem::copy_file(installedResources() / "domande/questions.db.txt", file);
    Database::open(file, Database::Mode::ReadWrite)->run("UPDATE scalata SET testoDomanda = 'Nuova?'");
    return readFile(file).value();
}

struct QuestionUpdate : testing::Test {
    QuestionUpdate() { anna.start(); }

    void acceptUpdate(HttpResponse file) {
        Json config = replies::config();
        config.set("remoteDbVersion", 3);
        config.set("remoteDbURL", server.publish(std::move(file)));
        server.answerOnce("getconfig", config.dump());
        anna.leaveFor(0s);
        anna.press("Procedi");
        anna.waitUntil([this] { return anna.dialog().title != "Download in corso"; });
    }

    QuestionsManager& questions() const { return anna.game().questions; }

    TestServer server;
    Phone anna{server};
    const std::string newer = newerDatabase();
};

TEST_F(QuestionUpdate, ASoundDownloadIsAskedFromAtOnceAndAfterARestart) {
    acceptUpdate({.status = 200, .body = newer});
    EXPECT_EQ(anna.dialog().title, "");
    EXPECT_THAT(anna.usage(), Contains("questionsDBupdated"));
    EXPECT_EQ(questions().fetchScalataQuestions().at(20).testoDomanda, "Nuova?");

    anna.restart();
    EXPECT_EQ(questions().dbVersion(), 3);
    EXPECT_EQ(questions().fetchScalataSingleQuestion().at(0).testoDomanda, "Nuova?");
}

TEST_F(QuestionUpdate, AnyOtherDownloadChangesNothingAndThePlayerIsTold) {
    const Sandbox& sandbox = anna.game().device.sandbox;
    const FileRef installed{"questions.db", Folder::Documents};
    const std::string half = newer.substr(0, newer.size() / 2);
    const HttpResponse files[] = {{.status = 404, .body = newer},
                                  {.isError = true, .status = 200, .body = half},
                                  {.status = 200, .body = half},
                                  {.status = 200, .body = "<html>Accedi alla rete</html>"}};
    for (const HttpResponse& file : files) {
        const auto before = sandbox.read(installed);
        acceptUpdate(file);
        EXPECT_EQ(anna.dialog().title, "Errore");
        anna.press("OK");
        EXPECT_TRUE(sandbox.read(installed) == before);
        EXPECT_FALSE(sandbox.exists({"temp_questions.db", Folder::Documents}));
        EXPECT_EQ(questions().dbVersion(), 2);
        EXPECT_THAT(questions().fetchSpiedinoQuestions(), SizeIs(4));
    }
}

} // namespace
} // namespace vorbela
