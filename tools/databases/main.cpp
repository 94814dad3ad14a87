/*
 * Builds one database in a run, chosen by the first argument. Both kinds go through `make`, which
 * fills a draft and puts it in the place of the output only if the filling succeeded. Questions
 * are read and judged before that, so a faulty text or a guessable answer ends the run with the
 * old output untouched. Faults go to stderr, the figures on answer lengths to stdout.
 */
#include "databases/LengthTell.h"
#include "databases/ObjectiveTable.h"
#include "databases/QuestionReader.h"
#include "platform/data/Files.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

namespace {

using namespace vorbela;
using namespace vorbela::databases;
using std::filesystem::path;

// Sets a wrong call apart from a build that failed, which exits with EXIT_FAILURE.
constexpr int EXIT_USAGE = 2;

constexpr std::string_view HELP = R"(Makes one of Vorbela's databases. The build runs it.

Usage: vorbela-databases questions OUTPUT FOLDER FONT BOLD_FONT
       vorbela-databases objectives OUTPUT

FOLDER holds the question texts; see resources/questions/README.md. They must fit the panel in the two fonts,
and the right answer must not stand out by its length: how often it is the only longest or the only shortest
answer is printed for each kind, and a kind more than 3 standard deviations from chance is refused.
)";

int fail(std::string_view reason, int status = EXIT_FAILURE) {
    fmt::print(stderr, "vorbela-databases: {}\n", reason);
    return status;
}

/// The output appears whole or not at all.
int make(const path& output, const std::function<bool(Database&)>& fill) {
    // Lies beside the output, as `quiz.db.part` does for `quiz.db`.
    const path draft = output.string() + ".part";
    std::error_code reportedByTheOpening;
    std::filesystem::create_directories(output.parent_path(), reportedByTheOpening);
    // A failed run leaves its draft behind, and the tables must be made in an empty file.
    std::filesystem::remove(draft, reportedByTheOpening);

    auto db = Database::open(draft, Database::Mode::Create);
    if (!db) {
        return fail(db.failure().message);
    }
    const bool filled = fill(*db);
    // Closed before the file is moved, whether or not the filling succeeded.
    db->close();
    // A database is made for its user alone, but this one is read by every player.
    std::error_code staysPrivate;
    std::filesystem::permissions(draft,
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add, staysPrivate);
    // After a failed filling the replacement is not even tried, so an older output stays as it
    // was.
    return filled && replaceFile(draft, output) ? EXIT_SUCCESS : fail("cannot write " + output.string());
}

int makeQuestions(const path& output, const path& folder, const path& font, const path& boldFont) {
    const auto regular = host::Typeface::open(font);
    const auto bold = host::Typeface::open(boldFont);
    if (!regular || !bold) {
        // When neither font opens, only the regular one is named.
        return fail("cannot open " + (regular ? boldFont : font).string());
    }
    QuestionReader reader(*regular, *bold);
    reader.readFolder(folder);
    // Prints every fault before giving up, so that one run shows all there is to correct.
    for (const std::string& fault : reader.faults()) {
        fmt::print(stderr, "{}\n", fault);
    }
    if (!reader.faults().empty()) {
        return EXIT_FAILURE;
    }
    bool guessable = false;
    for (const KindTell& tell : lengthTells(reader.bank())) {
        fmt::print("{}\n", describe(tell));
        // Goes on after the first kind that is too strong, so that the figures of every kind are
        // printed.
        guessable = guessable || isTooStrong(tell);
    }
    if (guessable) {
        return fail(fmt::format("the length of an answer gives the right one away more than {} standard "
                                "deviations from chance: make wrong answers of other lengths",
                                MAX_TELL_DEVIATIONS));
    }
    return make(output, [&reader](Database& db) {
        if (!writeQuestions(db, reader.bank())) {
            return false;
        }
        // What the game would refuse from a server it must not ship.
        const auto fault = unusableBecause(db);
        // A fault makes the filling fail although the rows are already written, which keeps the
        // draft from becoming the output.
        if (fault) {
            fmt::print(stderr, "{}\n", *fault);
        }
        return !fault;
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind == "--help" || kind == "-h") {
        fmt::print("{}", HELP);
        return EXIT_SUCCESS;
    }
    // The count includes the program's name and the kind: 6 leaves four arguments, and 3 below
    // leaves one.
    if (kind == "questions" && argc == 6) {
        return makeQuestions(argv[2], argv[3], argv[4], argv[5]);
    }
    if (kind == "objectives" && argc == 3) {
        return make(argv[2], writeObjectives);
    }
    return fail(fmt::format("'{}' is no database, or its arguments are wrong (try --help)", kind),
                EXIT_USAGE);
}
