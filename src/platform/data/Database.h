#pragma once

#include "platform/core/Result.h"
#include "platform/data/SqlValue.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

struct sqlite3;

namespace vorbela {

/// One SQLite file. Values reach a statement only as bound parameters, one for each "?".
///
///     db.run("UPDATE users SET coins = ? WHERE name = ?", {coins, name});
class Database {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    using Parameters = std::vector<SqlValue>;
    /// The selected columns, in their order.
    using Row = std::vector<SqlValue>;

    /// A closed database, on which every statement fails.
    Database() = default;

    /// Fails, and leaves the file alone, when it is not a SQLite database, or when `dataFileProblem` refuses
    /// it: then nothing is opened at all. A file that `Create` makes, and the journals beside it, can be read
    /// by the user only.
    static Result<Database> open(const std::filesystem::path& path, Mode mode);

    /// True when the file is there but cannot be read just now: another program holds it locked, or it may
    /// not be read. What it holds is then unknown, and no reason to replace it.
    static bool isOutOfReach(const std::filesystem::path& path);

    /// For a file from outside, before anything is read of it: nothing that its schema holds runs by itself
    /// (no trigger, no view, no function that could do harm), the schema cannot be changed by stealth, no
    /// value grows beyond `maxValueBytes`, and once the statements from now on have taken `maxSteps` steps of
    /// the library's machine between them, each further one fails. 0 steps set no bound.
    bool distrust(int maxValueBytes, std::int64_t maxSteps = 0);
    /// Once a stop is asked for, the statement that runs fails at once, and every further one.
    void stopWhen(std::stop_token stop);

    bool isOpen() const { return handle_ != nullptr; }
    void close() {
        handle_.reset();
        file_ = {};
    }

    /// Changes the mode of the file that was opened as `std::filesystem::permissions` would, but on that file
    /// itself: whatever its name has come to lead to since is left alone. False when it cannot be changed.
    bool permissions(std::filesystem::perms perms, std::filesystem::perm_options options);

    /// Whether a statement waits a moment for a lock that another program holds, as it does at first, or
    /// fails at once.
    void waitForLocks(bool wait);

    /// Runs one statement, or several that take no parameters. False when one fails.
    bool run(std::string_view sql, const Parameters& parameters = {});
    /// Hands each row to `visit`. False when the statement fails, perhaps after some rows.
    bool forEach(std::string_view sql, const Parameters& parameters,
                 const std::function<void(Row&)>& visit) const;
    /// The rows that could be read.
    std::vector<Row> rows(std::string_view sql, const Parameters& parameters = {}) const;
    /// The first column of the first row, or null.
    SqlValue value(std::string_view sql, const Parameters& parameters = {}) const;

    /// True when the file holds tables, views or the like, and none of the tables that `schema` makes with
    /// "CREATE TABLE IF NOT EXISTS name (": it is another program's, and would be spoilt by that schema.
    bool belongsToAnotherProgram(std::string_view schema) const;
    /// The same for a program whose tables are these, in any letter case.
    bool belongsToAnotherProgram(std::initializer_list<std::string_view> tables) const;

    /// Keeps what `work` did only if it returns true and the changes could be stored. May be nested. Undone
    /// when `work` throws.
    bool transaction(const std::function<bool()>& work);

    /// Whether a statement of the last outermost transaction failed because another program held the file:
    /// what it would have stored can be stored once the program lets go.
    bool wasLockedOut() const { return lockedOut_; }

    std::int64_t lastInsertId() const;
    /// The number of rows that the last statement changed.
    int changes() const;
    /// Why a statement last failed, whatever has succeeded since.
    const std::string& lastError() const { return lastError_; }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    /// Notes the reason, and returns false.
    bool fail() const;
    /// True when the file holds tables, views or the like besides the library's own, and none that `isOurs`.
    bool holdsNoneOf(const std::function<bool(const std::string&)>& isOurs) const;

    /// The file that was opened, held so that it can be told from whatever takes its name. Only a path is
    /// held, which takes no part in the library's locks: closing another descriptor of the file would drop
    /// them.
    class OpenedFile {
    public:
        OpenedFile() = default;
        explicit OpenedFile(int descriptor) : descriptor_(descriptor) {}
        OpenedFile(OpenedFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
        OpenedFile& operator=(OpenedFile&& other) noexcept {
            std::swap(descriptor_, other.descriptor_);
            return *this;
        }
        ~OpenedFile();
        int descriptor() const { return descriptor_; }

    private:
        int descriptor_ = -1;
    };

    std::unique_ptr<sqlite3, Closer> handle_;
    OpenedFile file_;
    mutable std::string lastError_;
    /// What the library's handler looks at as the statements run.
    struct Watch {
        std::optional<std::int64_t> stepsLeft;
        std::stop_token stop;
    };

    /// Set up with the handler at the first call.
    Watch& watch();

    /// Where the handler looks, so that it stays put when the database moves.
    std::unique_ptr<Watch> watch_;
    mutable bool lockedOut_ = false;
};

} // namespace vorbela
