/*
 * Draws nodes through a real renderer and judges the pixels. A test typically writes a generated
 * picture into the sandbox, loads it, builds a scene, and takes a screenshot that is read back
 * into `shot`. Areas are given in points and turned into pixels through the runtime's screen, so
 * one expectation can serve several window sizes. `errorIn` and `ink` look at the last shot and
 * the current screen, so `shoot` must follow a change to either the scene or the size.
 */
#include "host/HostFixture.h"
#include "host/graphics/Bitmap.h"
#include "platform/device/Graphics.h"
#include "platform/display/NineSlice.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/display/Text.h"

#include <SDL_image.h>

namespace vorbela::host {
namespace {

using testing::ElementsAre;

constexpr Color RED = Color::hex(0xFF0000);
constexpr Color GREEN = Color::hex(0x00FF00);
constexpr Color BLUE = Color::hex(0x0000FF);
constexpr Color GREY = Color::hex(0x808080);
const FileRef PICTURE{"picture.png", Folder::Documents};

SDL_Color bytesOf(Color color) {
    // Rounds instead of cutting off: a share of 0.5 gives 127.5 and becomes 128, or 0x80.
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(share * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The pixel can be written even through a const bitmap. Neither coordinate is checked, so callers
// must stay within the picture.
SDL_Color& pixelAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels()[static_cast<std::size_t>(y * bitmap.width() + x)];
}

// The widest gap on a single channel, alpha included: pure red against 0x808080 gives 128, from
// green or blue.
int distance(SDL_Color pixel, Color color) {
    const SDL_Color other = bytesOf(color);
    return std::max({std::abs(pixel.r - other.r), std::abs(pixel.g - other.g), std::abs(pixel.b - other.b),
                     std::abs(pixel.a - other.a)});
}

Bitmap painted(int side, const std::function<Color(int, int)>& colorAt) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixelAt(bitmap, x, y) = bytesOf(colorAt(x, y));
        }
    }
    return bitmap;
}

struct DrawingTest : HostFixture {
    void resize(Vec2 pixels) const { runtime.setScreen(Screen::fittedTo(pixels)); }

    /// A file of 96 x 96 pixels, with the middle third as its one frame.
    Picture middleOf(const std::function<Color(int, int)>& colorAt) const {
        EXPECT_TRUE(device.sandbox.write(PICTURE, painted(96, colorAt).toPng()));
        return {ImageSheet::load(runtime, PICTURE, {{"middle", {32, 32, 32, 32}}}, {96, 96})};
    }

    /// A green frame whose red neighbours touch it.
    Picture greenAmongRed() const {
        // `x / 32 == 1` holds from 32 to 63, exactly the frame. A filter that reads one pixel too
        // far therefore picks up red.
        return middleOf([](int x, int y) { return x / 32 == 1 && y / 32 == 1 ? GREEN : RED; });
    }

    void shoot() {
        const auto file = folder.path() / "shot.png";
        // A screenshot returns a failure or nothing, and the empty default lets the message be
        // printed when there is one. ASSERT leaves just this helper, so after a failure the test
        // goes on with the former `shot`.
        ASSERT_EQ(host->screenshot(file).value_or(Failure{}).message, "");
        shot = Bitmap(IMG_Load(file.c_str()));
    }

    /// The greatest difference from `color` among the pixels of an area, given in points.
    int errorIn(const Rect& area, Color color) const {
        // The area has to lie within the shot. Fractions of a pixel are cut off at both ends, so
        // an area thinner than a pixel may compare nothing and give 0.
        const Rect pixels = runtime.screen().toPixels().apply(area);
        int worst = 0;
        for (auto y = static_cast<int>(pixels.y); y < static_cast<int>(pixels.bottom()); ++y) {
            for (auto x = static_cast<int>(pixels.x); x < static_cast<int>(pixels.right()); ++x) {
                worst = std::max(worst, distance(pixelAt(shot, x, y), color));
            }
        }
        return worst;
    }

