#include "server/Storage.h"

#include <fmt/core.h>

namespace vorbela::server {
namespace {

// With a write-ahead log no request waits for the disk, and a crash still leaves a sound file.
// The change of mode itself needs no sync, since it happens only to an empty file.
constexpr auto JOURNAL = "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";

constexpr auto TABLES = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, facebookId TEXT, facebookName TEXT,
        palvessaUser TEXT UNIQUE COLLATE NOCASE, passwordHash TEXT, token TEXT UNIQUE, diamonds INTEGER,
        played INTEGER, won INTEGER, lost INTEGER, tied INTEGER, completed INTEGER, potTotal INTEGER);
    CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, player INTEGER) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS challenges (
        id INTEGER PRIMARY KEY, state INTEGER, since INTEGER, dbVersion INTEGER, betweenFriends INTEGER,
        questionIds TEXT,
        firstPlayer INTEGER, firstScore INTEGER, firstSeconds INTEGER, firstQuestion INTEGER,
        firstCompleted INTEGER,
        secondPlayer INTEGER, secondScore INTEGER, secondSeconds INTEGER, secondQuestion INTEGER,
        secondCompleted INTEGER);
    CREATE INDEX IF NOT EXISTS challengesByState ON challenges (state, since);
    CREATE INDEX IF NOT EXISTS challengesByFirst ON challenges (firstPlayer);
    CREATE INDEX IF NOT EXISTS challengesBySecond ON challenges (secondPlayer);
)";

} // namespace

Result<Database> openStorage(const std::filesystem::path& file) {
    auto database = Database::open(file, Database::Mode::Create);
    if (!database) {
        return database;
    }
    // A damaged file would open, and then refuse to store anything.
    if (database->value("PRAGMA quick_check").text() != "ok") {
        return Failure{fmt::format("{} is damaged", file.string())};
    }
    // The server's tables, its mode and its journal would spoil it.
    if (database->belongsToAnotherProgram(TABLES)) {
        return Failure{
            fmt::format("{}: holds the tables of another program, and none of this server's; it is "
                        "left as it is",
                        file.string())};
    }
    using std::filesystem::perms;
    if (!database->permissions(perms::owner_read | perms::owner_write,
                               std::filesystem::perm_options::replace) ||
        !database->run(JOURNAL) || !database->transaction([&] { return database->run(TABLES); })) {
        return Failure{fmt::format("cannot write to {}", file.string())};
    }
    return database;
}

} // namespace vorbela::server
