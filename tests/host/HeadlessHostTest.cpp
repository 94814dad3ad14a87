/*
 * Opens HeadlessHost on temporary folders and checks what it keeps on disk and how it stands in
 * for a device. The first tests follow the device id: read from its file, made when there is none,
 * replaced when unusable, and left alone when unreadable. A host holds its data folder for as long
 * as it lives, so helpers that return only an id let go of it at once. The rest use the host of
 * HostFixture to move time, announce system events and collect sounds and opened addresses.
 */
#include "host/HostFixture.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "support/Capabilities.h"

namespace vorbela::host {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using HeadlessHostTest = HostFixture;

TEST(DataFolder, KeepsTheDeviceIdAndServesOneHostAtATime) {
    const TempFolder folder;
    const auto idWith = [](const HostOptions& options) {
        const auto host = HeadlessHost::open(options);
        return host ? (*host)->device().system.info().id : host.failure().message;
    };
    const HostOptions options{.dataFolder = folder.path() / "new/data", .seed = 1};
    const std::string id = idWith(options);
    // An id given in the options wins for that host but is not stored, as the next line finds the
    // old one again.
    EXPECT_EQ(idWith({.dataFolder = options.dataFolder, .deviceId = "given"}), "given");
    EXPECT_EQ(idWith(options), id);
    // The same seed in another folder gives another id, so the id does not come from the seed.
    EXPECT_NE(idWith({.dataFolder = folder.path() / "other", .seed = 1}), id);

    // Kept alive on purpose, so that the next attempt finds the folder taken.
    const auto running = HeadlessHost::open(options);
    EXPECT_THAT(idWith(options), HasSubstr("another running game"));
    ASSERT_TRUE(writeFile(folder.path() / "file", ""));
    EXPECT_THAT(idWith({.dataFolder = folder.path() / "file"}), HasSubstr("cannot use the data folder"));
}

/// The device id of a host opened on a folder, or why none opened, with the lines that it logged.
struct DeviceIds : testing::Test {
    std::string idNow() {
        const auto host = HeadlessHost::open(options);
        return host ? (*host)->device().system.info().id : host.failure().message;
    }

    // Declared first, because file and options take their paths from it as they are initialised.
    TempFolder folder;
    std::filesystem::path file = folder.path() / "device-id";
    std::vector<std::string> lines;
    HostOptions options{.dataFolder = folder.path(), .seed = 1, .logSink = [this](std::string_view line) {
                            lines.emplace_back(line);
                        }};
};

TEST_F(DeviceIds, KeepsEveryIdThatAServerTakes) {
    const std::string made = idNow();
    ASSERT_THAT(lines, IsEmpty());
    const std::string longest(MAX_FORM_TEXT_BYTES, '7');
    // The id is the first line, with or without a line end of either kind, and what follows is
    // ignored. Spaces inside are fine, and so is a length of exactly MAX_FORM_TEXT_BYTES.
    const std::pair<std::string, std::string> kept[] = {
        {made + "\nmore", made},
        {"legacy-phone-7", "legacy-phone-7"},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301\n", "3F2504E0-4F89-11D3-9A0C-0305E82C3301"},
        {made + "\r\n", made},
        {"Telefono di Anna\n", "Telefono di Anna"},
        {longest + "\r\n" + std::string(10'000, 'z'), longest},
    };
    for (const auto& [content, id] : kept) {
        SCOPED_TRACE(content.substr(0, 60));
        ASSERT_TRUE(writeFile(file, content));
        EXPECT_EQ(idNow(), id);
        EXPECT_THAT(lines, IsEmpty());
        // A usable file is not rewritten, not even to drop the extra lines.
        EXPECT_EQ(readFile(file), content);
    }
}

TEST_F(DeviceIds, ReplacesOneThatNoServerTakesAndSaysSo) {
    const std::string made = idNow();
    // In turn: nothing, an empty first line twice, a zero byte, a trailing tab, bytes that are not
    // UTF-8, and one byte over the limit.
    const std::string damaged[] = {"",
                                   "\r\n",
                                   "\n" + made,
                                   std::string(1, '\0') + made.substr(1),
                                   made + "\t",
                                   "\xFF\xFE garbage",
                                   std::string(MAX_FORM_TEXT_BYTES + 1, '7') + "\n"};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        lines.clear();
        ASSERT_TRUE(writeFile(file, content));
        const std::string fresh = idNow();
        EXPECT_NE(fresh, made);
        EXPECT_THAT(lines, ElementsAre(HasSubstr(file.string())));
        EXPECT_EQ(readFile(file), fresh + "\n");
        lines.clear();
        // The replacement was stored, so a second start finds it and has nothing to report.
        EXPECT_EQ(idNow(), fresh);
        EXPECT_THAT(lines, IsEmpty());
    }
    // Of which only the start is read.
    lines.clear();
    ASSERT_TRUE(writeFile(file, ""));
    // Grows the file to 300 MiB of zero bytes, whose start is no usable id.
    std::filesystem::resize_file(file, std::uintmax_t{300} << 20);
    EXPECT_NE(idNow(), made);
    EXPECT_THAT(lines, ElementsAre(HasSubstr(file.string())));
}

TEST_F(DeviceIds, LeavesOneThatCannotBeReadAndSaysSo) {
    const std::string made = idNow();
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        const HeldToPermissions held;
        // The open fails with a message that names the file. A new id here would cost the device
        // its old one, which may be intact.
        EXPECT_THAT(idNow(), AllOf(HasSubstr(folder.path().string()), HasSubstr("device-id")));
    }
    // Together with the content below, this shows that the file was neither replaced nor opened
    // up.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::none);
    // As any user may read his own file.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(readFile(file), made + "\n");
}

TEST(DataFolder, MakesItsFoldersForTheUserAloneAndLeavesTheModeOfOnesThatExist) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path existing = folder.path() / "shared";
    fs::create_directory(existing);
    fs::permissions(existing, fs::perms(0755));
    ASSERT_TRUE(HeadlessHost::open({.dataFolder = existing / "new/data"}));
    for (const char* made : {"new", "new/data", "new/data/documents", "new/data/temporary"}) {
        // Each level that the host creates gets mode 0700, also the ones in between, while the
        // folder that was there keeps 0755.
        EXPECT_EQ(fs::status(existing / made).permissions(), fs::perms::owner_all) << made;
    }
    EXPECT_EQ(fs::status(existing).permissions(), fs::perms(0755));
}