    /// The rectangle, in points, around all that is not black.
    Rect ink() const {
        std::optional<Rect> found;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // The margin of 64 leaves out the faintest pixels of a smoothed edge.
                if (distance(pixelAt(shot, x, y), BLACK) > 64) {
                    const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
                    found = found.value_or(pixel).united(pixel);
                }
            }
        }
        // An all-black shot leaves `found` empty, and `value` then throws, which fails the test.
        return runtime.screen().toPixels().inverse().apply(found.value());
    }

    Bitmap shot;
};

struct EveryRendererTest : DrawingTest, testing::WithParamInterface<const char*> {
    // The fixture's host is already open when this body runs, since bases are built first. The
    // hint applies to renderers created from here on, and the destructor resets it for later
    // tests.
    EveryRendererTest() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam()); }
    ~EveryRendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

INSTANTIATE_TEST_SUITE_P(, EveryRendererTest, testing::Values("opengl", "software"));

TEST_P(EveryRendererTest, DrawsEveryKindOfObject) {
    const Picture green = greenAmongRed();
    const Vec2 square{40, 40};
    scene.add<Rectangle>(SCREEN_SIZE * 10, GREY);
    // A 32-point square turned by 45 degrees reaches 22.6 points sideways from its centre. The
    // spot 18 to the right is thus green, while the one 14 right and 14 down, 28 in sum, is grey.
    scene.addAt<Image>({30, 30}, green).rotation = 45;
    scene.addAt<Sprite>({90, 30}, green.sheet, Sequence{}).scale = {-0.4F, 0.4F};
    scene.addAt<NineSlice>({150, 30}, green, square, Border{{8, 8}}).tint = GREY;
    // The top edge lies at y = 10, and the strip from 9 to 11 must be blue on both sides of it.
    scene.addAt<Rectangle>({210, 30}, square, RED, 12).stroke = {6, BLUE};
    // The slanted side is where the offsets from the corner add up to 30: the inner area reaches
    // 12 + 12, and the outer one starts at 20 + 20.
    scene.addAt<Polygon>({270, 30}, std::vector<Vec2>{{0, 0}, {30, 0}, {0, 30}}, BLUE);
    scene.addAt<Rectangle>({330, 50}, Vec2{40, 100}).gradient = Gradient{RED, BLUE};
    // Unclipped, the circle would reach from 330 to 450; the container lets it show from 370 to
    // 410.
    scene.addAt<Container>({390, 30}, square).add<Circle>(60, RED);
    scene.addAt<Circle>({30, 120}, 20, RED).blend = Blend::Multiply;
    scene.addAt<Circle>({90, 120}, 20, RED).blend = Blend::Add;
    Node& faded = scene.addAt<Group>({150, 120});
    faded.alpha = 0.5F;
    faded.add<Circle>(20, WHITE);
    scene.addAt<Text>({240, 220}, "I",
                      TextStyle{.font = SYSTEM_FONT_BOLD, .size = 100, .color = RED, .outline = {6, BLUE}});

    // On the grey of 128, multiplying by red keeps 128 in red and clears the rest, adding red
    // gives 255, 128, 128, and white at half opacity gives (255 + 128) / 2, about 0xC0. The
    // gradient is read at y = 50, halfway down its 100 points.
    const std::vector<std::tuple<const char*, Rect, Color>> expectations{
        {"turned picture", {48, 29, 2, 2}, GREEN},
        {"beside the turned picture", {44, 44, 2, 2}, GREY},
        {"small mirrored sprite", {86, 26, 8, 8}, GREEN},
        {"tinted nine-slice", {132, 12, 36, 36}, Color::hex(0x008000)},
        {"fill", {200, 20, 20, 20}, RED},
        {"stroke", {205, 9, 10, 2}, BLUE},
        {"polygon", {272, 32, 10, 10}, BLUE},
        {"beside the polygon", {290, 50, 10, 10}, GREY},
        {"gradient", {320, 49.5F, 20, 1}, RED.mixed(BLUE, 0.5F)},
        {"inside the clip", {371, 11, 38, 38}, RED},
        {"outside the clip", {411, 11, 10, 38}, GREY},
        {"multiplied", {20, 110, 20, 20}, Color::hex(0x800000)},
        {"added", {80, 110, 20, 20}, Color::hex(0xFF8080)},
        {"inherited opacity", {137, 107, 26, 26}, Color::hex(0xC0C0C0)},
        {"letter", {236, 190, 8, 60}, RED},
        {"rim on the left", {228, 190, 3, 60}, BLUE},
        {"rim on the right", {249, 190, 3, 60}, BLUE},
        {"rim above", {236, 179, 8, 3}, BLUE},
        {"rim below", {236, 256, 8, 3}, BLUE},
    };
    // The shapes differ as well as the sizes: the second window is narrower than the screen's 3:2
    // and the third wider, so spare room falls above and below or at the sides.
    for (const Vec2 size : {Vec2{480, 320}, Vec2{1024, 768}, Vec2{1400, 600}}) {
        resize(size);
        shoot();
        for (const auto& [what, area, color] : expectations) {
            EXPECT_LE(errorIn(area, color), 4) << what << " in a window " << size.x << " wide";
        }
    }
    // Looks at the last shot, the one with room at the sides: 1400 x 600 is drawn at scale 1.875,
    // which leaves about 133 points left of the screen.
    EXPECT_EQ(errorIn({-60, 0, 14, 320}, BLACK), 0) << "beyond the backdrop";
}

