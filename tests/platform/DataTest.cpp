/*
 * Checks how the platform layer stores and decodes data: the sandbox's named files, the SQLite
 * wrapper, JSON, hashes, URL escapes and UTF-8 repair. The Storage tests work in the folders of a
 * fake host. The DataFiles tests use two temporary folders, one for the names being opened and one
 * for what links lead to. Most failure cases look twice, first that the call was refused and then
 * that the disk is as it was before. ASSERT guards a result before its value or failure is read,
 * since EXPECT would carry on into it.
 */
#include "platform/core/Utf8.h"
#include "platform/data/Database.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace vorbela {
namespace {

struct Storage : testing::Test, FakeHost {};

TEST_F(Storage, NoNameLeadsOutOfTheSandbox) {
    // The length 3 keeps the zero byte inside the last name. Built from the bare literal, the
    // string would end at "a", which is an ordinary name and no test of anything.
    for (const std::string& name :
         {std::string("../out"), {"a/../../out"}, {"/tmp/out"}, {""}, {"a\0b", 3}}) {
        EXPECT_FALSE(sandbox.pathOf({name, Folder::Documents})) << name;
    }
    EXPECT_FALSE(sandbox.write({"new.txt", Folder::Resources}, "x"));
}

TEST_F(Storage, AFailedWriteLeavesTheOldFile) {
    const FileRef file{"state", Folder::Documents};
    ASSERT_TRUE(sandbox.write(file, "old"));
    // A folder now holds the name state.part, which makes the second write fail. The old content
    // must survive this, so state itself may not be emptied or replaced before the new content is
    // complete.
    std::filesystem::create_directory(documents.path() / "state.part");
    EXPECT_FALSE(sandbox.write(file, "new"));
    EXPECT_EQ(sandbox.read(file), "old");
}

TEST_F(Storage, AFileThatIsNoDatabaseIsRefusedAndLeftAlone) {
    const auto path = documents.path() / "data.db";
    // SQLite knows its files by their first bytes, and a run of x does not match them.
    // Mode::Create must not take that as leave to start the file afresh.
    const std::string rubbish(500, 'x');
    ASSERT_TRUE(writeFile(path, rubbish));
    const auto database = Database::open(path, Database::Mode::Create);
    ASSERT_FALSE(database);
    EXPECT_THAT(database.failure().message, testing::HasSubstr("not a database"));
    EXPECT_EQ(readFile(path), rubbish);
}

TEST_F(Storage, AnInMemoryDatabaseLeavesNoFile) {
    const auto before = std::filesystem::current_path();
    // A wrapper that took ":memory:" for a file name would create it in the working directory, so
    // that is moved to the empty documents folder for the call.
    std::filesystem::current_path(documents.path());
    auto database = Database::open(":memory:", Database::Mode::Create);
    // The directory is put back before the first ASSERT, which would leave the test early and let
    // later tests run in a folder that is gone.
    std::filesystem::current_path(before);
    ASSERT_TRUE(database);
    EXPECT_TRUE(database->run("CREATE TABLE t (v)"));
    EXPECT_TRUE(std::filesystem::is_empty(documents.path()));
}

TEST_F(Storage, ATransactionKeepsAllOrNothing) {
    auto database = Database::open(documents.path() / "data.db", Database::Mode::Create);
    // UNIQUE gives the tests an insert that fails on demand: a second 'taken' is refused by the
    // table itself.
    ASSERT_TRUE(database->run("CREATE TABLE t (v UNIQUE); INSERT INTO t VALUES ('taken');"));
    // The value is bound to the placeholder and not pasted into the statement, so the text with
    // DROP TABLE further down is stored as a plain string.
    const auto insert = [&](const char* value) { return database->run("INSERT INTO t VALUES (?)", {value}); };

    // "lost" goes in, "taken" fails, and the false result has to take "lost" out again.
    EXPECT_FALSE(database->transaction([&] { return insert("lost") && insert("taken"); }));
    // The inner transaction fails and loses its own row, while the outer one goes on and is kept.
    // The table then holds 'taken' and the quoted DROP text, which makes the count 2.
    EXPECT_TRUE(database->transaction([&] {
        database->transaction([&] { return insert("lost too") && insert("taken"); });
        return insert("'); DROP TABLE t; --");
    }));
    EXPECT_EQ(database->value("SELECT count(*) FROM t").integer(), 2);

    // Work that throws is undone, and what follows is stored for everyone to read.
    EXPECT_THROW(database->transaction([&]() -> bool {
        insert("thrown");
        throw std::bad_alloc();
    }),
                 std::bad_alloc);
    EXPECT_TRUE(database->transaction([&] { return insert("after"); }));
    // A second connection sees committed rows only. Had the throw left its transaction open,
    // "after" would have been stored inside it and the reader would not find it.
    const auto reader = Database::open(documents.path() / "data.db", Database::Mode::ReadOnly);
    EXPECT_EQ(reader->value("SELECT group_concat(v) FROM t WHERE v IN ('thrown', 'after')").text(), "after");
}

TEST_F(Storage, ADistrustedFileRunsNothingOfItsOwnAndStopsInTime) {
    auto database = Database::open(":memory:", Database::Mode::Create);
    ASSERT_TRUE(database->run(R"(
        CREATE TABLE t (v);
        CREATE TABLE log (v);
        CREATE TRIGGER noted AFTER INSERT ON t BEGIN INSERT INTO log VALUES (new.v); END;
        CREATE VIEW seen AS SELECT v FROM t)"));
    // The first limit bounds the length of a value, which the 101 characters from printf exceed by
    // one. The second bounds the steps of a statement, at a tenth of what the recursive count
    // needs. The schema is made beforehand, under no limits.
    ASSERT_TRUE(database->distrust(100, 1'000'000));

    // The insert itself still works, but the file's own trigger stays silent, so log remains
    // empty.
    EXPECT_TRUE(database->run("INSERT INTO t VALUES (1)"));
    EXPECT_EQ(database->value("SELECT count(*) FROM log").integer(), 0);
    // The last takes some ten million steps.
    for (const char* refused :
         {"SELECT v FROM seen", "SELECT printf('%.*c', 101, 'x')",
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
          "SELECT max(i) FROM n"}) {
        EXPECT_FALSE(database->run(refused)) << refused;
    }
}

namespace fs = std::filesystem;

/// Something in a data folder that a file's name may lead to, other than a file.
struct Stranger {
    // Serves as file name, trace and part of the expected message, so it must match the wording
    // that dataFileProblem uses, article included.
    const char* kind;
    // Creates the thing at a path that must still be free, and tells whether that worked. A plain
    // function pointer is enough, as none of the makers captures anything.
    bool (*make)(const fs::path& at);
};

bool makeSocket(const fs::path& at) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // The address starts out zeroed and at most its size less one is copied, so the last byte
    // stays zero and ends the path.
    std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind that creates the entry in the folder, and closing the socket does not remove it.
    // If socket fails, bind gets -1 and fails too, so the result covers both.
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

std::vector<Stranger> strangers() {
    std::vector<Stranger> all{
        {"a folder", [](const fs::path& at) { return fs::create_directory(at); }},
        {"a pipe", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0666) == 0; }},
        {"a socket", makeSocket},
    };
    // Only root may make a device node; this one is the null device's twin, and no one else's.
    if (::geteuid() == 0) {
        all.push_back({"a device", [](const fs::path& at) {
                           return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                       }});
    }
    return all;
}

