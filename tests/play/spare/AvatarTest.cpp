/*
 * Builds avatars from a tiny catalog painted into the temporary folder, then checks which pictures
 * show, how colours spread, what is drawn at random and what is saved. The fixture's constructor
 * writes the pictures and fills the catalog; the tests call create(), which makes a new manager
 * from that catalog and puts one figure on the root. Item numbers count from 1, so items[0] is
 * number 1.
 */
#include "host/graphics/PictureFile.h"
#include "managers/spare/AvatarManager.h"
#include "platform/display/Shapes.h"
#include "play/spare/SpareFixture.h"

#include <set>

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AvatarCategory;
using enum Gender;

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};
/// Within a picture, from its top-left corner.
constexpr Rect HEAD_PATCH{10, 30, 40, 40};
// Far below the head's patch, so that a colour read at HEAD_PATCH comes from the head picture
// alone.
constexpr Rect OTHER_PATCH{80, 280, 40, 40};

/// Ten items in each category: the first is for men, the second for women, and the rest for both.
struct AvatarTest : SpareFixture {
    AvatarTest() {
        catalog.folder = Folder::Temporary;
        catalog.palettes = {{"skin", {"#FF0000"}},
                            {"mouth", {"#FF00FF"}},
                            {"hair", {"#000000", "#FFFF00"}},
                            {"general", {"#0000FF"}}};
        std::filesystem::create_directory(*sandbox.pathOf({"catalog", Folder::Temporary}));
        paint(catalog.picture("head", "a"), HEAD_PATCH);
        paint(catalog.picture("nude", "1"), OTHER_PATCH);
        const std::string other = sandbox.read(catalog.picture("nude", "1")).value();
        EXPECT_TRUE(sandbox.write(catalog.picture("nude", "2"), other));
        EXPECT_TRUE(sandbox.write(catalog.picture("hairback", "a"), other));
        for (const AvatarCategory category :
             {Body, Head, Hair, Eyes, Eyebrows, Mouth, Nose, Top, Bottom, Shoes}) {
            auto& items = catalog.items[category];
            items.assign(10, {.front = "a", .back = category == Hair ? std::optional("a") : std::nullopt});
            items[0].gender = Male;
            items[1].gender = Female;
            // The head is skipped because its picture is painted already, with the patch in the
            // other place, where the saved pictures are sampled.
            EXPECT_TRUE(category == Head || sandbox.write(catalog.picture(nameOf(category), "a"), other));
        }
    }

    // Runs before the manager and the catalog are destroyed, so that no figure is left on the root
    // without them.
    ~AvatarTest() override { root().removeChildren(); }

    void paint(const FileRef& file, const Rect& patch) const {
        Rectangle picture(runtime(), Avatar::PICTURE_SIZE, TRANSPARENT);
        // Children are placed from the middle of the picture, whereas a patch is measured from its
        // corner, hence the subtraction.
        picture.addAt<Rectangle>(patch.center() - picture.size / 2, patch.size());
        ASSERT_TRUE(picture.savePng(file));
    }

    Avatar& create(std::optional<std::string> name, Gender gender) {
        // The old figure has to go before emplace() destroys the manager that made it. A reference
        // from an earlier create() is dead from here on.
        root().removeChildren();
        Avatar& avatar =
            manager.emplace(runtime().random(), catalog).createAvatar(root(), std::move(name), gender);
        avatar.position = SCREEN_CENTER;
        return avatar;
    }

    std::vector<std::string> underwear() const {
        auto shown = images();
        std::erase_if(shown, [](const std::string& name) { return !name.starts_with("catalog/nude"); });
        return shown;
    }

    host::Bitmap saved(const char* name) const {
        const auto file = host::PictureFile::open(sandbox, {name, Folder::Documents});
        return file ? file->decode("") : host::Bitmap();
    }

    const Sandbox& sandbox = game().device.sandbox;
    AvatarCatalog catalog;
    std::optional<AvatarManager> manager;
};

/// In a picture of two pixels to the point.
Color colorAt(const host::Bitmap& bitmap, Vec2 point) {
    // For example, (30, 50) in a figure 410 pixels wide is column 60 of row 100, index 41060. The
    // point must lie within the bitmap.
    const auto [r, g, b, a] =
        bitmap.pixels()[static_cast<int>(2 * point.y) * bitmap.width() + static_cast<int>(2 * point.x)];
    return Color::hex(r << 16 | g << 8 | b, a / 255.F);
}