TEST_F(DrawingTest, PiecesMeetWithoutASeamAndShowNothingOfTheirNeighboursOnTheSheet) {
    // The odd size puts the panel's edges on half points once it is centred: 240 - 150.5 is 89.5.
    Node& panel = scene.add<NineSlice>(greenAmongRed(), Vec2{301, 203}, Border{{9, 9}});
    // At half opacity, pieces that overlap would show a brighter line and a gap would show a
    // darker one. An even panel is 0x008000 over black.
    panel.alpha = 0.5F;
    panel.position = SCREEN_CENTER;
    for (const float width : {240.F, 480.F, 611.F, 960.F}) {
        resize({width, width});
        shoot();
        EXPECT_LE(errorIn(panel.bounds().grown(-3), Color::hex(0x008000)), 2) << width;
        // Neither the panel nor the black ground holds red, so a single red value above 0 comes
        // from a neighbour on the sheet.
        EXPECT_TRUE(std::ranges::none_of(shot.pixels(), &SDL_Color::r)) << width;
    }
}

TEST_F(DrawingTest, APictureLooksTheSameWithoutTheClearPartAtItsRightAndBottom) {
    resize(SCREEN_SIZE);
    const Bitmap corner = painted(96, [](int x, int y) { return x < 40 && y < 30 ? RED : TRANSPARENT; });
    ASSERT_TRUE(device.sandbox.write(PICTURE, corner.toPng()));
    // The frame spans x 20 to 80 and y 10 to 70, of which 20 x 20 pixels are red. Drawn around
    // 100, 100 it covers 70 to 130, so the red must end at 90 and not be stretched over the clear
    // part.
    const Picture across{ImageSheet::load(runtime, PICTURE, {{"across", {20, 10, 60, 60}}}, {96, 96})};
    scene.add<Rectangle>(SCREEN_SIZE * 2, GREY);
    scene.addAt<Image>({100, 100}, across);
    scene.addAt<Image>({200, 100}, across).setScale(0.3F);
    shoot();
    EXPECT_LE(errorIn({71, 71, 18, 18}, RED), 4);
    EXPECT_LE(errorIn({92, 71, 38, 58}, GREY), 2);
    EXPECT_LE(errorIn({71, 92, 18, 38}, GREY), 2);
    EXPECT_LE(errorIn({192, 92, 5, 5}, RED), 4);
    EXPECT_LE(errorIn({199, 92, 10, 16}, GREY), 2);
    // The whole picture would take 96 x 96 x 4 = 36,864 bytes, its red corner just 40 x 30 x 4 =
    // 4,800.
    EXPECT_LT(runtime.graphics().textureMemory(), corner.pixels().size_bytes() / 2);
}

