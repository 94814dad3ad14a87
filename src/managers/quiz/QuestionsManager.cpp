#include "managers/quiz/QuestionsManager.h"

#include "managers/Playing.h"
#include "managers/services/Usage.h"
#include "platform/data/Json.h"
#include "utilities/FileUtils.h"

#include <fmt/core.h>

#include <filesystem>

namespace vorbela {
namespace {

const FileRef SHIPPED{"domande/questions.db.txt", Folder::Resources};
const FileRef INSTALLED{"questions.db", Folder::Documents};
const FileRef DOWNLOAD{"temp_questions.db", Folder::Documents};
/// The game's own file, made from the rows of the download.
const FileRef MADE{"new_questions.db", Folder::Documents};
/// What the library may leave beside the download and the file made from it: the journal of one that a kill
/// interrupted while it was made, which it would play back into the next, and the files that a server's
/// journal mode asks for.
const FileRef BESIDE_UPDATE[] = {{"temp_questions.db-journal", Folder::Documents},
                                 {"temp_questions.db-wal", Folder::Documents},
                                 {"temp_questions.db-shm", Folder::Documents},
                                 {"new_questions.db-journal", Folder::Documents}};
const FileRef VERSION{"dbVersion.json", Folder::Documents};
/// What a kill during a draw leaves behind. SQLite would play it back into whichever file it finds beside it.
const FileRef JOURNAL{"questions.db-journal", Folder::Documents};

constexpr std::size_t MAX_DOWNLOAD_BYTES = 128 << 20;
/// The player can do nothing else meanwhile. The questions take seconds on a modest line; a line that takes
/// longer than this has as good as stalled.
constexpr Duration DOWNLOAD_PATIENCE = 3min;

/// Neither is opened or replaced when it is no file, or another program's.
std::optional<Failure> unfitFileIn(const Sandbox& sandbox) {
    for (const FileRef& file : {INSTALLED, VERSION}) {
        if (auto refused = dataFileRefusal(*sandbox.pathOf(file))) {
            return refused;
        }
    }
    const std::filesystem::path path = *sandbox.pathOf(INSTALLED);
    const auto database = sandbox.exists(INSTALLED) ? Database::open(path, Database::Mode::ReadOnly)
                                                    : Result<Database>(Failure{});
    if (database && database->belongsToAnotherProgram({"scalata", "domande"})) {
        return Failure{fmt::format(
            "{}: holds the tables of another program, and none of the questions'; it is left as it is",
            path.string())};
    }
    return std::nullopt;
}

/// Leaves nothing beside the download that could be taken for a part of it.
bool removeLeftovers(const Sandbox& sandbox) {
    bool removed = sandbox.remove(MADE);
    for (const FileRef& file : BESIDE_UPDATE) {
        removed = sandbox.remove(file) && removed;
    }
    return removed;
}

/// Whatever an update makes, the download too.
void removeUpdate(const Sandbox& sandbox) {
    sandbox.remove(DOWNLOAD);
    removeLeftovers(sandbox);
}

} // namespace

QuestionsManager::QuestionsManager(Runtime& runtime, const Device& device, const SceneManager& scenes,
                                   Usage& usage)
    : device_(device), scenes_(scenes), usage_(usage), update_(runtime), check_(runtime), scope_(runtime) {
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.kind == SystemEvent::Kind::Exit) {
            database_.reset();
        }
    });
    // A run that was killed during an update may have left its large files, which nothing would use.
    device_.worker.run([sandbox = device_.sandbox](const std::stop_token&) { removeUpdate(sandbox); },
                       scope_.bind([this] {
                           tidied_ = true;
                           if (afterTidy_) {
                               std::exchange(afterTidy_, {})();
                           }
                       }));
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

bool QuestionsManager::canDraw() {
    if (!database_) {
        openDB();
    }
    return database_.has_value() || checking_;
}

