#include "platform/data/Database.h"
#include "play/support/Contestant.h"
#include "play/support/DriveProcess.h"
#include "play/support/Soak.h"
#include "support/Capabilities.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace vorbela {
namespace {

namespace fs = std::filesystem;

/// Bounded runs kill this many times; VORBELA_SOAK_SCALE multiplies it.
constexpr int KILLS = 6;

/// What the player owns, as the file holds it.
struct Holdings {
    /// Absent before the first start has made the player.
    std::optional<std::int64_t> coins;
    std::int64_t energy = 0;
    std::int64_t paidTwice = 0;
};

/// A game whose process can die at any moment, and the checks of what it leaves behind.
struct Kills : testing::Test {
    std::vector<std::string> arguments() {
        return {"--data-dir", folder.path().string(),
                "--seed",     std::to_string(luck.between(1, 1'000'000)),
                "--now",      std::to_string(now += luck.between(1, 20'000))};
    }

    fs::path documents() const { return folder.path() / "documents"; }

    /// Checks that every file is whole, and tells what the player holds.
    Holdings inspect() const {
        Holdings holdings;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            const fs::path& file = entry.path();
            if (file.extension() == ".json") {
                std::ifstream in(file);
                const std::string text{std::istreambuf_iterator<char>(in), {}};
                EXPECT_TRUE(Json::parse(text)) << file << " is torn: " << text.substr(0, 200);
            } else if (file.extension() == ".db") {
                const auto database = Database::open(file, Database::Mode::ReadWrite);
                EXPECT_TRUE(database) << file;
                if (database) {
                    const auto check = database->rows("PRAGMA integrity_check");
                    EXPECT_EQ(check.empty() ? "" : check[0][0].text().value_or(""), "ok") << file;
                }
            }
        }
        if (!fs::exists(documents() / "data.db")) {
            return holdings;
        }
        const auto opened = Database::open(documents() / "data.db", Database::Mode::ReadWrite);
        if (!opened) {
            return holdings;
        }
        const Database& data = *opened;
        const auto users = data.rows("SELECT coins, energy FROM QB_USER");
        EXPECT_LE(users.size(), 1U);
        if (!users.empty()) {
            holdings.coins = users[0][0].integer().value_or(-1);
            holdings.energy = users[0][1].integer().value_or(-1);
            EXPECT_GE(*holdings.coins, 0);
            EXPECT_THAT(holdings.energy, testing::AllOf(testing::Ge(0), testing::Le(500)));
        }
        const auto twice = data.rows("SELECT COUNT(*) FROM (SELECT challengeid FROM VRO_PAIDCHALLENGES GROUP "
                                     "BY challengeid HAVING COUNT(*) > 1)");
        holdings.paidTwice = twice.empty() ? 0 : twice[0][0].integer().value_or(0);
        EXPECT_EQ(holdings.paidTwice, 0);
        return holdings;
    }

    /// Touches what shows, as a player would, and lets time pass.
    void play(DriveProcess& game, int moves) {
        for (int move = 0; move < moves; ++move) {
            const auto look = game.run("look");
            if (!look) {
                return;
            }
            const auto& dialog = (*look)["dialog"];
            if (!dialog.isNull() && luck.chance(0.7)) {
                const auto& buttons = dialog["buttons"].items();
                const bool exit = dialog["text"].text() == "Sei sicuro di voler abbandonare il gioco?";
                game.run("press " +
                         (exit ? std::string("Annulla") : luck.pick(buttons).text().value_or("OK")));
            } else if (const auto& images = (*look)["images"].items(); !images.empty() && luck.chance(0.8)) {
                const Json& image = luck.pick(images);
                game.run(fmt::format("tap {} {}", image["x"].number().value_or(0),
                                     image["y"].number().value_or(0)));
            } else {
                game.run(luck.chance(0.5) ? "back" : "wait 5000");
            }
            game.run(fmt::format("wait {}", luck.between(16, 2000)));
        }
    }

    TempFolder folder;
    Luck luck{soakSeed(3)};
    std::int64_t now = 1'750'000'000;
};

TEST_F(Kills, LeaveNoTornFileNorLostCoinsNorAWinPaidTwice) {
    const int kills = KILLS * soakScale();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {} of seed {}", kill, soakSeed(3)));
        const Holdings before = inspect();
        {
            DriveProcess game(arguments());
            if (luck.chance(0.3)) {
                // While the game is starting, or just after.
                std::this_thread::sleep_for(std::chrono::milliseconds(luck.between(0, 1500)));
            } else {
                play(game, luck.between(1, 12));
                // In the middle of what follows.
                for (const char* line :
                     {"back", "wait 3000", "tap 240 160", "wait 3000", "suspend", "resume"}) {
                    game.post(line);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(luck.between(0, 400)));
            }
            game.kill();
        }
        const Holdings killed = inspect();
        if (before.coins && !killed.coins) {
            ADD_FAILURE() << "the player is gone";
        }
        // A start that follows a kill changes nothing that the player owns, once the first has made him.
        const fs::path left = fs::temp_directory_path() / fmt::format("vorbela-killed-{}", ::getpid());
        fs::remove_all(left);
        fs::copy(folder.path(), left, fs::copy_options::recursive);
        DriveProcess game(arguments());
        const bool answered = game.run("wait 100").has_value();
        const int status = game.finish();
        ASSERT_TRUE(answered && status == 0)
            << "status " << status << ", after a kill that left " << left << ": " << game.errors();
        fs::remove_all(left);
        const Holdings restarted = inspect();
        if (killed.coins) {
            EXPECT_EQ(restarted.coins, killed.coins);
        } else {
            EXPECT_EQ(restarted.coins, 50);
        }
    }
}

/// Coins and marks of paid challenges.
using Paid = std::pair<std::int64_t, std::int64_t>;

/// A win that waits to be paid, which the game collects in a process of its own, killed now and then.
struct WinKills : testing::Test {
    WinKills() {
        // She plays second against a player of the server's own, then opens a challenge that Bruno loses.
        anna.start();
        anna.reachHub();
        anna.tapOn("btn_challenge_hub");
        anna.waitFor(scenes::CHALLENGE_HUB);
        Contestant annaPlays(anna);
        annaPlays.startChallenge();
        anna.tapOn("btn_back");
        anna.press("Ok");
        anna.waitFor(scenes::CHALLENGE_HUB);
        annaPlays.startChallenge();
        annaPlays.answerRight(21);
        annaPlays.acknowledge(scenes::CHALLENGE_HUB);

        Phone bruno(server, 2);
        bruno.start();
        bruno.reachHub();
        bruno.tapOn("btn_challenge_hub");
        bruno.waitFor(scenes::CHALLENGE_HUB);
        Contestant brunoPlays(bruno);
        brunoPlays.startChallenge();
        brunoPlays.answerRight(3);
        brunoPlays.runOutOfTime();
        brunoPlays.acknowledge(scenes::CHALLENGE_HUB);

        coins = anna.data().getCoins();
        anna.quit();
        std::ofstream(settings) << fmt::format(
            "[server]\nurl = \"{}\"\nsigning_key = \"{}\"\n[device]\nid = \"{}\"\n"
            "[ads]\nplugin = \"absent\"\n",
            server.settings().url, server.settings().signingKey, *anna.options.host.deviceId);
    }

