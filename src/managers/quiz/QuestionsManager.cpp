#include "managers/quiz/QuestionsManager.h"

#include "managers/Playing.h"
#include "managers/services/Usage.h"
#include "platform/data/Json.h"
#include "platform/device/Graphics.h"
#include "utilities/FileUtils.h"

#include <fmt/core.h>

namespace vorbela {
namespace {

const FileRef SHIPPED{"domande/questions.db.txt", Folder::Resources};
const FileRef INSTALLED{"questions.db", Folder::Documents};
const FileRef DOWNLOAD{"temp_questions.db", Folder::Documents};
/// What the library may leave beside a download: the journal of one that a kill interrupted while it was made
/// over, which it would play back into the next, and the files that a server's journal mode asks for.
const FileRef BESIDE_DOWNLOAD[] = {{"temp_questions.db-journal", Folder::Documents},
                                   {"temp_questions.db-wal", Folder::Documents},
                                   {"temp_questions.db-shm", Folder::Documents}};
const FileRef VERSION{"dbVersion.json", Folder::Documents};
/// What a kill during a draw leaves behind. SQLite would play it back into whichever file it finds beside it.
const FileRef JOURNAL{"questions.db-journal", Folder::Documents};

constexpr std::size_t MAX_DOWNLOAD_BYTES = 128 << 20;
/// The player can do nothing else meanwhile. The questions take seconds on a modest line; a line that takes
/// longer than this has as good as stalled.
constexpr Duration DOWNLOAD_PATIENCE = 3min;

std::optional<QuestionDatabase> open(const Sandbox& sandbox, const FileRef& file) {
    return QuestionDatabase::open(*sandbox.pathOf(file));
}

void removeBesideDownload(const Sandbox& sandbox) {
    for (const FileRef& file : BESIDE_DOWNLOAD) {
        sandbox.remove(file);
    }
}

} // namespace

QuestionsManager::QuestionsManager(Runtime& runtime, const Device& device, const SceneManager& scenes,
                                   Usage& usage)
    : device_(device), scenes_(scenes), usage_(usage), update_(runtime), scope_(runtime) {
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.kind == SystemEvent::Kind::Exit) {
            database_.reset();
        }
    });
}

void QuestionsManager::init(int remoteVersion, const std::string& remoteUrl) {
    openDB();
    if (dbVersion_ < remoteVersion && !isPlaying(scenes_) && !updating_) {
        offerUpdate(remoteVersion, remoteUrl);
    }
}

Questions QuestionsManager::fetchScalataQuestions() {
    return fetch([](auto& database, auto draw) { return database.drawScalata(SCALATA_LENGTH, draw); });
}

Questions QuestionsManager::fetchScalataSingleQuestion() {
    return fetch([](auto& database, auto draw) { return database.drawScalata(1, draw); });
}

Questions QuestionsManager::retrieveScalataQuestionsByIDs(const std::vector<QuestionId>& ids) {
    return fetch([&ids](auto& database, auto draw) { return database.takeScalata(ids, draw); });
}

Questions QuestionsManager::fetchSpiedinoQuestions() {
    return fetch(&QuestionDatabase::drawSpiedino);
}

Questions QuestionsManager::fetchSingleSpiedinoQuestion() {
    return fetch(&QuestionDatabase::drawSpiedinoSingle);
}

Questions QuestionsManager::fetchSingleQuestion() {
    return fetch(&QuestionDatabase::drawTieTest);
}

Questions QuestionsManager::fetch(const Fetch& draw) {
    const auto attempt = [&] {
        return database_ ? draw(*database_, {scope_.runtime().random(), device_.clock.now()}) : Questions();
    };
    if (Questions questions = attempt(); !questions.empty()) {
        return questions;
    }
    // The database is not open yet, or has been damaged since.
    openDB();
    return attempt();
}

void QuestionsManager::openDB() {
    database_.reset();
    dbVersion_ = getCurrentDBVersion();
    if (dbVersion_ >= SHIPPED_DB_VERSION) {
        database_ = open(device_.sandbox, INSTALLED);
    }
    if (!database_) {
        copyDBFromResources();
        database_ = open(device_.sandbox, INSTALLED);
    }
    if (!database_) {
        scope_.runtime().log().warn("cannot install the question database");
    }
}