Questions QuestionsManager::fetch(const Fetch& draw) {
    const auto attempt = [&] {
        return database_ ? draw(*database_, {scope_.runtime().random(), device_.clock.now()}) : Questions();
    };
    if (database_) {
        if (Questions questions = attempt(); !questions.empty()) {
            return questions;
        }
        // Damaged since, unless another program only holds it for a while.
        if (!Database::isOutOfReach(*device_.sandbox.pathOf(INSTALLED))) {
            checked_.reset();
        }
    }
    openDB();
    return attempt();
}

void QuestionsManager::openDB() {
    if (checking_) {
        // Its end opens the file.
        return;
    }
    database_.reset();
    dbVersion_ = getCurrentDBVersion();
    if (dbVersion_ >= SHIPPED_DB_VERSION) {
        const std::filesystem::path path = *device_.sandbox.pathOf(INSTALLED);
        if (const auto identity = identityOf(path); identity && identity != checked_) {
            checkInstalled(path, *identity);
            return;
        }
        database_ = openInstalled();
    }
    afterOpening();
}

void QuestionsManager::checkInstalled(const std::filesystem::path& path, const FileIdentity& identity) {
    // Reading a large bank whole takes longer than a frame. The draws wait meanwhile, as they do for a file
    // that cannot be read.
    checking_ = true;
    auto checked = std::make_shared<std::optional<QuestionDatabase>>();
    device_.worker.run(
        [checked, path](const std::stop_token& stop) {
            *checked = QuestionDatabase::open(path, QuestionDatabase::Check::Whole, stop);
        },
        check_.bind([this, checked, path, identity] {
            checking_ = false;
            if (identityOf(path) != identity) {
                // Replaced meanwhile: the new file is checked in its turn.
                openDB();
            } else {
                database_ = std::move(*checked);
                checked_ = database_ ? std::optional(identity) : std::nullopt;
                afterOpening();
            }
            if (afterCheck_ && !checking_) {
                std::exchange(afterCheck_, {})();
            }
        }));
}

void QuestionsManager::afterOpening() {
    const Sandbox& sandbox = device_.sandbox;
    if (database_ && versionLost_) {
        saveDBVersion(dbVersion_);
    }
    if (!database_ && Database::isOutOfReach(*sandbox.pathOf(INSTALLED))) {
        // Replaced, it would lose the questions that were downloaded and which of them were asked.
        scope_.runtime().log().warn(
            fmt::format("cannot read {} just now, as another program holds it or it may not be read; "
                        "it is left as it is",
                        INSTALLED.name));
        return;
    }
    if (const auto unfit = database_ ? std::nullopt : unfitFileIn(sandbox)) {
        scope_.runtime().log().warn(unfit->message);
        return;
    }
    if (!database_) {
        // The shipped questions are few, and quickly checked.
        copyDBFromResources();
        database_ = openInstalled();
    }
    if (!database_) {
        scope_.runtime().log().warn("cannot install the question database");
    }
}

std::optional<Failure> QuestionsManager::unfitFile() const {
    return unfitFileIn(device_.sandbox);
}

std::optional<QuestionDatabase> QuestionsManager::openInstalled(QuestionDatabase::Check check) {
    const std::filesystem::path path = *device_.sandbox.pathOf(INSTALLED);
    const std::optional<FileIdentity> identity = identityOf(path);
    // Only the game writes to its own file, and a draw changes nothing that the check reads: a file that has
    // been checked once need not be read whole again at every configuration reply.
    if (identity && identity == checked_) {
        check = QuestionDatabase::Check::Done;
    }
    std::optional<QuestionDatabase> database = QuestionDatabase::open(path, check);
    // One that another program holds for a while is still the file that was checked.
    if (database) {
        checked_ = identity;
    } else if (!Database::isOutOfReach(path)) {
        checked_.reset();
    }
    return database;
}

void QuestionsManager::copyDBFromResources() {
    checked_.reset();
    // The version goes first, so that a kill cannot leave a newer number on the shipped questions.
    const Sandbox& sandbox = device_.sandbox;
    if (sandbox.exists(SHIPPED) && sandbox.remove(VERSION) && sandbox.remove(JOURNAL) &&
        FileUtils::copyFile(sandbox, SHIPPED, INSTALLED, true) == FileUtils::CopyResult::Copied) {
        saveDBVersion(SHIPPED_DB_VERSION);
    }
}

