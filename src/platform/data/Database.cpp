/*
 * Wraps a SQLite connection: it opens and checks a file, runs statements with bound parameters and
 * groups them into transactions. Every statement goes through forEach, which prepares, binds,
 * steps and finalizes it; run, rows and value build on that. Failures pass through fail, which
 * notes the message and whether a lock was the cause. Beside the connection, a path descriptor
 * keeps hold of the opened file, so that checks and mode changes concern that file and not
 * whatever has its name later. Limits on steps and stop requests share one progress handler.
 */
#include "platform/data/Database.h"

#include "platform/core/Ascii.h"
#include "platform/data/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace vorbela {
namespace {

constexpr int BUSY_TIMEOUT_MS = 1000;
/// Of the tables that the library keeps for itself, such as the one of the counters of AUTOINCREMENT.
constexpr std::string_view LIBRARY_PREFIX = "sqlite_";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int openFlags(Database::Mode mode) {
    switch (mode) {
    case Database::Mode::ReadOnly: return SQLITE_OPEN_READONLY;
    // Without the flag to create, a missing file makes the opening fail.
    case Database::Mode::ReadWrite: return SQLITE_OPEN_READWRITE;
    case Database::Mode::Create: break;
    }
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

// Binds by the type that the variant holds, and null for whatever is none of the three. The text
// is not copied by the library, so the value has to outlive the statement's run.
int bindValue(sqlite3_stmt* statement, int position, const SqlValue::Storage& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, position, *whole);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, position, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

SqlValue column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default: break;
    }
    // The bytes are asked for before their count, the order that the library prescribes, since
    // fetching a value may convert it. Text and blobs both come out this way, zero bytes within
    // them included.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
}

bool execute(sqlite3_stmt* statement, const Database::Parameters& parameters,
             const std::function<void(Database::Row&)>& visit) {
    int position = 0;
    for (const SqlValue& parameter : parameters) {
        // The library counts parameters from 1, hence the increment first. More values than the
        // statement has "?" fail here; with fewer, the rest stay null.
        if (bindValue(statement, ++position, parameter.storage()) != SQLITE_OK) {
            return false;
        }
    }
    Database::Row row;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        // The visitor may have moved the row away, as rows does, so it is emptied before it is
        // filled again.
        row.clear();
        for (int index = 0; index < sqlite3_column_count(statement); ++index) {
            row.push_back(column(statement, index));
        }
        visit(row);
    }
    // Anything but the regular end, such as a lock or an interruption by the progress handler, is
    // a failure, even after rows were visited.
    return status == SQLITE_DONE;
}

/// An in-memory database, or a URI, that the library reads itself rather than as a file's name.
bool namesNoFile(const std::filesystem::path& path) {
    const std::string& name = path.native();
    return name.empty() || name == ":memory:" || name.starts_with("file:");
}

} // namespace

// This form of closing puts the real end off while statements are still unfinalized, rather than
// refusing.
void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

Database::OpenedFile::~OpenedFile() {
    // A default or moved-from object holds -1 and has nothing to close.
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool Database::permissions(std::filesystem::perms perms, std::filesystem::perm_options options) {
    using std::filesystem::perm_options;
    struct stat status {};
    const int descriptor = file_.descriptor();
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    // The mode from fstat also carries the file's type, which the mask takes off. With 0640,
    // removing 0040 gives 0600; without add or remove, the given bits replace the old ones.
    const auto mode = static_cast<std::filesystem::perms>(status.st_mode) & std::filesystem::perms::mask;
    const auto wanted = (options & perm_options::add) == perm_options::add         ? mode | perms
                        : (options & perm_options::remove) == perm_options::remove ? mode & ~perms
                                                                                   : perms;
    // A descriptor of the path alone cannot be changed itself, but the process's entry for it leads to the
    // very file that it holds.
    return ::chmod(fmt::format("/proc/self/fd/{}", descriptor).c_str(), static_cast<mode_t>(wanted)) == 0;
}

Result<Database> Database::open(const std::filesystem::path& path, Mode mode) {
    const auto refusal = [&path](std::string_view reason) {
        return Failure{fmt::format("cannot open {}: {}", path.string(), reason)};
    };
    Database database;
    if (!namesNoFile(path)) {
        // The library would follow a link to nothing and make a fresh file where it leads, and would take a
        // device for a file, with a journal beside it.
        if (auto refused = dataFileRefusal(path)) {
            return *std::move(refused);
        }
        if (mode == Mode::Create) {
            // The library would make it readable by all. What fails here fails again below, in words.
            const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (made >= 0) {
                ::close(made);
            }
        }
        // Held before the library opens the name, so that the two can be compared afterwards. If
        // this fails, the descriptor stays negative and the library's own attempt decides.
        database.file_ = OpenedFile(::open(path.c_str(), O_PATH | O_CLOEXEC));
        struct stat status {};
        if (::fstat(database.file_.descriptor(), &status) == 0 && !S_ISREG(status.st_mode)) {
            return refusal("it is not a file");
        }
    }
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &handle, openFlags(mode), nullptr);
    // Kept even when the opening failed, as the handle carries the error message that fail reads.
    database.handle_.reset(handle);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    // Opening alone reads nothing, so it would accept any file.
    const bool usable =
        status == SQLITE_OK ? database.run("SELECT count(*) FROM sqlite_master") : database.fail();
    if (!usable) {
        return refusal(database.lastError());
    }
    // The library opened the name again, and has to have found the same file.
    const int descriptor = database.file_.descriptor();
    // The entry under /proc leads to the held file, whatever its name leads to by now. Databases
    // without a file have no descriptor and skip this.
    if (descriptor >= 0 &&
        identityOf(path) != identityOf(std::filesystem::path(fmt::format("/proc/self/fd/{}", descriptor)))) {
        return refusal("another file took its place while it was opened");
    }
    return database;
}