TEST_F(HeadlessHostTest, WaitingMovesBothClocksAndBeingAwayOnlyTheWallClock) {
    int ticks = 0;
    scope.every(1s, [&ticks] { ++ticks; });
    const Timestamp start = device.clock.now();
    host->wait(3s);
    host->moveClock(1h);
    EXPECT_EQ(ticks, 3);
    // 3 seconds waited plus 3600 skipped; the timer ticks for the 3 alone.
    EXPECT_EQ(device.clock.now() - start, 3603);
}

TEST_F(HeadlessHostTest, AnnouncesOnlySystemEventsThatAreNews) {
    using enum SystemEvent::Kind;
    std::vector<SystemEvent::Kind> heard;
    scope.listen<SystemEvent>([&heard](const SystemEvent& event) { heard.push_back(event.kind); });
    // Dropped are the Resume with no Suspend before it, the repeated Suspend and Exit, and the
    // Suspend after Exit.
    for (const auto kind : {Start, Resume, Suspend, Suspend, Open, Resume, Exit, Exit, Suspend}) {
        host->announce({kind});
    }
    EXPECT_THAT(heard, ElementsAre(Start, Suspend, Open, Resume, Exit));
}

TEST_F(HeadlessHostTest, RecordsSoundsAndOpensOnlyWebAddresses) {
    EXPECT_FALSE(device.audio.loadSound("sounds/missing.mp3"));
    device.audio.play(*device.audio.loadSound("sounds/button.mp3"));
    device.audio.loop(*device.audio.loadStream("sounds/menu.mp3"), 1, 1s);
    EXPECT_TRUE(device.audio.isPlaying(1));
    EXPECT_THAT(host->takeSounds(), ElementsAre("sounds/button.mp3", "sounds/menu.mp3"));
    // Taking the sounds empties the record, so each check sees only what was played since the
    // last.
    EXPECT_THAT(host->takeSounds(), IsEmpty());

    // A file address, something that looks like a command-line option and an empty text are all
    // ignored.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/a"}) {
        device.system.openUrl(url);
    }
    EXPECT_THAT(host->takeOpenedUrls(), ElementsAre("https://example.org/a"));
}

} // namespace
} // namespace vorbela::host
