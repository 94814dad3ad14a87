/*
 * Keeps nodes only for the rows that overlap the visible part of the list: each change of offset
 * or height leads to scrolled, which drops rows that went out and builds those that came in.
 */
#include "platform/widgets/ScrollList.h"

#include <algorithm>

namespace vorbela {

ScrollList::ScrollList(Runtime& runtime, ScrollListOptions options)
    : ScrollView(runtime, options.size), options_(std::move(options)) {}

void ScrollList::setRowCount(std::size_t count) {
    content().removeChildren();
    rows_.clear();
    rowCount_ = count;
    // Ends in scrolled, which builds the visible rows, so rowCount_ must already be set.
    setContentHeight(options_.topPadding + options_.rowHeight * static_cast<float>(count) +
                     options_.bottomPadding);
}

Node* ScrollList::rowAt(std::size_t index) const {
    const auto row = rows_.find(index);
    return row != rows_.end() ? row->second.get() : nullptr;
}

void ScrollList::scrolled() {
    const float top = offset() - options_.topPadding;
    // Rows of 40 in a view 100 high, scrolled by 50 without padding: 50 / 40 gives first 1, and
    // 150 / 40 rounded up gives end 4, so rows 1 to 3 exist.
    const auto first = static_cast<std::size_t>(std::max(top, 0.F) / options_.rowHeight);
    const auto end =
        std::min(static_cast<std::size_t>(std::ceil((top + size.y) / options_.rowHeight)), rowCount_);
    std::erase_if(rows_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) {
            entry.second.remove();
        }
        return gone;
    });
    for (std::size_t index = first; index < end; ++index) {
        if (!rows_.contains(index)) {
            buildRow(index);
        }
    }
}

void ScrollList::buildRow(std::size_t index) {
    const Vec2 rowSize{size.x, options_.rowHeight};
    Node& row = content().addAt<Node>(rowSize * Vec2{0.5F, static_cast<float>(index) + 0.5F}, rowSize);
    row.position.y += options_.topPadding;
    // Stored before rendering, so rowAt finds the row inside onRowRender.
    rows_[index] = row;
    if (options_.onRowTap) {
        row.onTap = [this, index] { options_.onRowTap(index); };
    }
    options_.onRowRender(row, index);
}

} // namespace vorbela
