#pragma once

#include "platform/display/DrawList.h"

namespace vorbela::host {

/// A page set for one size of window, as plain values. A CSS pixel is a point.
struct PageLayout {
    struct Box {
        Rect area;
        Color fill = TRANSPARENT;
        float radius = 0;
        Stroke border;
        /// A resource, stretched over the area.
        std::string picture;
    };

    /// Words that follow each other on a line, in one style.
    struct Run {
        std::string words;
        Vec2 topLeft;
        Font font;
        Color color;
    };

    /// What a finger or the keyboard can work.
    struct Control {
        enum class Kind { Link, Submit, Text, Password };

        Kind kind = Kind::Link;
        /// With padding and border. A link has one for each line that it runs over.
        std::vector<Rect> areas;
        float radius = 0;
        /// Where the link leads, or the action of the control's form.
        std::string target;
        /// Tells the forms apart.
        std::size_t form = 0;

        // The rest is for fields.
        std::string name;
        std::string placeholder;
        bool required = false;
        bool autofocus = false;
        Rect textArea;
        Font font;
        Color color;
        /// Of the field's label.
        std::vector<Rect> labelAreas;

        bool isField() const { return kind == Kind::Text || kind == Kind::Password; }
    };

    float height = 0;
    /// The root's background, which fills the window and does not scroll.
    Color ground = WHITE;
    std::string groundPicture;
    /// Back to front. The words lie above them all.
    std::vector<Box> boxes;
    std::vector<Run> runs;
    /// In the order of the source.
    std::vector<Control> controls;
};

} // namespace vorbela::host
