#include "platform/Storage.h"
#include "platform/Fixtures.h"

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace plinkwood {
namespace {

using namespace testing;

using FolderTest = WithFolder;
using StorageTest = WithFolder;

// From now on the kernel sends SIGXFSZ in the middle of any write that makes a file longer.
void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(FolderTest, ALeadingSlashAndAFileUrlNameTheSameFile)
{
    ASSERT_TRUE(folder.write("icons/a b%20.txt", "picture"));
    EXPECT_EQ(files.read("/icons/a b%20.txt"), "picture");
    EXPECT_EQ(files.read(folder.urlOf("icons/a b%20.txt")), "picture");
    EXPECT_EQ(files.read("icons"), std::nullopt);

    EXPECT_TRUE(folder.remove("icons"));
    EXPECT_FALSE(files.exists("icons/a b%20.txt"));
}

TEST_F(FolderTest, NoNameLeadsOutOfTheFolder)
{
    Folder outside(temporary.path());
    outside.write("secret", "kept");
    folder.write("inside", "kept");
    for (const char* name : {"../secret", "/../secret", "a/../../secret", "..", "", ".", "/", "a/.."}) {
        EXPECT_EQ(folder.read(name), std::nullopt) << name;
        EXPECT_FALSE(folder.write(name, "overwritten")) << name;
        folder.remove(name);
    }
    EXPECT_EQ(outside.read("secret"), "kept");
    EXPECT_EQ(folder.read("inside"), "kept");
}

TEST_F(StorageTest, ValuesOutliveTheStorageAndAWrongTypeIsAbsent)
{
    {
        Storage storage(folder);
        storage.open("record").setFlag("music", false);
        storage.open("record").setNumber("version", 2.5);
        storage.open("record").setInteger("games", 7);
        storage.open("record").setText("name", "broken \xff");
        storage.open("record").setJson("list", {1, 2});
    }
    StoredObject record(folder, "record");
    EXPECT_EQ(record.flag("music"), false);
    EXPECT_EQ(record.number("version"), 2.5);
    EXPECT_EQ(record.integer("games"), 7);
    EXPECT_EQ(record.text("name"), "broken \uFFFD");
    EXPECT_EQ(record.json("list").dump(), "[1,2]");

    EXPECT_EQ(record.flag("games"), std::nullopt);
    EXPECT_EQ(record.integer("version"), std::nullopt);
    EXPECT_EQ(record.number("name"), std::nullopt);
    EXPECT_EQ(record.text("list"), std::nullopt);

    record.clear();
    EXPECT_FALSE(StoredObject(folder, "record").has("games"));
}

TEST_F(StorageTest, ADamagedRecordIsSetAsideAndStartsEmpty)
{
    std::string bottomless = R"({"games":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (std::string damaged : {R"({"games": 3, "na)", "", "[3]", R"({"games": 1e999})", bottomless.c_str()}) {
        folder.write("record.json", damaged);
        warnings.clear();

        StoredObject record(folder, "record");
        EXPECT_FALSE(record.has("games"));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged")));
        record.setInteger("games", 1);
        EXPECT_TRUE(record.flush());
        EXPECT_EQ(folder.read("record.json.damaged"), damaged);
    }
}

TEST_F(StorageTest, AKillInTheMiddleOfAWriteLeavesTheOldRecord)
{
    StoredObject(folder, "record").setText("name", "old");

    auto dieWriting = [this] {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        limitFileSize(1000);
        StoredObject(folder, "record").setText("name", std::string(5000, 'n'));
    };
    EXPECT_EXIT(dieWriting(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(StoredObject(folder, "record").text("name"), "old");
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndTriedAgain)
{
    StoredObject record(folder, "record");
    record.setText("name", "old");
    record.flush();

    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(4);
    record.setText("name", "new");
    bool flushed = record.flush();
    limitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(StoredObject(folder, "record").text("name"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft is left";

    EXPECT_TRUE(record.flush());
    EXPECT_EQ(StoredObject(folder, "record").text("name"), "new");
}

}
}
