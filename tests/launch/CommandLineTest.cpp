/*
 * Parses arguments and settings files as at launch, and checks what is accepted, what it sets and
 * how a refusal reads. parse() writes the settings to a temporary file and names it ahead of the
 * other arguments, while parseAlone() leaves the file to the test. Both build a new CommandLine,
 * return its status and keep what went to standard error in complaint. An empty status means that
 * the options can be read from commandLine; a refusal gives 2 and a single line that names the
 * culprit.
 */
#include "launch/CommandLine.h"

#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "support/Capabilities.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <regex>

namespace vorbela {
namespace {

struct Launch : testing::Test {
    /// The settings file is always named, so that the user's own is never read.
    std::optional<int> parse(std::vector<const char*> arguments, std::string_view settings = "") {
        EXPECT_TRUE(writeFile(file, settings));
        // The pointer stays valid because file is a member and outlives the call. An option in
        // arguments comes after this one, so a test can name --settings a second time.
        arguments.insert(arguments.begin(), {"--settings", file.c_str()});
        return parseAlone(std::move(arguments));
    }

    std::optional<int> parseAlone(std::vector<const char*> arguments) {
        // Parsing expects the program's name in the first place, as in argv.
        arguments.insert(arguments.begin(), "vorbela");
        // GoogleTest allows one capture of standard error at a time, so it must be fetched below
        // before the next parse.
        testing::internal::CaptureStderr();
        // emplace() replaces the CommandLine of the previous call, so no option carries over from
        // one parse to the next, and references to the old options end here.
        const auto status =
            commandLine.emplace("vorbela", "").parse(static_cast<int>(arguments.size()), arguments.data());
        complaint = testing::internal::GetCapturedStderr();
        return status;
    }

