#pragma once

#include "platform/widgets/ScrollView.h"

#include <map>

namespace vorbela {

struct ScrollListOptions {
    Vec2 size;
    float rowHeight = 40;
    /// Above the first row and below the last.
    float topPadding = 0;
    float bottomPadding = 0;
    /// Fills a row that has come into view. The row is as wide as the list, with its origin in its middle,
    /// and is removed when it leaves the view.
    std::function<void(Node& row, std::size_t index)> onRowRender;
    /// A tap on the row, not on a control inside it.
    std::function<void(std::size_t index)> onRowTap;
};

/// A scrolling list of equal rows, counted from 0, of which only those in view exist.
class ScrollList : public ScrollView {
public:
    ScrollList(Runtime& runtime, ScrollListOptions options);

    /// Builds the rows anew.
    void setRowCount(std::size_t count);
    std::size_t rowCount() const { return rowCount_; }
    /// Null for a row that is out of view.
    Node* rowAt(std::size_t index) const;

protected:
    void scrolled() override;

private:
    void buildRow(std::size_t index);

    ScrollListOptions options_;
    std::size_t rowCount_ = 0;
    std::map<std::size_t, NodeRef<>> rows_;
};

} // namespace vorbela
