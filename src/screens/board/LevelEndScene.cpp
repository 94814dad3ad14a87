/*
 * Shows how a won level went: a title and stars for the rating, then four rows of figures. Each
 * row derives its place, its entrance and its sound from its number, so the rows come in one after
 * another without any shared timer. The result is reported while the panel is being built, and
 * closing it moves the player on to the next level.
 */
#include "screens/board/LevelEndScene.h"

#include "game/board/Cue.h"
#include "game/board/view/Lettering.h"
#include "managers/LanguageManager.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/services/AdsManager.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"

#include <algorithm>

namespace vorbela {
namespace {

// Indexed by the number of stars from 0, so it needs one entry more than MOST_STARS.
constexpr std::array TITLES{"Benino", "Ben fatto!", "Eccellente!", "Perfetto!"};
constexpr int MOST_STARS = 3;
constexpr float STARS_Y = 83;
constexpr float STAR_PITCH = 43;

constexpr Vec2 ROWS_TOP{122, 91};
constexpr float ROW_PITCH = 34;
constexpr float VALUE_COLUMN = 150;
constexpr float SIGN_SCALE = 0.8F;
constexpr int TOTAL_ROW = 4;
constexpr Color TOTAL_COLOR = Color::hex(0xFFDD66);

} // namespace

void LevelEndScene::build() {
    const LevelEndParams& result = params(scenes::LEVEL_END);
    // The clamp keeps the index inside TITLES: 5 stars give "Perfetto!" and -1 gives "Benino",
    // where at() alone would throw.
    addPanel(TITLES.at(static_cast<std::size_t>(std::clamp(result.stars, 0, MOST_STARS))), "btn_ok",
             closeAction());
    report();
    addRow(1, "POINTS", result.points);
    addRow(2, "TIME_BONUS", result.timeBonus);
    addRow(3, "STAR_BONUS", result.comboBonus);
    addRow(TOTAL_ROW, "SCORE", result.score);
    addStars(result.stars);
}

// Nothing limits the level number here. LevelStartScene deals with a number that has no level, by
// telling the player when Play is pressed.
void LevelEndScene::dismissed() {
    ++context_.session.selectedLevel;
    context_.ads.showInterstitial();
    context_.scenes.goTo(scenes::MAP);
}

// Star 2 sits at the centre, and stars 1 and 3 lie 43 to either side. With 2 earned, the first two
// are lit and the third is off.
void LevelEndScene::addStars(int earned) {
    for (int star = 1; star <= MOST_STARS; ++star) {
        context_.sprites.newImageRect(
            view(), "gui1", star <= earned ? "star_on" : "star_off",
            {{SCREEN_CENTER.x + STAR_PITCH * static_cast<float>(star - 2), STARS_Y}});
    }
}

void LevelEndScene::addRow(int row, std::string_view labelKey, int value) {
    // Row 1 lies one pitch below ROWS_TOP, at y = 91 + 34 = 125, and the total at 227.
    const auto place = static_cast<float>(row);
    const auto addSign = [&](std::string text, float x) -> FXText& {
        FXText& sign = context_.text.CreateText(view(), {.fontName = "ag",
                                                         .text = std::move(text),
                                                         .x = ROWS_TOP.x + x,
                                                         .y = ROWS_TOP.y + ROW_PITCH * place,
                                                         .originX = Align::Left,
                                                         .color = row == TOTAL_ROW ? TOTAL_COLOR : WHITE});
        sign.setScale(SIGN_SCALE);
        return sign;
    };
    // The starting places lie closer together than the rows, 24 apart instead of 34, so the rows
    // spread as they fade in: row 1 rises from 139 to 125, while row 4 drops from 211 to 227.
    const InOutEffect::Phase slideIn{
        .delay = 370ms + row * 10ms, .pose = {.y = ROWS_TOP.y + 24 * (place + 1), .alpha = 0}, .time = 100ms};
    addSign(context_.language.text(labelKey), 0).applyInOutTransition({.in = slideIn, .startNow = true});

    // The figure has to exist before its effect, since byLetter takes the text object itself.
    FXText& figure = addSign(std::to_string(value), VALUE_COLUMN);
    figure.applyInOutTransition(
        {.in = board::byLetter(figure, 2, 10ms, 400ms, 800ms + row * 200ms), .startNow = true});

    // The sounds follow 330 ms apart, at 780, 1110, 1440 and 1770 ms, and the total has a cue of
    // its own.
    playCue(view(), row == TOTAL_ROW ? board::Cue::TotalScore : board::Cue::ShowScore, 450ms + row * 330ms);
}

void LevelEndScene::report() const {
    const LevelEndParams& result = params(scenes::LEVEL_END);
    context_.usage.reportToAnalyticsOnly("levelEnd", {{"level", std::to_string(result.level)},
                                                      {"points", std::to_string(result.points)},
                                                      {"timeBonus", std::to_string(result.timeBonus)},
                                                      {"comboBonus", std::to_string(result.comboBonus)},
                                                      {"score", std::to_string(result.score)},
                                                      {"duration", std::to_string(result.duration)},
                                                      {"stars", std::to_string(result.stars)}});
}

} // namespace vorbela