    fs::path data() const { return anna.options.host.dataFolder / "documents" / "data.db"; }

    /// The coins and the marks of paid challenges, as the file holds them.
    Paid paid() const {
        const auto database = Database::open(data(), Database::Mode::ReadWrite);
        EXPECT_EQ(database->rows("PRAGMA integrity_check").at(0)[0].text(), "ok");
        return {database->rows("SELECT coins FROM QB_USER").at(0)[0].integer().value_or(-1),
                database->rows("SELECT COUNT(*) FROM VRO_PAIDCHALLENGES").at(0)[0].integer().value_or(-1)};
    }

    /// From the start to the challenge hub, where won challenges are paid. False if the game went first.
    static bool collect(DriveProcess& game) {
        const auto tap = [&](const std::string& name) {
            const auto look = game.run("look");
            if (!look) {
                return false;
            }
            for (const Json& image : (*look)["images"].items()) {
                if (image["name"].text() == name) {
                    return game
                        .run(fmt::format("tap {} {}", image["x"].number().value_or(0),
                                         image["y"].number().value_or(0)))
                        .has_value();
                }
            }
            return true;
        };
        return game.run("wait 1000") && tap("btn_play") && game.run("wait 1000") && tap("btn_close") &&
               game.run("wait 1000") && tap("btn_challenge_hub") && game.run("wait 3000") && game.run("look");
    }

