#include "platform/data/Files.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace vorbela::server {
namespace {

/// vorbela-server, started as a user would start it.
struct Program : testing::Test {
    /// Each of these runs stops at the start; one that does not is stopped.
    static constexpr auto RUN_AT_MOST = std::chrono::seconds(20);

    /// The exit status, with what the program said on its standard error in `said`.
    int run(const std::string& arguments) {
        const auto errors = folder.path() / "errors.txt";
        const std::string command =
            fmt::format("timeout {} {} --data-dir '{}' {} {} 2>{} >/dev/null", RUN_AT_MOST.count(),
                        VORBELA_SERVER, dataFolder, settingsOption(), arguments, errors.string());
        const int status = std::system(command.c_str());
        said = readFile(errors).value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Starts the program to stay, and gives the address on which it says it listens: empty if it does not.
    /// `stop` ends it.
    std::string serve(const std::string& arguments) {
        // The shell's number is the program's, as it becomes the program.
        const std::string command =
            fmt::format("echo $$; exec timeout {} {} --data-dir {} {} {} 2>/dev/null", RUN_AT_MOST.count(),
                        VORBELA_SERVER, dataFolder, settingsOption(), arguments);
        serving = ::popen(command.c_str(), "r");
        const std::string pid = readLine();
        servingPid = std::atoi(pid.c_str());
        const std::string said = readLine();
        constexpr std::string_view LISTENING = "Listening on ";
        return said.starts_with(LISTENING) ? said.substr(LISTENING.size()) : "";
    }

    /// The exit status of the program that `serve` started, once it has been asked to stop.
    int stop() {
        if (servingPid > 0) {
            ::kill(servingPid, SIGTERM);
        }
        const int status = ::pclose(std::exchange(serving, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Empty settings name none, so that the usual place is read.
    std::string settingsOption() const {
        return settings.empty() ? "" : fmt::format("--settings {}", settings.string());
    }

    std::string readLine() const {
        std::array<char, 512> line{};
        if (std::fgets(line.data(), line.size(), serving) == nullptr) {
            return "";
        }
        std::string text = line.data();
        text.erase(text.find_last_not_of('\n') + 1);
        return text;
    }

    ~Program() override {
        if (serving != nullptr) {
            stop();
        }
    }

    TempFolder folder;
    FILE* serving = nullptr;
    int servingPid = -1;
    std::string dataFolder = folder.path().string();
    std::filesystem::path settings = folder.path() / "settings.toml";
    std::string said;
};

TEST_F(Program, NamesWhatStopsItInOneLine) {
    struct Case {
        std::string settings;
        const char* arguments;
        int status;
        const char* culprit;
        /// Empty: the test's own.
        const char* dataFolder = nullptr;
    };
    const std::string key = "signing_key = 'k3yK3yk3yK3yk3yK'\n";
    const auto damagedDatabase = folder.path() / "server" / "server.db";
    for (const auto& [settingsText, arguments, status, culprit, otherFolder] : {
             Case{"[server]\nsigning_key = 'abc'", "", 2, "server.signing_key"},
             Case{"[server]\nsigning_key = 'k3yK3yk3yK3yk3yK3'", "", 2, "server.signing_key"},
             Case{"[server]\nsigning_key = 'k3yK3yk3y-3yk3yK'", "", 2, "server.signing_key"},
             Case{"", "--listen nowhere", 2, "nowhere"},
             Case{"", "--listen 300.1.2.3", 2, "300.1.2.3"},
             // Older forms of IPv4, which do not say what they mean: 0 is every interface.
             Case{"", "--listen 0", 2, "--listen"},
             Case{"", "--listen 1", 2, "--listen"},
             Case{"", "--listen 127.1", 2, "--listen"},
             Case{"", "--listen 0x7f.0.0.1", 2, "--listen"},
             Case{"", "--listen 2130706433", 2, "--listen"},
             // Brackets only hold an IPv6 address.
             Case{"", "--listen [127.0.0.1]", 2, "[127.0.0.1]"},
             Case{"", "--listen [::1", 2, "[::1"},
             // Decimal, as the game reads its numbers.
             Case{"", "--port 0x1F90", 2, "--port"},
             Case{"", "--port +80", 2, "--port"},
             Case{"", "--port ' 80'", 2, "--port"},
             Case{"", "--port 65536", 2, "--port"},
             Case{"", "--port -1", 2, "--port"},
             // The game refuses these, so the server that shares its file does too.
             Case{"[server]\n" + key + "url = 'ftp://game.test'", "", 2, "server.url"},
             Case{"[server]\n" + key + "url = 'http://game.test:65536'", "", 2, "server.url"},
             Case{"[server]\n" + key + "url = 'http://game.test/?lang=it'", "", 2, "server.url"},
             Case{"[server]\nurl = 'http://game.test'", "", 2, "server.signing_key"},
             Case{"server = 'http://game.test'", "", 2, "server must be a table"},
             Case{"[[server]]\n" + key, "", 2, "server must be a table"},
             Case{"[server]\n" + key + "[server.extra]", "", 2, "there is no setting server.extra"},
             Case{"[servr]", "", 2, "there is no setting servr"},
             Case{"", "", 2, "--data-dir", ""},
             Case{"", "--port 0", 1, "server.db"},
         }) {
        SCOPED_TRACE(culprit);
        dataFolder = otherFolder != nullptr ? otherFolder : folder.path().string();
        ASSERT_TRUE(writeFile(settings, settingsText));
        std::filesystem::create_directories(damagedDatabase.parent_path());
        ASSERT_TRUE(
            writeFile(damagedDatabase, std::string("SQLite format 3\0", 16) + std::string(8192, 'Z')));
        EXPECT_EQ(run(arguments), status);
        EXPECT_THAT(said, testing::HasSubstr(culprit));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("k3y")));
    }
}

TEST_F(Program, RefusesAFileThatLinksToNothingInOneLineAndMakesNothingWhereItLeads) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(writeFile(settings, ""));
    // A disk that is not mounted yet.
    const TempFolder disk;
    for (const char* name : {"signing.key", "server.db"}) {
        SCOPED_TRACE(name);
        const fs::path file = folder.path() / "server" / name;
        fs::create_directories(file.parent_path());
        fs::create_symlink(disk.path() / name, file);
        EXPECT_EQ(run("--port 0"), 1);
        EXPECT_THAT(said, testing::HasSubstr(file.string()));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_TRUE(fs::is_empty(disk.path()));
        EXPECT_TRUE(fs::is_symlink(file));
        fs::remove(file);
    }
}

TEST_F(Program, RefusesAFileThatIsNoFileInOneLineAndLeavesWhatItLeadsTo) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(writeFile(settings, ""));
    const TempFolder disk;
    // The null device's twin, which only root may make; a pipe for anyone.
    const fs::path stranger = disk.path() / "null";
    ASSERT_TRUE(::geteuid() == 0 ? ::mknod(stranger.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0
                                 : ::mkfifo(stranger.c_str(), 0666) == 0);
    fs::permissions(stranger, fs::perms(0666));
    for (const char* name : {"signing.key", "server.db"}) {
        SCOPED_TRACE(name);
        const fs::path file = folder.path() / "server" / name;
        fs::create_directories(file.parent_path());
        fs::create_symlink(stranger, file);
        EXPECT_EQ(run("--port 0"), 1);
        EXPECT_THAT(said,
                    testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("not a file")));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(fs::status(stranger).permissions(), fs::perms(0666));
        EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()), 1);
        EXPECT_FALSE(fs::exists(folder.path() / "server" /
                                (name == std::string_view("server.db") ? "signing.key" : "server.db")));
        fs::remove(file);
    }
}