void QuestionsManager::copyDBFromResources() {
    // The version goes first, so that a kill cannot leave a newer number on the shipped questions.
    const Sandbox& sandbox = device_.sandbox;
    if (sandbox.exists(SHIPPED) && sandbox.remove(VERSION) && sandbox.remove(JOURNAL) &&
        FileUtils::copyFile(sandbox, SHIPPED, INSTALLED, true) == FileUtils::CopyResult::Copied) {
        saveDBVersion(SHIPPED_DB_VERSION);
    }
}

int QuestionsManager::getCurrentDBVersion() const {
    const auto saved = Json::parse(device_.sandbox.read(VERSION).value_or(""));
    return saved ? (*saved)["dbVersion"].smallInteger().value_or(0) : 0;
}

void QuestionsManager::saveDBVersion(int version) {
    dbVersion_ = version;
    if (!device_.sandbox.write(VERSION, Json(Json::Object{{"dbVersion", version}}).dump())) {
        scope_.runtime().log().warn("cannot write " + VERSION.name);
    }
}

void QuestionsManager::offerUpdate(int version, const std::string& url) {
    updating_ = true;
    device_.dialogs.show(
        {"Attenzione",
         "E' disponibile un aggiornamento delle domande.\nPer continuare a giocare è necessario scaricarle.",
         {"Procedi"}},
        update_.bind([this, version, url](int) { downloadQuestionsDB(version, url); }));
}

void QuestionsManager::downloadQuestionsDB(int version, const std::string& url) {
    using Phase = DownloadEvent::Phase;
    device_.dialogs.show(
        {"Download in corso", "Per favore attendi mentre è in corso lo scaricamento delle domande"},
        update_.bind([](int) {}));
    device_.network.download({.url = url, .target = DOWNLOAD, .maxBytes = MAX_DOWNLOAD_BYTES},
                             update_.bind([this, version](const DownloadEvent& event) {
                                 if (event.phase == Phase::Ended || event.phase == Phase::Failed) {
                                     endUpdate(version, event.phase == Phase::Ended);
                                 }
                             }));
    // Ending the update ends the download with it.
    update_.after(DOWNLOAD_PATIENCE, [this, version] { endUpdate(version, false); });
}

void QuestionsManager::endUpdate(int version, bool downloaded) {
    update_.clear();
    updating_ = false;
    if (downloaded && installDownload(version)) {
        usage_.report("questionsDBupdated", "dbVersion", version);
    } else {
        device_.dialogs.tell(
            {"Errore", "Non è stato possibile aggiornare le domande.\nRiprova più tardi.", {"OK"}});
    }
    device_.sandbox.remove(DOWNLOAD);
}

bool QuestionsManager::installDownload(int version) {
    const Sandbox& sandbox = device_.sandbox;
    removeBesideDownload(sandbox);
    Graphics& graphics = scope_.runtime().graphics();
    const auto measure = [&graphics](const Font& font, std::string_view line) {
        return graphics.textWidth(font, line);
    };
    const auto bank = QuestionDatabase::readBank(*sandbox.pathOf(DOWNLOAD));
    removeBesideDownload(sandbox);
    const auto faults = bank ? faultsOf(*bank, measure) : std::vector{bank.failure().message};
    if (!faults.empty()) {
        const auto more = faults.size() > 1 ? fmt::format(", and {} more faults", faults.size() - 1) : "";
        scope_.runtime().log().warn(
            fmt::format("the downloaded questions are refused: {}{}", faults.front(), more));
        return false;
    }
    // What is put in place is the game's own file, with nothing of the server's but the rows.
    if (!sandbox.remove(DOWNLOAD) || !QuestionDatabase::make(*sandbox.pathOf(DOWNLOAD), *bank)) {
        scope_.runtime().log().warn("cannot make the downloaded questions into a database");
        return false;
    }
    database_.reset();
    const bool replaced = device_.sandbox.move(DOWNLOAD, INSTALLED);
    if (replaced) {
        saveDBVersion(version);
    }
    database_ = open(device_.sandbox, INSTALLED);
    return replaced;
}

} // namespace vorbela