    TestServer server;
    Phone anna{server, 1};
    int coins = 0;
    TempFolder folder;
    fs::path settings = folder.path() / "settings.toml";
};

TEST_F(WinKills, PayTheWinOnceHoweverTheGameDies) {
    ASSERT_EQ(paid(), Paid(coins, 0));
    Luck luck(soakSeed(5));
    const std::vector<std::string> arguments{"--data-dir", anna.options.host.dataFolder.string(),
                                             "--settings", settings.string()};
    const int kills = KILLS * soakScale();
    // Each kill starts again from the win that waits, so that each can fall before, during or after the
    // payment.
    const fs::path unpaid = data().string() + ".unpaid";
    fs::copy_file(data(), unpaid);
    int paidBeforeDeath = 0;
    // How long a whole visit lasts, as the last one measured: the kills fall anywhere within it.
    int span = 2500;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        fs::copy_file(unpaid, data(), fs::copy_options::overwrite_existing);
        DriveProcess game(arguments);
        // The killer does not wait for an answer, so that it may strike in the middle of one.
        std::jthread killer([pid = game.pid(), delay = luck.between(0, span)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            ::kill(pid, SIGKILL);
        });
        collect(game);
        killer.join();
        game.kill();
        const auto [held, marks] = paid();
        EXPECT_EQ(held, coins + 200 * marks);
        EXPECT_LE(marks, 1);
        paidBeforeDeath += static_cast<int>(marks);
        // Whatever the kill left, the next start pays what is missing and nothing more.
        const auto began = std::chrono::steady_clock::now();
        DriveProcess again(arguments);
        ASSERT_TRUE(collect(again)) << again.errors();
        ASSERT_EQ(again.finish(), 0) << again.errors();
        span = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began)
                .count());
        EXPECT_EQ(paid(), Paid(coins + 200, 1));
    }
    std::cout << fmt::format("{} kills, {} of them after the payment\n", kills, paidBeforeDeath);
}

/// Files that a locked data folder must not let the game write, named before the child is forked.
struct Probes {
    std::string existing;
    std::string fresh;
};

/// How a child ends where a refusal does not hold, after a line that says why.
constexpr int NOT_REFUSED = 125;

/// Only calls that are safe after a fork.
[[noreturn]] void giveUp(std::string_view why) {
    [[maybe_unused]] const auto told = ::write(STDERR_FILENO, why.data(), why.size());
    ::_exit(NOT_REFUSED);
}

/// Whether opening `path` so is refused for want of permission.
bool forbidden(const std::string& path, int flags) {
    const int file = ::open(path.c_str(), flags, 0600);
    if (file < 0) {
        return errno == EACCES;
    }
    ::close(file);
    if ((flags & O_CREAT) != 0) {
        ::unlink(path.c_str());
    }
    return false;
}

/// Takes a capability from every set of this process, so that the program it runs has none of it either.
bool dropCapabilities(std::initializer_list<int> capabilities) {
    const Capabilities held = Capabilities::current();
    if (!held.wereRead()) {
        return false;
    }
    for (const int capability : capabilities) {
        // Only root would gain them back by running a program; another user may not narrow the bound.
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && (errno != EPERM || ::geteuid() == 0)) {
            return false;
        }
    }
    return held.without(capabilities, Capabilities::Sets::All).apply() &&
           ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
}