int QuestionsManager::getCurrentDBVersion() {
    const Sandbox& sandbox = device_.sandbox;
    if (!sandbox.exists(VERSION)) {
        versionLost_ = false;
        return 0;
    }
    const auto saved = Json::parse(sandbox.read(VERSION).value_or(""));
    const auto version = saved ? (*saved)["dbVersion"].smallInteger() : std::nullopt;
    versionLost_ = !version;
    // Only a missing number replaces the questions. One that cannot be read is the shipped one's at least,
    // and the one that this run last knew if that is higher.
    return version.value_or(std::max(dbVersion_, SHIPPED_DB_VERSION));
}

void QuestionsManager::saveDBVersion(int version) {
    dbVersion_ = version;
    versionLost_ = !device_.sandbox.write(VERSION, Json(Json::Object{{"dbVersion", version}}).dump());
    if (versionLost_) {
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
    const auto begin = [this, version, url] {
        device_.network.download({.url = url, .target = DOWNLOAD, .maxBytes = MAX_DOWNLOAD_BYTES},
                                 update_.bind([this, version](const DownloadEvent& event) {
                                     if (event.phase == Phase::Ended) {
                                         onDownloaded(version);
                                     } else if (event.phase == Phase::Failed) {
                                         endUpdate(version, false);
                                     }
                                 }));
    };
    // Not into a file that the worker is still removing.
    if (tidied_) {
        begin();
    } else {
        afterTidy_ = begin;
    }
    // Ending the update ends the download with it.
    patience_ = update_.after(DOWNLOAD_PATIENCE, [this, version] { endUpdate(version, false); });
}

void QuestionsManager::onDownloaded(int version) {
    patience_.cancel();
    const Sandbox& sandbox = device_.sandbox;
    if (!removeLeftovers(sandbox)) {
        scope_.runtime().log().warn("cannot remove what an earlier update of the questions left");
        endUpdate(version, false);
        return;
    }
    // Reading, checking and writing take a while with a large bank, and the frames go on meanwhile.
    auto failure = std::make_shared<std::optional<Failure>>();
    device_.worker.run(
        [failure, sandbox, source = *sandbox.pathOf(DOWNLOAD),
         target = *sandbox.pathOf(MADE)](const std::stop_token& stop) {
            *failure = QuestionDatabase::copyRows(source, target, stop);
            // Letting go of a large file takes a while too.
            std::error_code removedLater;
            std::filesystem::remove(source, removedLater);
            if (stop.stop_requested()) {
                // The run ends, and nothing will take what was made.
                removeUpdate(sandbox);
            }
        },
        update_.bind([this, version, failure] {
            if (*failure) {
                scope_.runtime().log().warn("the downloaded questions are refused: " + (*failure)->message);
            }
            const auto finish = [this, version, failure] {
                endUpdate(version, !*failure && install(version));
            };
            // Not while the worker still reads the file that would be replaced.
            if (checking_) {
                afterCheck_ = finish;
            } else {
                finish();
            }
        }));
}

bool QuestionsManager::install(int version) {
    // What is put in place is the game's own file, with nothing of the server's but the rows.
    database_.reset();
    const Sandbox& sandbox = device_.sandbox;
    const bool replaced = sandbox.remove(JOURNAL) && sandbox.move(MADE, INSTALLED);
    if (replaced) {
        saveDBVersion(version);
        database_ = openInstalled(QuestionDatabase::Check::Done);
    } else {
        scope_.runtime().log().warn("cannot put the downloaded questions in place of " + INSTALLED.name);
        database_ = openInstalled();
    }
    return replaced;
}

void QuestionsManager::endUpdate(int version, bool installed) {
    update_.clear();
    afterTidy_ = {};
    updating_ = false;
    if (installed) {
        usage_.report("questionsDBupdated", "dbVersion", version);
    } else {
        device_.dialogs.tell(
            {"Errore", "Non è stato possibile aggiornare le domande.\nRiprova più tardi.", {"OK"}});
    }
    device_.sandbox.remove(DOWNLOAD);
    removeLeftovers(device_.sandbox);
}

} // namespace vorbela