TEST_F(Program, ListensOnTheAddressesWrittenOut) {
    ASSERT_TRUE(writeFile(settings, ""));
    for (const char* address : {"localhost", "::1", "[::1]", "0.0.0.0"}) {
        SCOPED_TRACE(address);
        const std::string url = serve(fmt::format("--port 0 --listen {}", address));
        ASSERT_NE(url, "");
        const auto reply = httplib::Client(url).Get("/");
        EXPECT_TRUE(reply) << url;
        EXPECT_EQ(stop(), 0);
    }
    // A leading zero changes nothing.
    const std::string any = serve("--port 0");
    const std::string port = any.substr(any.rfind(':') + 1);
    EXPECT_EQ(stop(), 0);
    EXPECT_EQ(serve("--port 0" + port), "http://127.0.0.1:" + port);
    EXPECT_EQ(stop(), 0);
}

TEST_F(Program, ReadsWhateverSettingsFileItIsNamedAsTheGameDoes) {
    const auto refused = folder.path() / "refused.toml";
    ASSERT_TRUE(writeFile(refused, "[server]\nsigning_key = 'k3y'"));
    settings = "/dev/null";
    EXPECT_NE(serve("--port 0"), "");
    EXPECT_EQ(stop(), 0);

    settings = "/dev/stdin";
    EXPECT_EQ(run("<" + refused.string()), 2);
    EXPECT_THAT(said, testing::HasSubstr("/dev/stdin: server.signing_key"));

    settings = "/dev/zero";
    EXPECT_EQ(run(""), 2);
    EXPECT_THAT(said, testing::HasSubstr("/dev/zero: the file holds more than"));

    // In the usual place, a link to nothing is refused as a file that cannot be read is.
    const auto config = folder.path() / "config";
    std::filesystem::create_directories(config / "vorbela");
    std::filesystem::create_symlink(folder.path() / "nowhere", config / "vorbela/settings.toml");
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    settings.clear();
    EXPECT_EQ(run(""), 2);
    EXPECT_THAT(said, testing::HasSubstr("vorbela/settings.toml: the file cannot be read"));
    ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace vorbela::server
