#pragma once

#include "managers/quiz/Question.h"
#include "managers/quiz/QuestionDatabase.h"
#include "platform/data/Files.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorbela {

class SceneManager;
class Usage;

/// The question store: installs the shipped database, replaces it when the server announces a newer one, and
/// draws the questions that were asked longest ago. A draw may come at any time, also before `init`; it is
/// empty only when even the shipped copy cannot be used.
class QuestionsManager {
public:
    static constexpr int SHIPPED_DB_VERSION = 2;

    QuestionsManager(Runtime& runtime, const Device& device, const SceneManager& scenes, Usage& usage);

    /// For every configuration reply. Offers a newer version, unless a match is being played.
    void init(int remoteVersion, const std::string& remoteUrl);
    /// Of the installed database; 0 until it is first opened.
    int dbVersion() const { return dbVersion_; }

    /// The 21 distinct questions of a climb, each with two answers in a fresh order.
    Questions fetchScalataQuestions();
    /// One more, for the help that changes the question.
    Questions fetchScalataSingleQuestion();
    /// In the database's order. An id with no row yields no question.
    Questions retrieveScalataQuestionsByIDs(const std::vector<QuestionId>& ids);

    /// One set of the solo match: four questions, made of singles and whole groups.
    Questions fetchSpiedinoQuestions();
    /// One question that belongs to no group and is not kept for the tie test.
    Questions fetchSingleSpiedinoQuestion();
    /// One question with two answers, for the tie test.
    Questions fetchSingleQuestion();

    /// Whether the draws can be made: the installed database is open, or can be opened, or is being read
    /// whole before its first opening in this run (a draw meanwhile is empty).
    bool canDraw();

    /// Why the installed questions or their version cannot serve as the files of the data folder must, if
    /// they cannot: asked at the start, before anything is opened.
    std::optional<Failure> unfitFile() const;

private:
    using Fetch = std::function<Questions(QuestionDatabase&, QuestionDatabase::Draw)>;

    Questions fetch(const Fetch& draw);
    void openDB();
    /// Reads the whole file on the worker, and opens it if it is sound.
    void checkInstalled(const std::filesystem::path& path, const FileIdentity& identity);
    /// Puts the shipped questions in place of a file that cannot serve, unless it may serve later.
    void afterOpening();
    /// Reads the whole file only when this run has not yet checked it.
    std::optional<QuestionDatabase>
    openInstalled(QuestionDatabase::Check check = QuestionDatabase::Check::Whole);
    void copyDBFromResources();
    /// 0 when there is no version file.
    int getCurrentDBVersion();
    void saveDBVersion(int version);

    void offerUpdate(int version, const std::string& url);
    void downloadQuestionsDB(int version, const std::string& url);
    void onDownloaded(int version);
    /// Puts the file that the worker has made in place of the installed one.
    bool install(int version);
    void endUpdate(int version, bool installed);

    Device device_;
    const SceneManager& scenes_;
    Usage& usage_;
    std::optional<QuestionDatabase> database_;
    /// The installed file that passed the whole check, or was made checked, in this run.
    std::optional<FileIdentity> checked_;
    int dbVersion_ = 0;
    /// The version file could not be read, or written: it is written again at the next opening.
    bool versionLost_ = false;
    bool updating_ = false;
    /// What an earlier run left of an update has been removed.
    bool tidied_ = false;
    /// Begins the download once it has.
    std::function<void()> afterTidy_;
    /// The worker reads the installed file whole, for its first opening in this run.
    bool checking_ = false;
    /// Waits for that reading to end.
    std::function<void()> afterCheck_;
    /// Owns the offer, the waiting alert, the download and the work on it.
    Scope update_;
    /// Owns the reading.
    Scope check_;
    Timer patience_;
    Scope scope_;
};

} // namespace vorbela
