/*
 * Builds three display buttons along a bar pinned to the top, and keeps their amounts and life
 * icons in step with the player's data. The constructor creates the icons and labels, then calls
 * refresh(), which writes through the stored pointers. Later calls to refresh() and
 * refreshEnergy() read the sources again, while start() and stop() control the listener and the
 * timer held in running_.
 */
#include "ui/widgets/TopBar.h"

#include "managers/Events.h"
#include "managers/GameManager.h"
#include "ui/Backdrop.h"

namespace vorbela {
namespace {

constexpr float DISPLAY_Y = 18;
constexpr float DISPLAY_PITCH = 130;

// Inside a display, from its centre.
constexpr float UPPER_ROW = -6.5F;
constexpr float LOWER_ROW = 7.5F;
constexpr float AMOUNT_LEFT = -22;
constexpr float LIFE_PITCH = 18.5F;

constexpr float LIFE_SCALE = 0.9F;
// One icon stands for ENERGY_UNIT points, so a full energy store lights the whole row.
constexpr int LIFE_COUNT = GameManager::ENERGY_MAX / GameManager::ENERGY_UNIT;
constexpr float SPENT_LIFE_ALPHA = 0.3F;
constexpr float AMOUNT_SCALE = 0.4F;

// The anchor decides which edge of the text stays at x when its length changes.
Text& addCaption(Node& display, std::string_view text, float x, Vec2 anchor) {
    auto& label = display.addAt<Text>({x, LOWER_ROW}, text, TextStyle{.size = 11});
    label.anchor = anchor;
    return label;
}

// Leaves the amount empty: refresh() writes the number through the returned reference.
FXText& fillAmountDisplay(Kit kit, Node& display, std::string_view icon, std::string_view title,
                          float charSpacing) {
    kit.sprites.newImageRect(display, "gui", icon, {{-42.5F, -0.5F}});
    auto& amount = kit.text.CreateText(display, {.fontName = "wnum",
                                                 .x = AMOUNT_LEFT,
                                                 .y = UPPER_ROW,
                                                 .originX = Align::Left,
                                                 .originY = VerticalAlign::Top,
                                                 .charSpacing = charSpacing,
                                                 .charBaseLine = BaseLine::Top});
    amount.setScale(AMOUNT_SCALE);
    addCaption(display, title, AMOUNT_LEFT, anchors::LEFT);
    return amount;
}

} // namespace

// The button actions capture navigation by reference and sources_ holds references, so the objects
// behind them must outlive the bar.
TopBar::TopBar(Runtime& runtime, Kit kit, Sources sources, Navigation& navigation)
    : Group(runtime), sources_(sources), running_(runtime) {
    pin(*this, anchors::TOP);
    kit.sprites.newImageRect(*this, "gui", "top_bar", {.anchor = anchors::TOP});

    fillEnergyDisplay(kit, addDisplay(kit, -DISPLAY_PITCH, [&navigation] { navigation.energyAction(); }));
    Node& coins = addDisplay(kit, 0, [&navigation] { navigation.coinsAction(); });
    coinsLabel_ = &fillAmountDisplay(kit, coins, "coin", "MONETE", -9);
    Node& diamonds = addDisplay(kit, DISPLAY_PITCH, [&navigation] { navigation.diamondAction(); });
    diamondsLabel_ = &fillAmountDisplay(kit, diamonds, "diamond", "DIAMANTI", -7);
    // Has to come last, since it uses both amount labels and the life icons.
    refresh();
}

// What cannot be read just now is shown as it was last known, rather than seem spent.
void TopBar::refresh() {
    const auto& user = sources_.session.user;
    coinsLabel_->setText(std::to_string(sources_.data.readCoins().value_or(sources_.data.lastKnownCoins())));
    diamondsLabel_->setText(std::to_string(user ? user->diamonds : 0));
    refreshEnergy();
}

// Integer division drops a partly filled unit. With three whole units and five icons, the first
// three get alpha 1 and the last two SPENT_LIFE_ALPHA.
void TopBar::refreshEnergy() {
    int left =
        sources_.data.readEnergy().value_or(sources_.data.lastKnownEnergy()) / GameManager::ENERGY_UNIT;
    for (Node* life : lives_) {
        life->alpha = left-- > 0 ? 1 : SPENT_LIFE_ALPHA;
    }
}

void TopBar::start() {
    // Clearing first keeps a second start() from adding another listener and timer to those
    // already running.
    running_.clear();
    running_.listen<EnergyAddedEvent>([this](const EnergyAddedEvent&) { refreshEnergy(); });
    running_.every(1s, [this] {
        const int seconds = sources_.time.nextUpdateInSec();
        // The seconds are padded to two digits, so 125 is shown as " 2:05"; the leading space
        // separates the time from the caption before it.
        timerLabel_->setText(fmt::format(" {}:{:02}", seconds / 60, seconds % 60));
    });
}

void TopBar::stop() {
    running_.clear();
    runtime().log().print("DISPOSE DELLA TOPBAR!!!!!!!!!");
}

Node& TopBar::addDisplay(Kit kit, float x, std::function<void()> action) {
    return kit.sprites.newButton(*this, {.frame = "display_consumable",
                                         .overFrame = "display_consumable_h",
                                         .at = {x, DISPLAY_Y},
                                         .onRelease = std::move(action)});
}

void TopBar::fillEnergyDisplay(Kit kit, Node& display) {
    for (int life = 0; life < LIFE_COUNT; ++life) {
        // Centres the row on the display: five icons would stand at -37, -18.5, 0, 18.5 and 37.
        // Dividing by a float keeps an even count centred too.
        const float x = (static_cast<float>(life) - (LIFE_COUNT - 1) / 2.F) * LIFE_PITCH;
        lives_.push_back(&kit.sprites.newImageRect(display, "gui", "life_on", {{x, UPPER_ROW}}));
        lives_.back()->setScale(LIFE_SCALE);
    }
    // Both captions meet at x = -2, one ending there and the other starting there, so the changing
    // time does not move the fixed words.
    addCaption(display, "+1 IN", -2, anchors::RIGHT);
    timerLabel_ = &addCaption(display, " ", -2, anchors::LEFT);
}

} // namespace vorbela
