#include "managers/player/Schema.h"

#include "platform/core/Ascii.h"

#include <fmt/core.h>

#include <set>

namespace vorbela {
namespace {

/// Each column of the table, with its declared type and whether it is a key: the primary key, or alone
/// in a UNIQUE constraint.
constexpr auto COLUMNS = R"(
    SELECT c.name, c.type, c.pk > 0 OR EXISTS (
        SELECT 1 FROM pragma_index_list(?1) AS l, pragma_index_info(l.name) AS i
        WHERE l.origin != 'c' AND i.name = c.name)
    FROM pragma_table_info(?1) AS c)";

} // namespace

std::vector<MissingColumn> missingColumns(const Database& file) {
    // The schema's own account of its columns, rather than a second list of them.
    auto model = Database::open(":memory:", Database::Mode::Create);
    if (!model || !model->run(DATA_SCHEMA)) {
        return {};
    }
    std::vector<MissingColumn> missing;
    for (const Database::Row& table :
         model->rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        const std::string name = table[0].text().value_or("");
        // Without their case, as the library compares the names of columns.
        std::set<std::string> present;
        for (const Database::Row& column : file.rows("SELECT name FROM pragma_table_info(?)", {name})) {
            present.insert(ascii::lowerCase(column[0].text().value_or("")));
        }
        // The schema makes a table that is missing, with all its columns.
        if (present.empty()) {
            continue;
        }
        for (const Database::Row& column : model->rows(COLUMNS, {name})) {
            const std::string columnName = column[0].text().value_or("");
            if (!present.contains(ascii::lowerCase(columnName))) {
                missing.push_back({.table = name,
                                   .name = columnName,
                                   .type = column[1].text().value_or(""),
                                   .key = column[2].integer().value_or(0) != 0});
            }
        }
    }
    return missing;
}

bool addColumn(Database& file, const MissingColumn& column) {
    return file.run(
        fmt::format(R"(ALTER TABLE "{}" ADD COLUMN "{}" {})", column.table, column.name, column.type));
}

} // namespace vorbela