TEST_F(AvatarTest, TheBasicFigureIsUndressedAndClothesCoverItsUnderwear) {
    Avatar& woman = create({}, Female);
    EXPECT_EQ(woman.items(),
              (std::map<AvatarCategory, int>{
                  {Body, 2}, {Head, 1}, {Mouth, 9}, {Nose, 1}, {Eyes, 1}, {Eyebrows, 1}, {Hair, 10}}));
    // Seven items give ten pictures: the hair has a second one, listed before the body, and two
    // are underwear.
    EXPECT_THAT(images(), ElementsAre("catalog/hairback_a.png", "catalog/body_a.png", "catalog/head_a.png",
                                      "catalog/mouth_a.png", "catalog/nose_a.png", "catalog/eyes_a.png",
                                      "catalog/eyebrows_a.png", "catalog/hair_a.png", "catalog/nude_1.png",
                                      "catalog/nude_2.png"));
    // A top covers nude_2 and a bottom covers nude_1; a man has only nude_1.
    woman.addItem(Top, 3);
    EXPECT_THAT(underwear(), ElementsAre("catalog/nude_1.png"));
    woman.addItem(Bottom, 3);
    // Ten items exist, so 11 is refused and the shoes are still missing.
    EXPECT_FALSE(woman.addItem(Shoes, 11));
    EXPECT_FALSE(woman.isComplete());
    woman.addItem(Shoes, 10);
    EXPECT_TRUE(woman.isComplete());
    woman.removeItem(Top);
    EXPECT_THAT(underwear(), ElementsAre("catalog/nude_2.png"));

    Avatar& man = create({}, Male);
    EXPECT_THAT(underwear(), ElementsAre("catalog/nude_1.png"));
    man.addItem(Bottom, 1);
    EXPECT_THAT(underwear(), IsEmpty());
}

TEST_F(AvatarTest, AColourSpreadsToTheTiedPartsAndOutlivesItsItem) {
    Avatar& avatar = create({}, Male);
    const auto colorOf = [&](const char* layer) { return avatar.layer(layer)->children().at(0)->tint; };
    EXPECT_EQ(colorOf("body"), RED);
    EXPECT_EQ(colorOf("mouth"), Color::hex(0xFF00FF));

    avatar.tint(Head, BLUE);
    avatar.tint(Hair, RED);
    // The new body takes the blue given to the head before, not the red of the skin palette.
    avatar.addItem(Body, 5);
    EXPECT_THAT((std::array{colorOf("body"), colorOf("nose"), colorOf("mouth")}), testing::Each(BLUE));
    EXPECT_THAT((std::array{colorOf("hairback"), colorOf("eyebrows")}), testing::Each(RED));
}

TEST_F(AvatarTest, ARandomItemFitsTheGenderOrThereIsNone) {
    // Leaves only the men's pair, so Ada goes without shoes while her other clothes still hide the
    // underwear.
    catalog.items[Shoes].resize(1);
    EXPECT_TRUE(create("Ugo", Male).isComplete());
    EXPECT_FALSE(create("Ada", Female).items().contains(Shoes));
    EXPECT_THAT(underwear(), IsEmpty());

    std::set<int> drawn;
    // Nine numbers are open to a woman. With even odds, 200 draws would miss one of them less than
    // once in a billion runs.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(manager->getRandomItem(Hair, Female).value());
    }
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(AvatarTest, SavesTheFigureAndItsFace) {
    const Avatar& avatar = create("Ada", Female);
    ASSERT_TRUE(avatar.save(false));
    const auto figure = saved("Ada.png");
    const auto face = saved("Ada_face.png");
    ASSERT_TRUE(figure && face);

    EXPECT_THAT((std::array{figure.width(), figure.height(), face.width(), face.height()}),
                ElementsAre(410, 666, 372, 372));
    EXPECT_EQ(colorAt(figure, HEAD_PATCH.center()), RED);
    EXPECT_EQ(colorAt(figure, {2, 2}).a, 0);
    // The face is cut out at about the patch's own corner, so the edge of the 40-point patch falls
    // between 38 and 42.
    EXPECT_EQ(colorAt(face, {2, 2}), RED);
    EXPECT_EQ(colorAt(face, {38, 38}), RED);
    EXPECT_EQ(colorAt(face, {42, 42}).a, 0);
}

TEST_F(AvatarTest, OnlyAPlainNameMakesAFileButAnyFigureCanBeTheMainOne) {
    const auto outside = options.host.dataFolder / "out";
    // The explicit length of 8 keeps the zero byte after data.db in the name.
    for (const std::string& name :
         {std::string("../out"), outside.string(), std::string("data.db\0", 8), std::string()}) {
        EXPECT_FALSE(create(name, Male).save(false)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(outside.string() + ".png"));

    const Avatar& nameless = create({}, Male);
    EXPECT_FALSE(nameless.save(false));
    EXPECT_TRUE(nameless.save(true));
    EXPECT_TRUE(saved("avatar.png") && saved("avatar_face.png"));
}

} // namespace
} // namespace vorbela