TEST_F(DrawingTest, ClearPixelsLeaveNoDarkFringe) {
    scene.add<Rectangle>(SCREEN_SIZE * 2);
    // Scaling blends neighbouring pixels. If clear ones brought in a dark colour of their own, the
    // dots would get grey rims on the white ground.
    const Picture dots = middleOf([](int x, int y) { return (x + y) % 3 == 0 ? WHITE : TRANSPARENT; });
    scene.addAt<Image>({60, 60}, dots).setScale(2.7F);
    scene.addAt<Image>({130, 60}, dots).setScale(0.2F);
    shoot();
    EXPECT_LE(errorIn({0, 0, 150, 120}, WHITE), 2);
}

TEST_F(DrawingTest, FineStripesDrawnSmallBecomeEvenGrey) {
    resize(SCREEN_SIZE);
    Node& stripes =
        scene.addAt<Image>({20.3F, 20}, middleOf([](int x, int) { return x % 2 == 0 ? WHITE : BLACK; }));
    // Each pixel drawn covers from 2.5 stripes, at 0.4, to more than 8, at 0.12. They must be
    // averaged, as picking single stripes would give bands of black and white.
    for (const float scale : {0.12F, 0.2F, 0.3F, 0.4F}) {
        stripes.setScale(scale);
        shoot();
        EXPECT_LE(errorIn(stripes.bounds().grown(-1), GREY), 24) << scale;
    }
}

TEST_F(DrawingTest, TextIsAsWideAsItMeasuresAtAnyScale) {
    // The font does not exist, so the measured width and the drawn one must agree on the same
    // replacement.
    const Text& text = scene.addAt<Text>(SCREEN_CENTER, "Attenzione: l'ultima vale più di 1.000 € su TV",
                                         TextStyle{.font = "no such font", .size = 12.5F});
    for (const float width : {480.F, 777.F, 1440.F}) {
        resize({width, width / 1.5F});
        shoot();
        EXPECT_NEAR(ink().x, text.bounds().x, 1.5F) << width;
        EXPECT_NEAR(ink().right(), text.bounds().right(), 1.5F) << width;
    }
}

TEST_F(DrawingTest, PicturesAreUploadedWhenDrawnInTheVariantThatSuitsTheScale) {
    const Graphics& graphics = runtime.graphics();
    const Vec2 size = scene.addAt<Image>(SCREEN_CENTER, FileRef{"images/icon.png"}).size;
    // Creating the node yields its size but uploads nothing; that waits for the first shot.
    EXPECT_EQ(graphics.textureMemory(), 0U);
    // The icon's clear rim at the right and the bottom is not uploaded.
    for (const float scale : {4.F, 1.F, 2.F}) {
        resize(SCREEN_SIZE * scale);
        shoot();
        // Four bytes a pixel, with the sides growing by the scale. Going from 4 down to 1 also
        // shows that the larger variant is let go, since it would take far more than `whole`.
        const auto whole = static_cast<std::size_t>(4 * size.x * size.y * scale * scale);
        EXPECT_THAT(graphics.textureMemory(),
                    testing::AllOf(testing::Le(whole), testing::Gt(whole * 9 / 10)));
    }

    const std::size_t resources = graphics.textureMemory();
    scene.add<Image>(greenAmongRed());
    shoot();
    EXPECT_GT(graphics.textureMemory(), resources);
    // The icon's node goes too, yet its memory stays: the texture from the documents folder is
    // freed by the next shot, the one from the resources is kept.
    scene.removeChildren();
    shoot();
    EXPECT_EQ(graphics.textureMemory(), resources);
}

