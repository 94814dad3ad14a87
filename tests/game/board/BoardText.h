#pragma once

#include "game/board/model/Grid.h"
#include "game/board/model/LevelRecord.h"

#include <fmt/format.h>

#include <ostream>
#include <sstream>

/// Boards written as text, one string for each row and one word for each square. A digit is a piece, "." an
/// empty square and "#" a wall; "|", "-", "+" and "o" are the bombs, "*" a star, "c" a cookie and "w" a magic
/// wand. "l" or "L" after any of them is a single or double lock, "f" or "F" single or double ice.
namespace vorbela::board {

using Rows = std::vector<std::string>;

inline CellContent contentFrom(std::string_view word) {
    // Each sign stands at its code plus one.
    constexpr std::string_view SIGNS = "#.123456?????|-+o*c??????w";
    constexpr std::string_view COVERS = " lLfF";
    return {static_cast<Code>(SIGNS.find(word[0])) - 1,
            static_cast<Modifier>(word.size() > 1 ? COVERS.find(word[1]) : 0)};
}

/// The board is as large as its longest side; what the text leaves out is wall.
inline Grid gridFrom(const Rows& rows) {
    std::vector<std::pair<CellRef, CellContent>> contents;
    int size = LINE_LENGTH;
    for (int j = 1; const std::string& row : rows) {
        std::istringstream words(row);
        int i = 1;
        for (std::string word; words >> word; ++i) {
            contents.emplace_back(CellRef{i, j}, contentFrom(word));
            size = std::max({size, i, j});
        }
        ++j;
    }
    Grid grid(size);
    for (const CellRef cell : grid.cells()) {
        grid.put(cell, {WALL});
    }
    for (const auto& [cell, content] : contents) {
        grid.put(cell, content);
    }
    return grid;
}

/// The record with this board as its walls and specials. Empty squares are dealt.
inline LevelRecord levelFrom(const Rows& rows, LevelRecord record) {
    const Grid grid = gridFrom(rows);
    record.boardSize = grid.size();
    for (const CellRef cell : grid.cells()) {
        record.board += grid.isPlayable(cell) ? '1' : '0';
        if (grid.isPlayable(cell)) {
            record.specials.push_back(
                {cell.i, cell.j, {legacyCode(grid.getSymbol(cell)), grid.getModifier(cell)}});
        }
    }
    return record;
}

/// Groups as "11 21 31 / 44": column and row of each square, with ">" and the modifier left after a mere hit.
inline std::string textOf(const std::vector<MatchGroup>& groups) {
    std::vector<std::string> texts;
    for (const MatchGroup& group : groups) {
        std::vector<std::string> words;
        for (const auto& [cell, modifyTo] : group.hits) {
            words.push_back(fmt::format("{}{}", cell.i, cell.j) +
                            (modifyTo ? fmt::format(">{}", static_cast<int>(*modifyTo)) : ""));
        }
        texts.push_back(fmt::format("{}", fmt::join(words, " ")));
    }
    return fmt::format("{}", fmt::join(texts, " / "));
}

inline std::ostream& operator<<(std::ostream& out, CellRef cell) {
    return out << '(' << cell.i << ", " << cell.j << ')';
}

inline std::ostream& operator<<(std::ostream& out, CellContent content) {
    return out << content.sym << " under " << static_cast<int>(content.mod);
}

} // namespace vorbela::board