bool Database::isOutOfReach(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Looked at before the error, since a missing file may come with an error code too.
    if (status.type() == std::filesystem::file_type::not_found) {
        return false;
    }
    if (error) {
        // Such as a folder on the way that may not be searched.
        return true;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return false;
    }
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // Closes the handle on every return below, also after a failed opening.
    const std::unique_ptr<sqlite3, Closer> closed(handle);
    if (result == SQLITE_OK) {
        // The opening has waited for the lock already.
        result = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    constexpr int PRIMARY_CODE = 0xFF;
    // The low byte is the general kind of an error: 266, a failed read, becomes 10, SQLITE_IOERR.
    // Results about the content, such as a file that is no database, give false, since that file
    // could be read.
    switch (result & PRIMARY_CODE) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR: return true;
    default: return false;
    }
}

bool Database::distrust(int maxValueBytes, std::int64_t maxSteps) {
    if (!isOpen()) {
        return false;
    }
    sqlite3* handle = handle_.get();
    bool distrusted = true;
    for (const auto& [option, on] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                     {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                     {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                     {SQLITE_DBCONFIG_ENABLE_VIEW, 0}}) {
        // The call stands before the && so that every option is still set after one has failed.
        distrusted = sqlite3_db_config(handle, option, on, nullptr) == SQLITE_OK && distrusted;
    }
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, maxValueBytes);
    // With 0, a bound set by an earlier call stays in force.
    if (maxSteps > 0) {
        watch().stepsLeft = maxSteps;
    }
    return distrusted;
}

void Database::stopWhen(std::stop_token stop) {
    // A token that can never be stopped needs no handler, which would only cost time.
    if (isOpen() && stop.stop_possible()) {
        watch().stop = std::move(stop);
    }
}

Database::Watch& Database::watch() {
    constexpr int STEPS_PER_CALL = 1000;
    // One handler serves both the step bound and the stop, since a connection has room for only
    // one. Later calls just change what it looks at.
    if (!watch_) {
        watch_ = std::make_unique<Watch>();
        sqlite3_progress_handler(
            handle_.get(), STEPS_PER_CALL,
            [](void* watched) {
                auto& [stepsLeft, stop] = *static_cast<Watch*>(watched);
                // Counted in whole calls: with a bound of 2500, a long statement goes on at 1500
                // and 500 left and is ended at -500, after about 3000 steps.
                if (stepsLeft) {
                    *stepsLeft -= STEPS_PER_CALL;
                }
                // A result other than 0 makes the library interrupt the statement, which execute
                // then reports as failed.
                return (stepsLeft && *stepsLeft < 0) || stop.stop_requested() ? 1 : 0;
            },
            watch_.get());
    }
    return *watch_;
}

void Database::waitForLocks(bool wait) {
    if (isOpen()) {
        // A timeout of 0 removes the waiting, and a locked file then fails a statement at once.
        sqlite3_busy_timeout(handle_.get(), wait ? BUSY_TIMEOUT_MS : 0);
    }
}

bool Database::run(std::string_view sql, const Parameters& parameters) {
    return forEach(sql, parameters, [](Row&) {});
}

