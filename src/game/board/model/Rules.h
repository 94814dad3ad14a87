#pragma once

namespace vorbela::board {

/// Where and how stars, cookies and power-ups leave the board.
enum class Collecting {
    /// Wherever no playable square lies below, one by one.
    AtTheFootOfEachColumn,
    /// Only on the board's last row: the stars first, credited together, then the rest.
    OnTheLastRow,
};

/// The points in which the two variants of the game play differently. The defaults are the current one's.
struct Rules {
    Collecting collecting = Collecting::AtTheFootOfEachColumn;
    bool bombsDestroyStars = false;
    bool longMatchesGiveTime = true;
    /// Otherwise the time bonus equals the points.
    bool timeBonusFollowsTheClock = true;
    bool showsHelp = true;
    /// Otherwise the events that end a level leave out its duration and stars, and a game over its number.
    bool reportsDetails = true;
};

inline constexpr Rules CURRENT_RULES{};

inline constexpr Rules OLDER_RULES{
    .collecting = Collecting::OnTheLastRow,
    .bombsDestroyStars = true,
    .longMatchesGiveTime = false,
    .timeBonusFollowsTheClock = false,
    .showsHelp = false,
    .reportsDetails = false,
};

} // namespace vorbela::board