TEST_F(DrawingTest, APictureFromOutsideIsJudgedByItsContent) {
    const Bitmap blue = painted(40, [](int, int) { return BLUE; });
    // JPEG content under a name ending in .png: the ending must not decide how it is read.
    ASSERT_EQ(IMG_SaveJPG(blue.surface(), device.sandbox.pathOf(PICTURE)->c_str(), 100), 0);
    const std::string jpeg = *device.sandbox.read(PICTURE);
    EXPECT_EQ(scene.addAt<Image>({20, 20}, PICTURE).size, (Vec2{40, 40}));

    const std::string png = blue.toPng();
    const auto opens = [this](const std::string& content) {
        return device.sandbox.write(PICTURE, content) && runtime.graphics().openTexture(PICTURE) != nullptr;
    };
    EXPECT_FALSE(opens(""));
    EXPECT_FALSE(opens("<html>Not found, and longer than a header</html>"));
    EXPECT_FALSE(opens(jpeg.substr(0, 30)));
    // A PNG holds its width in bytes 16 to 19, high byte first. Changing byte 18 turns 40, or
    // 0x0028, into 0x7F28, which is 32,552.
    EXPECT_FALSE(opens(std::string(png).replace(18, 1, "\x7F"))) << "32,000 pixels wide";
    // In a JPEG the height follows the frame marker, its length and one byte of precision, so its
    // high byte is 5 after the marker's start.
    EXPECT_FALSE(opens(std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 1, "\x7F")))
        << "32,000 pixels high";

    // The signature and header of a PNG take 33 bytes, so the size can be read and the picture
    // opens, though its pixels are missing.
    ASSERT_TRUE(opens(png.substr(0, 40)));
    scene.addAt<Image>({20, 20}, PICTURE);
    shoot();
    // The second shot must not log the damage again. The blue seen below comes from the first
    // image, which keeps its picture although the file has been overwritten.
    shoot();
    EXPECT_LE(errorIn({0, 0, 40, 40}, BLUE), 4);
    EXPECT_THAT(logLines, ElementsAre("damaged picture: picture.png"));
}

TEST_F(DrawingTest, ANodeIsSavedOnAClearGroundWithItsOwnColours) {
    scene.add<Rectangle>(SCREEN_SIZE * 2, GREEN);
    // The disc lies left of the screen, so saving cannot depend on what is visible. Its 40 points
    // become 80 pixels, and the green rectangle must not show through.
    const Node& disc = scene.addAt<Circle>({-200, 100}, 20, RED.withAlpha(0.5F));
    ASSERT_TRUE(disc.savePng(PICTURE));
    const Bitmap saved(IMG_Load(device.sandbox.pathOf(PICTURE)->c_str()));
    ASSERT_EQ(saved.width(), 80);
    EXPECT_LE(distance(pixelAt(saved, 40, 40), RED.withAlpha(0.5F)), 2);
    EXPECT_EQ(pixelAt(saved, 2, 2).a, 0);
    EXPECT_FALSE(disc.savePng({"disc.png", Folder::Resources}));
}

TEST_F(DrawingTest, TwoHostsDrawInTurn) {
    const TempFolder otherFolder;
    auto other = HeadlessHost::open({.dataFolder = otherFolder.path()});
    (*other)->stage().scenes().add<Text>("Other");
    scene.addAt<Image>({16, 16}, greenAmongRed());
    shoot();
    EXPECT_FALSE((*other)->screenshot(otherFolder.path() / "shot.png"));
    // A result that is true is a failure here, as the folder does not exist.
    EXPECT_TRUE((*other)->screenshot(otherFolder.path() / "missing/shot.png"));
    // Closing one host must not take away what the other needs to go on drawing.
    other->reset();
    shoot();
    EXPECT_EQ(errorIn({0, 0, 32, 32}, GREEN), 0);
}

} // namespace
} // namespace vorbela::host