struct DataFiles : testing::Test {
    // Follows links, unlike the symlink_status calls in expectRefused, which look at the link
    // itself.
    fs::perms modeOf(const fs::path& path) const { return fs::status(path).permissions(); }

    /// Names `path` in one line, and leaves what is there, and what it leads to, as it was.
    void expectRefused(const fs::path& path, const fs::path& leadsTo, std::string_view reason) {
        SCOPED_TRACE(path.filename().string());
        // Not following links matters for a dangling or looping link, which is passed as its own
        // leadsTo because there is nothing behind it to compare.
        const fs::file_type type = fs::symlink_status(leadsTo).type();
        const fs::perms mode = fs::symlink_status(leadsTo).permissions();
        EXPECT_THAT(dataFileProblem(path).value_or(""), testing::HasSubstr(reason));
        EXPECT_FALSE(writeFile(path, "new"));
        // Inside the loop this name hides the permissions called mode above; the comparison after
        // the loop means those again.
        for (const auto mode : {Database::Mode::Create, Database::Mode::ReadWrite}) {
            const auto database = Database::open(path, mode);
            ASSERT_FALSE(database);
            EXPECT_THAT(database.failure().message,
                        testing::AllOf(testing::HasSubstr(path.string()), testing::HasSubstr(reason),
                                       testing::Not(testing::HasSubstr("\n"))));
        }
        EXPECT_EQ(fs::symlink_status(leadsTo).type(), type);
        EXPECT_EQ(fs::symlink_status(leadsTo).permissions(), mode);
        // Journals and .part files are looked for beside the link as well as beside its target,
        // since either could be taken as the base of the name.
        for (const fs::path& beside : {path, leadsTo}) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(beside.string() + "-journal")));
            EXPECT_FALSE(fs::exists(fs::symlink_status(beside.string() + ".part")));
        }
    }

    TempFolder folder;
    TempFolder away;
};

