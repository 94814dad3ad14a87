#include "Fonts.h"
#include "Pictures.h"
#include "Sounds.h"
#include "Source.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

using namespace vorbela::assets;

constexpr int EXIT_USAGE = 2;

constexpr std::string_view HELP =
    R"(Makes one of Vorbela's resources from its source. The build runs it; see resources/README.md.

Usage: vorbela-assets KIND SOURCE OUTPUT [SHARED...]

  picture  OUTPUT is a PNG file; its @2x and @4x variants go beside it
  sheet    OUTPUT is a JSON descriptor; the sheet's PNG files go beside it
  font     OUTPUT is a JSON descriptor; the font's PNG file goes beside it
  sound    OUTPUT is an MP3 file

SHARED are the files that define the shapes or instruments which SOURCE uses.
)";

struct Kind {
    std::string_view name;
    void (*make)(const Source&, const std::filesystem::path&);
};

constexpr Kind KINDS[] = {
    {"picture", makePicture}, {"sheet", makeSheet}, {"font", makeFont}, {"sound", makeSound}};

int refuse(std::string_view reason) {
    fmt::print(stderr, "vorbela-assets: {} (try --help)\n", reason);
    return EXIT_USAGE;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    if (name == "--help" || name == "-h") {
        fmt::print("{}", HELP);
        return EXIT_SUCCESS;
    }
    const auto* kind = std::ranges::find(KINDS, name, &Kind::name);
    if (kind == std::end(KINDS)) {
        return refuse(fmt::format("'{}' is no kind of resource", name));
    }
    if (argc < 4) {
        return refuse("SOURCE and OUTPUT are required");
    }

    const std::filesystem::path output = argv[3];
    const std::vector<std::filesystem::path> shared(argv + 4, argv + argc);
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(output.parent_path(), reportedByTheWrite);
    kind->make(Source(argv[2], shared), output);
    return EXIT_SUCCESS;
}
