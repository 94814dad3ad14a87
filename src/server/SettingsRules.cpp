/*
 * Reads the settings file and checks it against the readers that a program hands in.
 * readSettings() loads and parses the text, readRoot() goes through the tables, and readTable()
 * gives each setting to the reader of its full name, which stores the value. An absent result
 * means success; otherwise it is the first problem met, and settings read before it have already
 * been stored. Rules that span several settings, such as those of serverSettingsProblem(), are for
 * the caller to check afterwards.
 */
#include "server/SettingsRules.h"

#include "platform/data/Files.h"
#include "platform/data/WebAddress.h"
#include "server/Secrets.h"

#include <fmt/core.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace vorbela::server {
namespace {

/// Every table of the settings file, of whichever program reads it.
constexpr std::array<std::string_view, 10> TABLES = {
    "server", "device", "pages", "ads", "analytics", "audience", "facebook", "leaderboards", "push", "store"};

std::optional<std::string> readTable(const toml::table& table, std::string_view tableName,
                                     const SettingReaders& readers) {
    for (const auto& [key, node] : table) {
        const std::string name = fmt::format("{}.{}", tableName, key.str());
        const auto reader = readers.find(name);
        if (reader == readers.end()) {
            return fmt::format("there is no setting {}", name);
        }
        // The reader says only what was expected, and the name is added here: "server.url must be
        // a text in quotes".
        if (const auto expected = reader->second(node)) {
            return fmt::format("{} must be {}", name, *expected);
        }
    }
    return std::nullopt;
}

/// Whether one of `readers` reads a setting of this table.
bool readsTable(const SettingReaders& readers, std::string_view table) {
    const std::string prefix = fmt::format("{}.", table);
    // The map is sorted, so the first name not below "server." is one of that table's if there is
    // any, such as "server.url". The dot keeps a table from matching another whose name merely
    // begins with its own.
    const auto first = readers.lower_bound(prefix);
    return first != readers.end() && first->first.starts_with(prefix);
}

std::optional<std::string> readRoot(const toml::table& root, const SettingReaders& readers) {
    for (const auto& [key, node] : root) {
        const std::string_view name = key.str();
        if (std::ranges::find(TABLES, name) == TABLES.end()) {
            return fmt::format("there is no setting {}", name);
        }
        // Checked before the table is passed over, so `ads = 1` is refused even by a program that
        // reads no ads settings.
        if (!node.is_table()) {
            return fmt::format("{0} must be a table, begun by [{0}]", name);
        }
        // What is inside another program's table is not looked at, so a misspelt name there goes
        // unreported here.
        if (!readsTable(readers, name)) {
            continue;
        }
        if (auto problem = readTable(*node.as_table(), name, readers)) {
            return problem;
        }
    }
    return std::nullopt;
}

} // namespace

SettingReader textSetting(std::string& target) {
    // The reader keeps a reference, so `target` must outlive it. A value of another type leaves
    // the target as it was.
    return [&target](const toml::node& node) -> std::optional<std::string> {
        if (!node.is_string()) {
            return "a text in quotes";
        }
        target = node.as_string()->get();
        return std::nullopt;
    };
}

std::optional<std::filesystem::path> usersSettingsFile() {
    const auto file = userConfigFolder() / "vorbela/settings.toml";
    // Only where there is nothing at all: whatever else is in the way, the user would want to hear of it.
    struct stat status {};
    // lstat() looks at a link itself and not at where it leads, so a link to nothing counts as
    // there. errno has a meaning only after the call has failed, hence the order of the tests.
    // ENOTDIR means that a part of the path is a file, so nothing can lie below it.
    const bool absent = ::lstat(file.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
    return absent ? std::nullopt : std::optional(file);
}

std::optional<std::string> readSettings(const std::filesystem::path& file, const SettingReaders& readers) {
    const auto content = readNamedFile(file, MAX_SETTINGS_BYTES);
    if (!content) {
        return content.failure().message;
    }
    // toml::parse() throws on bad syntax, and the exception is turned here into the same kind of
    // answer as any other problem.
    try {
        return readRoot(toml::parse(*content), readers);
    } catch (const toml::parse_error& error) {
        // The library's own description may quote a value.
        return fmt::format("line {} is not valid TOML", error.source().begin.line);
    }
}

std::optional<std::string> serverSettingsProblem(std::string_view url, std::string_view signingKey) {
    if (!url.empty() && !isWebAddress(url)) {
        return fmt::format("server.url must be {}", WEB_ADDRESS_FORM);
    }
    // Each request's path goes at its end.
    if (url.find_first_of("?#") != std::string_view::npos) {
        return "server.url must be an address without a query or a fragment, as each request adds its path";
    }
    if (!signingKey.empty() && !isSigningKey(signingKey)) {
        return "server.signing_key must be 16 letters and digits";
    }
    // The reverse is allowed: a key without an address passes.
    if (!url.empty() && signingKey.empty()) {
        return "server.url needs server.signing_key, the key of that server";
    }
    return std::nullopt;
}

} // namespace vorbela::server