    void expectOneLineNaming(const std::string& culprit) const {
        EXPECT_THAT(complaint, testing::HasSubstr(culprit));
        // One line break exactly: neither an empty complaint nor a usage text after it would pass.
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.toml";
    std::optional<CommandLine> commandLine;
    std::string complaint;
};

TEST_F(Launch, TakesItsOptionsAndSettings) {
    ASSERT_EQ(
        parse({"--data-dir", "here", "--device", "ipad", "--size", "1024X768", "--quit-after-frames", "010"},
              "[server]\nurl = 'http://game.test/'\nsigning_key = 'k3yK3yk3yK3yk3yK'\n[ads]\nplugin = "
              "'demo'\n[device]\nid "
              "= 'd'\n[pages]\napps_url = 'https://tv.test/le-nostre-app/?da=/'\naccount_url = "
              "'https://tv.test/'"),
        std::nullopt);
    const LaunchOptions& options = commandLine->options();
    EXPECT_EQ(options.host.dataFolder, "here");
    EXPECT_EQ(options.host.device, host::DeviceKind::IPad);
    // The capital X in "1024X768" separates the two sides as a small one does.
    EXPECT_EQ(options.host.windowSize, (Vec2{1024, 768}));
    // Decimal, whatever the leading zero might suggest.
    EXPECT_EQ(options.host.quitAfterFrames, 10);
    EXPECT_EQ(options.host.deviceId, "d");
    EXPECT_EQ(options.ads, host::AdMode::Demo);
    EXPECT_EQ(options.settings.server.url, "http://game.test");
    // The game adds the paths to one, and opens the other as it is written.
    EXPECT_EQ(options.settings.pages.accountUrl, "https://tv.test");
    EXPECT_EQ(options.settings.pages.appsUrl, "https://tv.test/le-nostre-app/?da=/");
}

TEST_F(Launch, NamesAWrongOption) {
    // An option may lack its value, have an empty one or have one of the wrong form. Counts take
    // digits only, so a sign, a leading space and "0x10" are refused, and so are twenty nines,
    // which exceed even 64 bits.
    for (const std::vector<const char*>& arguments :
         std::vector<std::vector<const char*>>{{"--colour"},
                                               {"--device", "toaster"},
                                               {"--size", "960"},
                                               {"--size", "0x640"},
                                               {"--size", "9x9x9"},
                                               {"--quit-after-frames", "-1"},
                                               {"--quit-after-frames", "0x10"},
                                               {"--quit-after-frames", "+3"},
                                               {"--quit-after-frames", " 3"},
                                               {"--quit-after-frames", "99999999999999999999"},
                                               {"--data-dir"},
                                               {"--data-dir", ""},
                                               {"--settings", ""}}) {
        EXPECT_EQ(parse(arguments), 2);
        // The first argument is the option itself, so the line has to name it whatever is wrong
        // with its value.
        expectOneLineNaming(arguments.front());
    }
}

TEST_F(Launch, NamesAWrongSettingButNeverItsValue) {
    // A valid key, which goes with the url rows so that the url is the only fault in them. A
    // server url without any key is refused under the name of the key. One refused key is just as
    // long as this one, sixteen characters, so length alone does not decide.
    const std::string key = "signing_key = 'k3yK3yk3yK3yk3yK'\n";
    std::string longId;
    // Ends at exactly 300 characters, fifty times six, which is too long for a device id.
    while (longId.size() < 300) {
        longId += "s3cret";
    }
    // Each row pairs a settings text with the name its complaint must give. A port has to be a
    // number from 1 to 65535, so 0, 65536, letters and nothing after the colon all fail. In rows
    // with a doubled backslash the file itself holds the TOML escape, and the control character
    // appears only once the value has been parsed.
    for (const auto& [settings, culprit] : std::vector<std::pair<std::string, std::string>>{
             {"[server]\nsigning_key = s3cret", "line 2"},
             {"[server]\nsigningkey = 's3cret'", "server.signingkey"},
             {"[server]\nsigning_key = ['s3cret']", "server.signing_key"},
             {"[server]\nurl = 'http://game.test'", "server.signing_key"},
             {"[server]\nsigning_key = 's3cret'", "server.signing_key"},
             {"[server]\nsigning_key = 's3cret-s3cret-s3'", "server.signing_key"},
             {"[audience]\nurl = 'file:///s3cret'", "audience.url"},
             {"[ads]\nplugin = 'loud'", "ads.plugin"},
             {"[ads]\nsplash_placements = ['a']", "ads.splash_placements"},
             {"[server]\n" + key + "url = 'ftp://s3cret.test'", "server.url"},
             {"[server]\n" + key + "url = 'http://s3cret.test:0'", "server.url"},
             {"[server]\n" + key + "url = 'http://s3cret.test:65536'", "server.url"},
             {"[server]\n" + key + "url = 'http://s3cret.test:8o8o'", "server.url"},
             {"[server]\n" + key + "url = 'http://s3cret.test:'", "server.url"},
             {"[server]\n" + key + "url = 'http://:8080/s3cret'", "server.url"},
             {"[server]\n" + key + "url = 'http://[::1/s3cret'", "server.url"},
             {"[server]\n" + key + "url = \"http://s3cret.test\\n\"", "server.url"},
             {"[server]\n" + key + "url = 'http://s3cret test'", "server.url"},
             {"[server]\n" + key + "url = 'http://game.test/?lang=s3cret'", "server.url"},
             {"[server]\n" + key + "url = 'http://game.test/s3cret#x'", "server.url"},
             {"[server]\n" + key + "url = 'http://game.test?'", "server.url"},
             {"[audience]\nurl = 'https://s3cret.test:99999'", "audience.url"},
             {"[device]\nid = '" + longId + "'", "device.id"},
             {"[device]\nid = \"s3cret\\nid\"", "device.id"},
             {"[device]\nid = \"s3cret\\tid\"", "device.id"},
             {"[analytics]\napi_key = 12345", "analytics.api_key"},
             {"[facebook]\napp_id = 123456789012345", "facebook.app_id"},
             {"[push]\ncheck_constant = ['s3cret78']", "push.check_constant"},
             {"[push]\nparse_app_id = \"s3cret\\r\\nX-Other: 1\"", "push.parse_app_id"},
             {"[push]\nparse_rest_key = \"s3cret\\n\"", "push.parse_rest_key"},
             {"[push]\npushwoosh_app_code = \"s3cret\\u0000\"", "push.pushwoosh_app_code"},
             {"[store]\napp_id = \"s3cret\\tvorbela\"", "store.app_id"},
             {"[push]\nsound = '/tmp/s3cret.wav'", "push.sound"},
             {"[push]\nsound = '..'", "push.sound"},
             {"[push]\nsound = 'notifiche/../../s3cret.wav'", "push.sound"},
             {"[audience]\nurl = 'HTTP://'", "audience.url"},
             {"[audience]\nurl = 'Https://:443/s3cret'", "audience.url"},
             {"[audience]\nurl = 'httpx://s3cret.test'", "audience.url"},
             // Each setting has its table, and a table that no program knows is a slip as a setting is.
             {"[servr]", "servr"},
             {"[pages.extra]", "pages.extra"},
             {"audience = 's3cret'", "audience"},
             {"[[server]]\n" + key, "server"},
             {"server = 's3cret'", "server"}}) {
        // Without this, a failure in the shared checks would not tell which row it came from.
        SCOPED_TRACE(settings);
        EXPECT_EQ(parse({}, settings), 2);
        expectOneLineNaming(culprit);
        // Every value that could leak is made of "s3cret", so one search covers them all, even
        // when the file is not valid TOML and only a line number can be given.
        EXPECT_THAT(complaint,
                    testing::AllOf(testing::HasSubstr(file), testing::Not(testing::HasSubstr("s3cret"))));
    }
}

TEST_F(Launch, TakesEachFormUpToItsEdge) {
    // The counterparts of the refusals above: ports 1 and 65535, an IPv6 host in closed brackets,
    // and a scheme in any mix of cases. An empty url with an empty key passes, although a url
    // without a key does not. Identifiers made of digits pass here because they are quoted; as
    // bare numbers they are refused.
    for (const char* settings : {
             "[server]\nurl = 'http://[::1]:65535/'\nsigning_key = 'k3yK3yk3yK3yk3yK'",
             "[server]\nurl = 'https://game.test:1/base'\nsigning_key = 'k3yK3yk3yK3yk3yK'",
             "[server]\nurl = 'HTTP://GAME.TEST'\nsigning_key = 'k3yK3yk3yK3yk3yK'",
             "[pages]\naccount_url = 'Https://account.test:8443'",
             "[server]\nurl = ''\nsigning_key = ''",
             // An identifier or a key is whatever the service behind it gives, and empty is none.
             "[facebook]\napp_id = ''",
             "[facebook]\napp_id = '1234567890123456'",
             "[analytics]\napi_key = 'abcdefghij0123456789xyz'",
             "[analytics]\napi_key = ''",
             "[push]\nsender_id = '123456789012'\ncheck_constant = 'ab\tc\u00e8'",
             "[push]\nsender_id = ''\ncheck_constant = ''\nparse_app_id = ''\nsound = ''",
             "[push]\ncheck_constant = '\u00e8\u00e8\u00e8\u00e8\u00e8\u00e8\u00e8\u00e8'",
             "[push]\nsound = 'notice.wav'",
             "[push]\nsound = 'notifiche/SI2.mp3'",
             "[push]\nparse_rest_key = 'a key of any length, with spaces'",
             "[store]\napp_id = 'org.example.vorbela'",
             "[store]\napp_id = ''",
             "[store]\napp_id = 'my store'",
             "[device]\nid = ''",
         }) {
        EXPECT_EQ(parse({}, settings), std::nullopt) << settings << ": " << complaint;
    }
    // Exactly at the bound is still accepted, and the next check shows that the id was not cut to
    // fit.
    EXPECT_EQ(parse({}, "[device]\nid = '" + std::string(MAX_FORM_TEXT_BYTES, 'd') + "'"), std::nullopt)
        << complaint;
    EXPECT_EQ(commandLine->options().host.deviceId->size(), MAX_FORM_TEXT_BYTES);
}

TEST_F(Launch, ReadsWhateverFileItIsNamedWithinABound) {
    // An empty file is as good as no settings.
    EXPECT_EQ(parseAlone({"--settings", "/dev/null"}), std::nullopt) << complaint;

    // As a shell hands on what a command writes, or what comes on the standard input.
    const int savedInput = ::dup(STDIN_FILENO);
    // The second round replaces the standard input of the whole test process, which is put back
    // from savedInput after the loop.
    for (const bool onInput : {false, true}) {
        std::array<int, 2> ends{};
        ASSERT_EQ(::pipe(ends.data()), 0);
        const std::string written = "[device]\nid = 'piped'\n";
        // Nobody reads yet, so the text must fit in the pipe's buffer or this would block. The
        // writing end is closed next, since a reader finds the end of the file only when no writer
        // is left.
        ASSERT_EQ(::write(ends[1], written.data(), written.size()), static_cast<ssize_t>(written.size()));
        ::close(ends[1]);
        if (onInput) {
            ::dup2(ends[0], STDIN_FILENO);
        }
        // Both names lead to a descriptor that is already open in this process, so there is no
        // regular file whose size could be asked beforehand.
        const std::string name = onInput ? "/dev/stdin" : fmt::format("/dev/fd/{}", ends[0]);
        EXPECT_EQ(parseAlone({"--settings", name.c_str()}), std::nullopt) << name << ": " << complaint;
        EXPECT_EQ(commandLine->options().host.deviceId, "piped") << name;
        ::close(ends[0]);
    }
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);

