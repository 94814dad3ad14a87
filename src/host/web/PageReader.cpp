/*
 * Turns HTML text into a `PageLayout`: litehtml parses and sets the page over the built-in styles,
 * and its draw calls pass through a `Typesetter` that fills in the boxes and runs. The finished
 * element tree is then searched for links, buttons and fields. The order matters, because
 * placements exist only after rendering, and a field's font is looked up by its handle in the same
 * `Typesetter`. The result holds plain values and keeps nothing of litehtml.
 */
#include "host/web/PageReader.h"

#include "host/web/Typesetter.h"

#include <algorithm>
#include <ranges>

namespace vorbela::host {
namespace {

using Control = PageLayout::Control;
using Element = litehtml::element::ptr;

/// litehtml brings no style sheet and no form controls: a field is an empty box, to be filled later.
constexpr auto DEFAULT_STYLES = R"(
    html, body, div, p, h1, h2, h3, ul, ol, form, section, header, footer, hr { display: block }
    head, style, script, title, link, meta { display: none }
    br { display: block }
    body { margin: 8px }
    p, ul, ol, h1, h2, h3 { margin: 0.6em 0 }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    h1, h2, h3, b, strong, th { font-weight: bold }
    ul, ol { padding-left: 2em; list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table }
    tbody { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell }
    a { color: #3A52D6; text-decoration: underline }
    img, input, button { display: inline-block }
    input, button { border: 1px solid gray; padding: 4px }
    input { width: 150px; height: 1.3em; color: black; background-color: white }
    button { text-align: center }
)";

std::string attribute(const Element& element, const char* name) {
    return element->get_attr(name, "");
}

// The placement covers the content alone, so padding and borders are added around it. A field 150
// wide with 4 of padding and a border of 1 becomes 160 wide.
std::vector<Rect> areasOf(const Element& element) {
    if (element->get_display() != litehtml::display_inline) {
        litehtml::position place = element->get_placement();
        place += element->get_paddings();
        place += element->get_borders();
        return {toRect(place)};
    }
    litehtml::position::vector lines;
    element->get_inline_boxes(lines);
    // The line boxes are relative to the parent, so its origin is added. With a parent at (8, 20),
    // a line at (30, 0) lands at (38, 20).
    const Vec2 origin = toRect(element->parent()->get_placement()).topLeft();
    std::vector<Rect> areas;
    for (const Rect& line : lines | std::views::transform(toRect)) {
        areas.push_back(Rect::at(origin + line.topLeft(), line.size()));
    }
    return areas;
}

float radiusOf(const Element& element) {
    return std::strtof(element->get_style_property("border-top-left-radius-x", false, "0"), nullptr);
}

void joinForm(Control& control, const Element& element, const litehtml::elements_vector& forms) {
    const auto form = std::ranges::find_if(forms, [&](const Element& f) { return element->is_ancestor(f); });
    // A control outside every form gets the number of forms as its index. With two forms the
    // values are 0, 1 and 2, and all loose controls share the 2.
    control.form = static_cast<std::size_t>(form - forms.begin());
    control.target = form != forms.end() ? attribute(*form, "action") : "";
}

void describeField(Control& field, const Element& input, const Element& root, const Typesetter& typesetter) {
    field.kind = attribute(input, "type") == "password" ? Control::Kind::Password : Control::Kind::Text;
    field.name = attribute(input, "name");
    field.placeholder = attribute(input, "placeholder");
    // Without a default, `get_attr` gives null for an absent attribute, so a bare `required` with
    // no value still counts.
    field.required = input->get_attr("required") != nullptr;
    field.autofocus = input->get_attr("autofocus") != nullptr;
    field.textArea = toRect(input->get_placement());
    field.font = typesetter.fontOf(input->get_font());
    field.color = toColor(input->get_color("color", true));
    for (const Element& label : root->select_all("label[for]")) {
        if (attribute(label, "for") == attribute(input, "id")) {
            field.labelAreas = areasOf(label);
        }
    }
}

// Display is not inherited: a button inside a hidden `div` still reports its own value. So the
// whole chain of parents is walked, and the null above the root ends it.
bool isShown(const Element& element) {
    return !element || (element->get_display() != litehtml::display_none && isShown(element->parent()));
}

std::vector<Control> findControls(const Element& root, const Typesetter& typesetter) {
    const auto forms = root->select_all("form");
    std::vector<Control> controls;
    for (const Element& element : root->select_all("*")) {
        const std::string_view tag = element->get_tagName();
        const bool isLink = tag == "a" && element->get_attr("href") != nullptr;
        if ((!isLink && tag != "button" && tag != "input") || !isShown(element)) {
            continue;
        }
        Control control{.areas = areasOf(element), .radius = radiusOf(element)};
        if (isLink) {
            control.target = attribute(element, "href");
        } else {
            // Inputs pass through here too. `describeField` must come later, since it replaces
            // this kind with `Text` or `Password`.
            control.kind = Control::Kind::Submit;
            joinForm(control, element, forms);
        }
        if (tag == "input") {
            describeField(control, element, root, typesetter);
        }
        // A link that was given no line boxes has nothing to point at, and is left out.
        if (!control.areas.empty()) {
            controls.push_back(std::move(control));
        }
    }
    return controls;
}

} // namespace

PageLayout readPage(const std::string& html, Vec2 window, Graphics& graphics, const Sandbox& sandbox) {
    PageLayout layout;
    Typesetter typesetter(layout, window, graphics, sandbox);
    litehtml::context context;
    context.load_master_stylesheet(DEFAULT_STYLES);
    // Declared after the typesetter and the context, so it is destroyed before them. litehtml
    // calls its container even while a document is torn down.
    const auto document = litehtml::document::createFromUTF8(html.c_str(), &typesetter, &context);
    if (document && document->root()) {
        document->render(static_cast<int>(window.x));
        // With no clip the whole page is written down, not just the part that fits the window.
        document->draw(0, 0, 0, nullptr);
        layout.height = static_cast<float>(document->height());
        layout.controls = findControls(document->root(), typesetter);
    }
    return layout;
}

} // namespace vorbela::host
