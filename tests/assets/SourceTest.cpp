/*
 * Checks how a source is expanded before use: formulas, loops, local values and shapes from a
 * shared file. expand() writes both files, loads them through Source and prints the resulting
 * nodes as one string for comparison.
 */
#include "assets/Source.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vorbela::assets {
namespace {

std::string expand(const TempFolder& folder, const std::string& body) {
    const std::filesystem::path shared[] = {folder.path() / "shared.svg"};
    std::ofstream(shared[0]) << R"(<svg>
        <define shape="box" pad="2" inner="{width - 2 * pad}"><g w="{inner}"><content/></g></define>
        <define shape="thin-box"><box pad="1"><content/></box></define>
    </svg>)";
    std::ofstream(folder.path() / "source.svg") << R"(<svg width="20">)" << body << "</svg>";

    const Source source(folder.path() / "source.svg", shared);
    std::ostringstream text;
    // Starts after the root's "defs" element, so the result holds the expanded body alone. Raw
    // formatting adds no white space to it.
    for (auto child = source.root().child("defs").next_sibling(); child; child = child.next_sibling()) {
        child.print(text, "", pugi::format_raw);
    }
    return text.str();
}

TEST(Source, WritesOutFormulasLoopsAndShapes) {
    const TempFolder folder;
    // The root is 20 wide, so a box with pad 2 has an inner width of 16, and inside the element of
    // width 8 it has 4. After that element {width} is 20 again. A doubled brace stands for a
    // literal one.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3} {(1 + 2) * -3} {8 - 4 - 2} {7 % 4} {1 / 3}", "7 -9 2 3 0.3333"},
        {"{cos(270)} {max(1, pow(2, 3))} {{x}", "0 8 {x}"},
        {R"(<for each="i" count="3">{i * 2},</for>)", "0,2,4,"},
        {R"(<for each="w" words="a b">{w}{index}</for><for each="c" letters="{{x">{c}</for>)", "a0b1{x"},
        {R"(<let a="2" b="{a * a}">{b}</let>)", "4"},
        {R"(<box/><box pad="5"/>)", R"(<g w="16"/><g w="10"/>)"},
        {R"(<a width="8"><box/></a>{width})", R"(<a width="8"><g w="4"/></a>20)"},
        {"<thin-box>{inner}</thin-box>", R"(<g w="18">18</g>)"},
    };
    for (const auto& [source, expanded] : cases) {
        EXPECT_EQ(expand(folder, source), expanded) << source;
    }
}

TEST(SourceDeathTest, NamesWhatItCannotWorkOut) {
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"{widht / 2}", "unknown value 'widht'"},
        {"{tan(1)}", "unknown function 'tan'"},
        {"{1 / 0}", "cannot be worked out"},
        {"{1 2}", "cannot be worked out"},
        {"{width", "closing brace"},
        {R"(<for each="i"/>)", "needs the attribute 'count'"},
        {"<g>", "source.svg, byte"},
    };
    for (const auto& [source, complaint] : cases) {
        // Each case ends its process with code 1, so it runs in a child, whose error output must
        // contain the complaint.
        EXPECT_EXIT(expand(folder, source), testing::ExitedWithCode(1), complaint) << source;
    }
}

} // namespace
} // namespace vorbela::assets
