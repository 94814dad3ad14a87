#include "platform/core/Utf8.h"
#include "platform/data/Database.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "support/FakeHost.h"

namespace vorbela {
namespace {

struct Storage : testing::Test, FakeHost {};

TEST_F(Storage, NoNameLeadsOutOfTheSandbox) {
    for (const std::string& name :
         {std::string("../out"), {"a/../../out"}, {"/tmp/out"}, {""}, {"a\0b", 3}}) {
        EXPECT_FALSE(sandbox.pathOf({name, Folder::Documents})) << name;
    }
    EXPECT_FALSE(sandbox.write({"new.txt", Folder::Resources}, "x"));
}

TEST_F(Storage, AFailedWriteLeavesTheOldFile) {
    const FileRef file{"state", Folder::Documents};
    ASSERT_TRUE(sandbox.write(file, "old"));
    std::filesystem::create_directory(documents.path() / "state.part");
    EXPECT_FALSE(sandbox.write(file, "new"));
    EXPECT_EQ(sandbox.read(file), "old");
}

TEST_F(Storage, AFileThatIsNoDatabaseIsRefusedAndLeftAlone) {
    const auto path = documents.path() / "data.db";
    const std::string rubbish(500, 'x');
    ASSERT_TRUE(writeFile(path, rubbish));
    const auto database = Database::open(path, Database::Mode::Create);
    ASSERT_FALSE(database);
    EXPECT_THAT(database.failure().message, testing::HasSubstr("not a database"));
    EXPECT_EQ(readFile(path), rubbish);
}

TEST_F(Storage, AnInMemoryDatabaseLeavesNoFile) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(documents.path());
    auto database = Database::open(":memory:", Database::Mode::Create);
    std::filesystem::current_path(before);
    ASSERT_TRUE(database);
    EXPECT_TRUE(database->run("CREATE TABLE t (v)"));
    EXPECT_TRUE(std::filesystem::is_empty(documents.path()));
}

TEST_F(Storage, ATransactionKeepsAllOrNothing) {
    auto database = Database::open(documents.path() / "data.db", Database::Mode::Create);
    ASSERT_TRUE(database->run("CREATE TABLE t (v UNIQUE); INSERT INTO t VALUES ('taken');"));
    const auto insert = [&](const char* value) { return database->run("INSERT INTO t VALUES (?)", {value}); };

    EXPECT_FALSE(database->transaction([&] { return insert("lost") && insert("taken"); }));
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
    ASSERT_TRUE(database->distrust(100, 1'000'000));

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

TEST(Json, ReadsSafelyAndWritesBackInOrder) {
    const std::string text = R"({"z":[1,2.5,"è\n",true,null],"a":{"n":3.0,"big":18446744073709551615}})";
    const Json json = Json::parse(text).value();
    EXPECT_EQ(json["z"].dump(), R"([1,2.5,"è\n",true,null])");
    EXPECT_EQ(json["a"]["n"].integer(), 3);
    EXPECT_EQ(json["a"]["big"].integer(), std::nullopt);
    EXPECT_EQ(json["z"]["no"]["such"].text(), std::nullopt);
    EXPECT_TRUE(json.dump().starts_with(R"({"z":)"));

    for (const std::string& bad :
         {text.substr(0, 20), std::string(100'000, '['), {"\"\xFF\""}, {""}, {"{} x"}}) {
        EXPECT_FALSE(Json::parse(bad));
    }
}

TEST(Encoding, MatchesKnownValues) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(urlEscape("a b&è~"), "a%20b%26%C3%A8~");
    EXPECT_EQ(urlUnescape("a+b%zz%4%C3%A8"), "a b%zz%4è");
    EXPECT_EQ(utf8::repaired("è\xC3(\xC0\x80\xED\xA0\x80€\xE2\x82"), "è?(?????€??");
    EXPECT_THAT(Random(7).uuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace vorbela
