/*
 * Tests two overlays in a started game: the help scene, opened through the scene manager, and a
 * tutorial, opened through its own manager. The fixture first writes a small sprite sheet into the
 * sandbox and registers it, then defines the help scene with those sprites. The tests act by taps
 * and the back command, and check the result in the captions on screen and in the player's data.
 */
#include "managers/spare/HelpManager.h"
#include "play/spare/SpareFixture.h"
#include "screens/spare/HelpScene.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr SceneId<> ACTIVITIES{"screens.ActivitiesScene"};

/// With a sheet "tuts" of its own, cut from one of the game's pictures.
struct HelpTest : SpareFixture {
    HelpTest() {
        Json::Array frames;
        // The six frames cut the same 30 by 30 square, so only their names tell them apart.
        for (const char* name : {"blank", "screens.ActivitiesScene_1", "screens.ActivitiesScene_2", "topBase",
                                 "middleBase", "bottomBase"}) {
            frames.push_back(
                Json::Object{{"name", name}, {"x", 20}, {"y", 20}, {"width", 30}, {"height", 30}});
        }
        const Json sheet =
            Json::Object{{"sheetContentWidth", 512}, {"sheetContentHeight", 256}, {"frames", frames}};
        std::filesystem::create_directory(folder.path() / "sprites");
        EXPECT_TRUE(sandbox.write({"sprites/fake_sheet.json", Folder::Documents}, sheet.dump()));
        sprites.registerSheet("tuts", "fake_sheet");
        game().scenes.define(scenes::HELP, [this] {
            return std::make_unique<HelpScene>(game(), Kit{sprites, game().text});
        });
    }

    void openHelp() const {
        game().scenes.showOverlay(scenes::HELP,
                                  {.text = "Tocca una porta", .height = 80, .gamename = "doors"});
        waitFor(scenes::HELP);
    }

    bool isHelpOpenAfterAWhile() const {
        // The wait gives an overlay that is closing time to go, so that one on its way out does
        // not count as open.
        wait(300ms);
        return !game().scenes.overlayName().empty();
    }

    // The order matters, since members are built from top to bottom: the sandbox needs the folder,
    // the sprites need the sandbox, and the tutorial needs the sprites.
    TempFolder folder;
    Sandbox sandbox{folder.path(), folder.path(), folder.path()};
    SpritesManager sprites{runtime(), sandbox, game().sound};
    HelpManager tutorial{host().stage(), game().scenes, sprites, data()};
};

TEST_F(HelpTest, TheOverlayRecordsItsCodeAndClosesOnlyFromOutsideItsPanel) {
    openHelp();
    EXPECT_THAT(usage(), Contains("helpSceneOpen"));
    tapOn("Tocca una porta");
    EXPECT_FALSE(data().hasHelpBeenShown("doors"));
    tapOn("checkbox_off");
    tapOn("checkbox_on");
    EXPECT_TRUE(data().hasHelpBeenShown("doors"));
    // The fixture has emptied the list of sounds, so this count covers the opening, the tap on the
    // panel and both taps on the checkbox.
    EXPECT_EQ(host().takeSounds().size(), 2U);
    EXPECT_TRUE(isHelpOpenAfterAWhile());

    host().tap({SCREEN_CENTER.x, 50});
    EXPECT_FALSE(isHelpOpenAfterAWhile());
    openHelp();
    back();
    EXPECT_FALSE(isHelpOpenAfterAWhile());
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(HelpTest, ATutorialTakesEveryTapAndShowsOnce) {
    // No frame in the sheet is named after the empty scene, and no picture appears.
    tutorial.showOverlay();
    EXPECT_THAT(images(), IsEmpty());
    showEmptyScene(game(), ACTIVITIES);
    waitFor(ACTIVITIES);
    int tapsBehind = 0;
    // Covers the whole screen behind the tutorial, to count the taps that get through.
    root().addAt<Node>(SCREEN_CENTER, SCREEN_SIZE).onTap = [&tapsBehind] { ++tapsBehind; };

    tutorial.showOverlay();
    wait(200ms);
    EXPECT_EQ(find("screens.ActivitiesScene_1"), (Vec2{240, 180}));
    host().tap({5, 5});
    wait(200ms);
    EXPECT_FALSE(find("screens.ActivitiesScene_1"));
    // One of the two pages has gone, which is not enough to count as shown.
    EXPECT_FALSE(data().hasHelpBeenShown(ACTIVITIES.name));
    host().tap({5, 5});
    wait(200ms);
    EXPECT_THAT(images(), ElementsAre("blank"));
    EXPECT_EQ(tapsBehind, 0);

    wait(100ms);
    // Both pages have been seen, so this call puts nothing in the way and the next tap reaches the
    // node behind.
    tutorial.showOverlay();
    host().tap({5, 5});
    EXPECT_EQ(tapsBehind, 1);
}

} // namespace
} // namespace vorbela