    // A file without an end ends.
    EXPECT_EQ(parseAlone({"--settings", "/dev/zero"}), 2);
    expectOneLineNaming("/dev/zero: the file holds more than");
}

TEST_F(Launch, RefusesSettingsInTheUsualPlaceThatCannotBeRead) {
    // The variable moves the usual place into the test's folder. It holds for the whole process,
    // so it is unset at the end. parse() would be no use here, because it always names a file.
    const auto config = folder.path() / "config";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const auto usual = config / "vorbela/settings.toml";
    // Only a file that is truly absent counts as no settings; everything below is there in some
    // way and must not be passed over in silence.
    EXPECT_EQ(parseAlone({}), std::nullopt) << "with no folder: " << complaint;
    std::filesystem::create_directories(usual.parent_path());
    EXPECT_EQ(parseAlone({}), std::nullopt) << "with no file: " << complaint;

    // The link exists but its target does not, so a plain test for existence, which follows links,
    // would take it for an absent file.
    std::filesystem::create_symlink(folder.path() / "nowhere.toml", usual);
    EXPECT_EQ(parseAlone({}), 2) << "a link to nothing";
    expectOneLineNaming(usual.string() + ": the file cannot be read");

    // Removes the link itself, not what it points to.
    std::filesystem::remove(usual);
    // A link to itself can never be resolved, so opening it fails with an error other than "not
    // found".
    std::filesystem::create_symlink(usual, usual);
    EXPECT_EQ(parseAlone({}), 2) << "a loop";
    expectOneLineNaming(usual.string());

    std::filesystem::remove(usual);
    // A good file in the same place is read, so the refusals came from the links and not from the
    // path.
    ASSERT_TRUE(writeFile(usual, "[device]\nid = 'mine'"));
    EXPECT_EQ(parseAlone({}), std::nullopt) << complaint;
    EXPECT_EQ(commandLine->options().host.deviceId, "mine");
    // Without permission to search the folder, nobody can tell whether the file is there, and that
    // doubt has to count as a refusal.
    std::filesystem::permissions(usual.parent_path(), std::filesystem::perms::none);
    {
        // Lives for this one parse only and is gone before the permissions are put back.
        const HeldToPermissions held;
        EXPECT_EQ(parseAlone({}), 2) << "in a folder without permission";
    }
    // Gives the folder back to its owner, so that it can be entered and emptied again.
    std::filesystem::permissions(usual.parent_path(), std::filesystem::perms::owner_all);
    expectOneLineNaming(usual.string());
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Launch, AcceptsEverySettingOfTheExampleFile) {
    const std::string example = readFile(EXAMPLE_SETTINGS).value();
    // Switches on each setting that is commented out: a line "# sound = ..." becomes "sound =
    // ...". Comments in prose stay, since the pattern needs a single word and " = " right after
    // the "# ".
    EXPECT_EQ(parse({}, std::regex_replace(example, std::regex("\n# (\\w+ = )"), "\n$1")), std::nullopt)
        << complaint;
    EXPECT_NE(commandLine->options().settings.push.parseUrl, "");
    EXPECT_EQ(commandLine->options().settings.pages.appsUrl, "https://example.org/apps/");
    // Two who took it as it stands would be one player to a server.
    EXPECT_EQ(commandLine->options().host.deviceId, std::nullopt);
}

} // namespace
} // namespace vorbela
