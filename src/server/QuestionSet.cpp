#include "server/QuestionSet.h"

#include "platform/data/Database.h"
#include "server/Form.h"

namespace vorbela::server {
namespace {

constexpr int SHIPPED_VERSION = 2;
constexpr auto SHIPPED_FILE = "domande/questions.db.txt";
constexpr std::string_view UPDATE_PREFIX = "questions-";

std::optional<int> versionOf(const std::filesystem::path& file) {
    const std::string stem = file.stem();
    if (file.extension() != ".db" || !stem.starts_with(UPDATE_PREFIX)) {
        return std::nullopt;
    }
    return parseNumber(stem.substr(UPDATE_PREFIX.size()));
}

} // namespace

QuestionSet QuestionSet::newest(const Options& options) {
    QuestionSet newest{SHIPPED_VERSION, options.resources / SHIPPED_FILE};
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder, ignored)) {
        if (const auto version = versionOf(entry.path()); version > newest.version) {
            newest = {*version, entry.path()};
        }
    }
    return newest;
}

std::vector<int> QuestionSet::climbIds() const {
    std::vector<int> ids;
    if (const auto database = Database::open(file, Database::Mode::ReadOnly)) {
        database->forEach("SELECT id FROM scalata ORDER BY id", {}, [&ids](const Database::Row& row) {
            ids.push_back(row[0].smallInteger().value_or(0));
        });
    }
    return ids;
}

} // namespace vorbela::server
