/*
 * Lays out a friend's row from left to right: picture, name and challenge button, each placed from
 * the edges of the given extent. The row is complete at once with a placeholder picture. The real
 * one is downloaded meanwhile, and the callback adds it on top when it arrives.
 */
#include "ui/widgets/FriendRow.h"

#include "platform/data/Encoding.h"
#include "platform/display/Shapes.h"
#include "ui/Theme.h"

namespace vorbela {
namespace {

constexpr Vec2 PLATE_GAP{2, 4};
constexpr float PLATE_RADIUS = 10;

constexpr float PICTURE_X = 35;
constexpr Vec2 PICTURE_SIZE{50, 50};
// 2 * 1048576 = 2097152 bytes, handed to the download as its limit.
constexpr std::size_t MAX_PICTURE_BYTES = 2 << 20;

constexpr float NAME_X = 80;
constexpr Color NAME_COLOR{0, 0, 0.6F};

constexpr Vec2 KEY_SIZE{120, 50};
constexpr float KEY_MARGIN = 20;
constexpr float NAME_GAP = 8;

} // namespace

FriendRow::FriendRow(Runtime& runtime, Kit kit, Network& network, Vec2 extent, const FacebookFriend& person,
                     std::function<void()> onChallenge)
    : Node(runtime, extent) {
    add<Rectangle>(size - PLATE_GAP, WHITE, PLATE_RADIUS);
    addPicture(network, person);

    // The name gets the width that the button leaves: a row 400 wide gives 400 - 80 - 8 - 120 - 20
    // = 172. The extent must be wider than 228 for any name to fit.
    const TextStyle nameStyle{.size = 16,
                              .color = NAME_COLOR,
                              .align = Align::Left,
                              .width = size.x - NAME_X - NAME_GAP - KEY_SIZE.x - KEY_MARGIN,
                              .overflow = Overflow::Ellipsis};
    addAt<Text>({box().x + NAME_X, 0}, person.name, nameStyle).anchor = anchors::LEFT;

    kit.sprites.newButton(*this, {.frame = "btn_green",
                                  .overFrame = "btn_green",
                                  .at = {box().right() - KEY_MARGIN - KEY_SIZE.x / 2, 0},
                                  .size = KEY_SIZE,
                                  .label = "SFIDA",
                                  .labelStyle = theme::keyLabel(19),
                                  .labelOffset = theme::KEY_LABEL_OFFSET,
                                  .onRelease = std::move(onChallenge)});
}

void FriendRow::addPicture(Network& network, const FacebookFriend& person) {
    // Added before the URL is looked at, so that a friend without a picture still shows something.
    Node& placeholder = addAt<Image>({box().x + PICTURE_X, 0}, FileRef{"images/profile_pic.png"});
    if (person.pictureUrl.empty()) {
        return;
    }
    // The id comes from outside. Escaped, it cannot name another folder.
    const FileRef file{"pic" + urlEscape(person.id) + ".jpg", Folder::Temporary};
    // The callback holds the placeholder by reference, so it must not run once this row is gone.
    network.download({person.pictureUrl, file, MAX_PICTURE_BYTES},
                     bind([&placeholder, file](const DownloadEvent& event) {
                         if (event.phase == DownloadEvent::Phase::Ended) {
                             // As a child of the placeholder it needs no position of its own.
                             Node& picture = placeholder.add<Image>(file, PICTURE_SIZE);
                             picture.animateFrom(picture, {.alpha = 0});
                         }
                     }));
}

} // namespace vorbela