TEST_F(DataFiles, ThatAreNoFileDirectlyOrThroughALinkAreRefusedAndLeftAsTheyAre) {
    for (const Stranger& stranger : strangers()) {
        SCOPED_TRACE(stranger.kind);
        const fs::path there = away.path() / stranger.kind;
        ASSERT_TRUE(stranger.make(there));
        // Makers are subject to the umask, so the mode is set outright. 0644 also differs from the
        // 0600 that a database can be narrowed to, so a stray change would show.
        fs::permissions(there, fs::perms(0644));
        const fs::path link = folder.path() / "linked.db";
        fs::create_symlink(there, link);
        expectRefused(link, there,
                      fmt::format("a link to {}, which is {}, not a file", there.string(), stranger.kind));
        // The next kind uses the same link name, and create_symlink fails on a name that is taken.
        fs::remove(link);

        const fs::path here = folder.path() / "here.db";
        ASSERT_TRUE(stranger.make(here));
        expectRefused(here, here, fmt::format("it is {}, not a file", stranger.kind));
        fs::remove(here);
    }
    const fs::path nowhere = folder.path() / "nowhere.db";
    // Even the folder in the target's path is absent. Neither the write nor Mode::Create may build
    // it, which is checked after the refusal.
    fs::create_symlink(away.path() / "unmounted/data.db", nowhere);
    expectRefused(nowhere, nowhere, "where there is nothing");
    EXPECT_FALSE(fs::exists(away.path() / "unmounted"));
    const fs::path loop = folder.path() / "loop.db";
    fs::create_symlink(loop, loop);
    expectRefused(loop, loop, "in a loop");
}

TEST_F(DataFiles, AreChangedWhereTheirLinkLeadsAndOnlyThere) {
    const fs::path there = away.path() / "data.db";
    ASSERT_TRUE(writeFile(there, "old"));
    fs::permissions(there, fs::perms(0644));
    const fs::path link = folder.path() / "data.db";
    fs::create_symlink(there, link);
    EXPECT_EQ(dataFileProblem(link), std::nullopt);
    EXPECT_TRUE(writeFile(link, "new"));
    // Replacing the file under the link's own name would have left a plain file here and the old
    // content at the target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(there), "new");

    ASSERT_TRUE(writeFile(there, ""));
    fs::permissions(there, fs::perms(0644));
    auto database = Database::open(link, Database::Mode::Create);
    ASSERT_TRUE(database) << database.failure().message;
    // Whatever the name leads to by now is not the file that was opened.
    const fs::path bystander = away.path() / "bystander";
    ASSERT_TRUE(writeFile(bystander, "mine"));
    fs::permissions(bystander, fs::perms(0644));
    // The opened file moves away and a link to the bystander takes over its name. A permission
    // change made by path would now hit the bystander; made on the open file, it turns 0644 into
    // 0600 at moved.db.
    fs::rename(there, away.path() / "moved.db");
    fs::create_symlink(bystander, there);
    EXPECT_TRUE(
        database->permissions(fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove));
    EXPECT_EQ(modeOf(bystander), fs::perms(0644));
    EXPECT_EQ(modeOf(away.path() / "moved.db"), fs::perms(0600));
}

TEST(Json, ReadsSafelyAndWritesBackInOrder) {
    // The big number is 2^64 - 1, beyond a signed 64-bit integer, so integer() gives nothing
    // instead of a wrapped value. 3.0 has no fraction and does count as an integer.
    const std::string text = R"({"z":[1,2.5,"è\n",true,null],"a":{"n":3.0,"big":18446744073709551615}})";
    const Json json = Json::parse(text).value();
    EXPECT_EQ(json["z"].dump(), R"([1,2.5,"è\n",true,null])");
    EXPECT_EQ(json["a"]["n"].integer(), 3);
    EXPECT_EQ(json["a"]["big"].integer(), std::nullopt);
    // Asking an array for a name, and then the missing result for another, gives an absent value
    // at the end of the chain and no failure.
    EXPECT_EQ(json["z"]["no"]["such"].text(), std::nullopt);
    // "z" was written before "a", so a map sorted by key would fail this.
    EXPECT_TRUE(json.dump().starts_with(R"({"z":)"));

    // The first text breaks off after the t of true. The 100,000 open brackets would exhaust the
    // stack of a parser that recursed without a limit, 0xFF occurs nowhere in UTF-8, and the last
    // text goes on after a complete value.
    for (const std::string& bad :
         {text.substr(0, 20), std::string(100'000, '['), {"\"\xFF\""}, {""}, {"{} x"}}) {
        EXPECT_FALSE(Json::parse(bad));
    }
}

TEST(Encoding, MatchesKnownValues) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(urlEscape("a b&è~"), "a%20b%26%C3%A8~");
    // A plus sign becomes a space. %zz and the %4 that runs into another percent sign are no
    // escapes and stay as written, while the %C3%A8 after them is still decoded.
    EXPECT_EQ(urlUnescape("a+b%zz%4%C3%A8"), "a b%zz%4è");
    // Each bad byte gives one question mark: the lone C3 one, the overlong C0 80 two, the
    // surrogate ED A0 80 three and the cut-off E2 82 two. The bracket after C3 is kept, as it does
    // not belong to the broken character.
    EXPECT_EQ(utf8::repaired("è\xC3(\xC0\x80\xED\xA0\x80€\xE2\x82"), "è?(?????€??");
    // The 4 is the UUID's version and the [89ab] its variant; the other digits are free.
    EXPECT_THAT(Random(7).uuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace vorbela
