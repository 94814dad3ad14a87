#pragma once

#include "platform/data/Database.h"

#include <string>
#include <vector>

namespace vorbela {

/// The tables of data.db. Installed games hold these names, misspellings included.
inline constexpr const char* DATA_SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS QB_SETTINGS (id INTEGER PRIMARY KEY, name TEXT UNIQUE, value);
    CREATE TABLE IF NOT EXISTS QB_GAMEPROPS (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, value);
    CREATE TABLE IF NOT EXISTS QB_USER (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE,
        coins INTEGER, energy INTEGER, energylastupdatetime INTEGER, totalminigamescore INTEGER);
    CREATE TABLE IF NOT EXISTS QB_OPENINGTIMES (id INTEGER PRIMARY KEY AUTOINCREMENT, optime INTEGER);
    CREATE TABLE IF NOT EXISTS QB_ACHIVEMENTS_REACHED (id INTEGER PRIMARY KEY AUTOINCREMENT,
        achievement_id TEXT);
    CREATE TABLE IF NOT EXISTS QB_LEVELS (id INTEGER PRIMARY KEY AUTOINCREMENT, levelid INTEGER,
        locked INTEGER, played INTEGER, stars INTEGER, crown INTEGER, score INTEGER);
    CREATE TABLE IF NOT EXISTS QB_HELPSHOWN (id INTEGER PRIMARY KEY AUTOINCREMENT, helpcode TEXT);
    CREATE TABLE IF NOT EXISTS QB_RECIPES (id INTEGER PRIMARY KEY AUTOINCREMENT, recipeid INTEGER,
        locked INTEGER);
    CREATE TABLE IF NOT EXISTS QB_SCORE (id INTEGER PRIMARY KEY AUTOINCREMENT, mode TEXT, maxscore INTEGER,
        gameplayed INTEGER);
    CREATE TABLE IF NOT EXISTS QB_FRIENDS (uid TEXT PRIMARY KEY, firstname TEXT, lastname TEXT, picture TEXT);
    CREATE TABLE IF NOT EXISTS VRO_PAIDCHALLENGES (id INTEGER PRIMARY KEY AUTOINCREMENT, challengeid INTEGER);
    CREATE INDEX IF NOT EXISTS VRO_PAIDCHALLENGES_IDX ON VRO_PAIDCHALLENGES (challengeid);
    CREATE TABLE IF NOT EXISTS QB_FRIENDS_SCORE (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT,
        levelid INTEGER, score INTEGER);
    CREATE UNIQUE INDEX IF NOT EXISTS QB_FRIENDS_SCORE_IDX ON QB_FRIENDS_SCORE (uid, levelid);
)";

/// A column that the schema gives one of the game's tables, and that this table in a file lacks: the file
/// was made by an older game, or mended by hand.
struct MissingColumn {
    std::string table;
    std::string name;
    /// As the schema declares it.
    std::string type;
    /// A key, which a table that holds rows cannot be given.
    bool key = false;
};

/// The columns that the game's tables in `file` lack. A table that the file lacks altogether is not among
/// them.
std::vector<MissingColumn> missingColumns(const Database& file);

/// Adds a column that is not a key. The rows that the table holds have none of its values.
bool addColumn(Database& file, const MissingColumn& column);

} // namespace vorbela