bool Database::forEach(std::string_view sql, const Parameters& parameters,
                       const std::function<void(Row&)>& visit) const {
    // Each round takes one statement off the front of the text. The same parameters are bound to
    // each of them, which is why several statements together can take none.
    while (isOpen() && !sql.empty()) {
        sqlite3_stmt* prepared = nullptr;
        const char* rest = nullptr;
        if (sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, &rest) !=
            SQLITE_OK) {
            return fail();
        }
        // Finalized at the end of each round and on every way out, also when the visitor throws;
        // an unfinished statement could keep its lock.
        const Statement statement(prepared, sqlite3_finalize);
        // The library gives no statement for mere blanks or a comment, such as those after the
        // last semicolon; that is no failure.
        if (!statement) {
            break;
        }
        if (!execute(prepared, parameters, visit)) {
            return fail();
        }
        sql.remove_prefix(static_cast<std::size_t>(rest - sql.data()));
    }
    // A closed database skips the loop and fails here, while empty SQL on an open one succeeds.
    return isOpen() || fail();
}

std::vector<Database::Row> Database::rows(std::string_view sql, const Parameters& parameters) const {
    std::vector<Row> all;
    forEach(sql, parameters, [&all](Row& row) { all.push_back(std::move(row)); });
    return all;
}

SqlValue Database::value(std::string_view sql, const Parameters& parameters) const {
    const auto all = rows(sql, parameters);
    // All rows have been read by now though only the first counts, so a LIMIT in the query saves
    // work.
    return all.empty() ? SqlValue() : all.front().front();
}

bool Database::belongsToAnotherProgram(std::string_view schema) const {
    return holdsNoneOf([schema](const std::string& name) {
        // The text is matched exactly, letter case and spaces included. The " (" after the name
        // keeps a table "user" from being found in the schema's "users (".
        return schema.find(fmt::format("CREATE TABLE IF NOT EXISTS {} (", name)) != std::string_view::npos;
    });
}

bool Database::belongsToAnotherProgram(std::initializer_list<std::string_view> tables) const {
    return holdsNoneOf([tables](const std::string& name) {
        // The name is put in lower case once, when the lambda is made, and not again for each
        // table.
        return std::ranges::any_of(tables, [lower = ascii::lowerCase(name)](std::string_view table) {
            return ascii::lowerCase(std::string(table)) == lower;
        });
    });
}

bool Database::holdsNoneOf(const std::function<bool(const std::string&)>& isOurs) const {
    bool ours = false;
    bool others = false;
    forEach("SELECT name FROM sqlite_master", {}, [&](const Row& row) {
        const std::string name = row[0].text().value_or("");
        if (isOurs(name)) {
            ours = true;
        } else if (!ascii::lowerCase(name).starts_with(LIBRARY_PREFIX)) {
            others = true;
        }
    });
    // An empty file belongs to nobody and gives false, as does one that holds both our tables and
    // others.
    return others && !ours;
}

bool Database::transaction(const std::function<bool()>& work) {
    // Autocommit is on only while no transaction is open, so this tells the outermost call from a
    // nested one. The lock note is cleared only there, so that a lock met in a nested call is
    // still known at the end.
    const bool outermost = isOpen() && sqlite3_get_autocommit(handle_.get()) != 0;
    if (outermost) {
        lockedOut_ = false;
    }
    if (!run("SAVEPOINT step")) {
        return false;
    }
    // Going back to a savepoint leaves it open, so a nested call has to release it as well. Equal
    // names do no harm: the library takes the latest "step".
    const char* undo = outermost ? "ROLLBACK" : "ROLLBACK TO step; RELEASE step";
    bool done = false;
    try {
        done = work();
    } catch (...) {
        // Such as running out of memory: left open, the transaction would hold back whatever follows.
        run(undo);
        throw;
    }
    // Releasing the outermost savepoint is the commit, which can fail on a lock. The transaction
    // is then still open and has to be undone below.
    if (done && run("RELEASE step")) {
        return true;
    }
    run(undo);
    return false;
}

std::int64_t Database::lastInsertId() const {
    return isOpen() ? sqlite3_last_insert_rowid(handle_.get()) : 0;
}

// The library counts for INSERT, UPDATE and DELETE only, so a SELECT in between leaves the number
// as it was.
int Database::changes() const {
    return isOpen() ? sqlite3_changes(handle_.get()) : 0;
}

bool Database::fail() const {
    constexpr int PRIMARY_CODE = 0xFF;
    lastError_ = isOpen() ? sqlite3_errmsg(handle_.get()) : "the database is closed";
    // The mask brings the detailed codes back to their kind: 517, a form of busy, becomes 5,
    // SQLITE_BUSY.
    const int code = isOpen() ? sqlite3_extended_errcode(handle_.get()) & PRIMARY_CODE : SQLITE_OK;
    // Once set, it stays through later failures of other kinds, until the next outermost
    // transaction begins.
    lockedOut_ = lockedOut_ || code == SQLITE_BUSY || code == SQLITE_LOCKED;
    return false;
}

} // namespace vorbela