/// How a data folder can refuse to be written, set in the child before the game starts.
struct Refusal {
    const char* name;
    /// Gives up where the refusal cannot be set.
    void (*prepare)(const Probes& probes);
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

const std::array REFUSALS{
    Refusal{"ReadOnly",
            [](const Probes& probes) {
                // Root writes past the permission bits by its capabilities. Without them, and still able to
                // run the game wherever it was built, it is held to the bits like anyone else.
                if (!dropCapabilities({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})) {
                    giveUp("cannot give up the capabilities that write past the permission bits\n");
                }
                if (!forbidden(probes.existing, O_WRONLY) ||
                    !forbidden(probes.fresh, O_WRONLY | O_CREAT | O_EXCL)) {
                    giveUp("the folder is still writable without those capabilities\n");
                }
            }},
    Refusal{"Full",
            [](const Probes& /*probes*/) {
                // No file can grow past a few pages.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{4096, 4096};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                    giveUp("cannot limit the size of files\n");
                }
            }},
};

struct Refusals : Kills, testing::WithParamInterface<Refusal> {
    Refusals() {
        // The embedded server would stop at its own files before the game reached data.db.
        std::ofstream(settings) << fmt::format("[server]\nurl = \"{}\"\nsigning_key = \"{}\"\n",
                                               server.settings().url, server.settings().signingKey);
    }

    std::vector<std::string> arguments() {
        std::vector<std::string> all = Kills::arguments();
        all.insert(all.end(), {"--settings", settings.string()});
        return all;
    }

    /// Makes every file and folder below the data folder readable, and writable only with `writable`.
    void lock(bool writable) const {
        const fs::perms files = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                                (writable ? fs::perms::owner_write : fs::perms::none);
        const fs::perms folders = files | fs::perms::owner_exec | fs::perms::others_exec;
        fs::permissions(folder.path(), fs::perms::all);
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            fs::permissions(entry.path(), entry.is_directory() ? folders : files);
        }
        fs::permissions(folder.path(), folders);
    }

    TestServer server;
    TempFolder elsewhere;
    fs::path settings = elsewhere.path() / "settings.toml";
};

TEST_P(Refusals, AFolderThatCannotBeWrittenLosesNothing) {
    const Refusal& refusal = GetParam();
    {
        DriveProcess game(arguments());
        play(game, 5);
        ASSERT_EQ(game.finish(), 0) << game.errors();
    }
    const Holdings held = inspect();
    ASSERT_TRUE(held.coins);
    const bool readOnly = refusal.name == std::string_view("ReadOnly");
    if (readOnly) {
        lock(false);
    }
    const Probes probes{(documents() / "data.db").string(), (documents() / "written.probe").string()};
    DriveProcess game(arguments(), [&] { refusal.prepare(probes); });
    play(game, 8);
    const int status = game.finish();
    if (readOnly) {
        lock(true);
    }
    if (status == NOT_REFUSED) {
        GTEST_SKIP() << game.errors();
    }
    // Either the game plays on, or it says what stops it: the file that holds the coins.
    EXPECT_LT(status, 128) << game.errors();
    if (status != 0) {
        EXPECT_THAT(game.errors(), testing::HasSubstr(probes.existing));
    }
    EXPECT_EQ(inspect().coins, held.coins);
}

INSTANTIATE_TEST_SUITE_P(Each, Refusals, testing::ValuesIn(REFUSALS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kills, AFolderThatFillsUpInMidPlayLosesNothing) {
    {
        DriveProcess game(arguments());
        play(game, 5);
        ASSERT_EQ(game.finish(), 0) << game.errors();
    }
    ASSERT_TRUE(inspect().coins);
    // Every write fails from then on.
    DriveProcess game(arguments(), [] { std::signal(SIGXFSZ, SIG_IGN); });
    play(game, 3);
    const rlimit full{0, 0};
    ASSERT_EQ(::prlimit(game.pid(), RLIMIT_FSIZE, &full, nullptr), 0);
    play(game, 10);
    EXPECT_LT(game.finish(), 128);
    EXPECT_TRUE(inspect().coins);
}

} // namespace
} // namespace vorbela
