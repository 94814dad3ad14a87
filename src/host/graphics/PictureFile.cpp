/*
 * Learns the size of a PNG or JPEG from its bytes and leaves the pixels for later. Opening checks
 * the byte count, then either looks for sharper variants beside a resource or keeps the content of
 * another file in memory, and gives null unless both sides measure 1 to 4096 pixels. Decoding uses
 * the kept bytes or reads the variant's file, unless the pixels for that suffix were prepared
 * ahead.
 */
#include "host/graphics/PictureFile.h"

#include "platform/data/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace vorbela::host {
namespace {

constexpr float MAX_SIDE_PIXELS = 4096;
constexpr std::uintmax_t MAX_FILE_BYTES = 16 << 20;
constexpr std::size_t PNG_HEADER_BYTES = 24;

// Takes the bytes as unsigned, because a negative char would set all the higher bits. The bytes
// 0x02 0x58 give 2 * 256 + 88 = 600.
float bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) {
        value = value << 8 | byte;
    }
    return static_cast<float>(value);
}

std::optional<Vec2> pngSize(std::string_view bytes) {
    // The length is tested first, so that every `substr` here and below stays within the 24 bytes.
    if (bytes.size() < PNG_HEADER_BYTES || !bytes.starts_with("\x89PNG\r\n\x1A\n") ||
        bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return Vec2{bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

/// Walks from segment to segment up to the one that starts the frame. Anything unusual on the way is refused,
/// so that the decoder cannot find another size than this.
std::optional<Vec2> jpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) {
        return std::nullopt;
    }
    // The nine bytes reach from the marker to the end of a frame's width, so the reads below stay
    // in range.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            // A frame stores its height before its width.
            return Vec2{bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
        }
        const bool isTableOrNote = marker == 0xC4 || (marker >= 0xDB && marker <= 0xFE);
        if (!isTableOrNote) {
            break;
        }
        // The stored length counts its own two bytes but not the marker's: a length of 16 moves on
        // by 18.
        at += 2 + static_cast<std::size_t>(bigEndian(bytes.substr(at + 2, 2)));
    }
    return std::nullopt;
}

std::optional<Vec2> sizeOf(std::string_view bytes) {
    const auto size = pngSize(bytes) ? pngSize(bytes) : jpegSize(bytes);
    return size && std::min(size->x, size->y) >= 1 && std::max(size->x, size->y) <= MAX_SIDE_PIXELS
               ? size
               : std::nullopt;
}

std::optional<Vec2> sizeOfResource(const std::filesystem::path& path) {
    std::string header(PNG_HEADER_BYTES, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
    // 24 bytes are enough for a PNG. Anything else, a JPEG included, is read whole, as its frame
    // may start far into the file.
    return sizeOf(pngSize(header) ? header : readFile(path).value_or(""));
}

} // namespace

std::shared_ptr<const PictureFile> PictureFile::open(const Sandbox& sandbox, const FileRef& file) {
    std::error_code error;
    const auto picture = std::make_shared<PictureFile>();
    picture->path_ = sandbox.pathOf(file).value_or("");
    // On failure `file_size` returns the largest value of its type, so a missing file is refused
    // too.
    if (std::filesystem::file_size(picture->path_, error) > MAX_FILE_BYTES || error) {
        return nullptr;
    }
    if (file.folder == Folder::Resources) {
        for (const std::string_view suffix : {"@4x", "@2x"}) {
            if (std::filesystem::exists(picture->pathWith(suffix), error)) {
                picture->variants_.push_back(suffix);
            }
        }
    } else {
        picture->content_ = readFile(picture->path_).value_or("");
    }
    const auto size = picture->content_ ? sizeOf(*picture->content_) : sizeOfResource(picture->path_);
    picture->size_ = size.value_or(Vec2{});
    return size ? picture : nullptr;
}

std::string_view PictureFile::variantFor(std::string_view wantedSuffix) const {
    // Suffixes compare as text, and the list runs from sharp to coarse. If "@3x" is wanted, "@4x"
    // is passed over and "@2x" is taken.
    const auto best = std::ranges::find_if(
        variants_, [wantedSuffix](std::string_view suffix) { return suffix <= wantedSuffix; });
    return best != variants_.end() ? *best : "";
}

Bitmap PictureFile::decode(std::string_view suffix) const {
    // The exchange empties the slot even when the suffix differs, so prepared pixels serve one
    // call at most.
    if (auto [readySuffix, ready] = std::exchange(ahead_, {}); ready && readySuffix == suffix) {
        return std::move(ready);
    }
    const std::string bytes = content_ ? *content_ : readFile(pathWith(suffix)).value_or("");
    // The stream only points into `bytes`, which must therefore outlive it.
    const Handle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return stream ? Bitmap((pngSize(bytes) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(stream.get())) : Bitmap();
}

void PictureFile::decodeAhead(std::string_view suffix) const {
    ahead_ = {suffix, decode(suffix)};
}

std::filesystem::path PictureFile::pathWith(std::string_view suffix) const {
    return path_.parent_path() / path_.stem().concat(suffix).concat(path_.extension().native());
}

} // namespace vorbela::host
