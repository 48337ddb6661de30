/*
 * Checks that files and records survive what can go wrong around them: names that lead outside,
 * full disks, kills, damage, unreadable files and a second copy of the app. Folder does the plain
 * file work, StoredObject keeps one JSON record in memory and writes it to a file, and Storage
 * hands out such objects and holds the folder for one user at a time. Failures are real ones, made
 * with limits on file size, signals, locks and child processes. Tests often read a record back
 * through a new StoredObject, which sees only what has reached the disk.
 */
#include "platform/Storage.h"
#include "platform/Fixtures.h"
#include "platform/StartError.h"
#include "platform/Unreadable.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plinkwood {
namespace {

using namespace testing;

using FolderTest = WithFolder;
using StorageTest = WithFolder;

namespace fs = std::filesystem;

// From now on the kernel sends SIGXFSZ in the middle of any write that makes a file longer.
void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, and never above the hard one, which setrlimit would refuse. As
    // the hard limit stays, a later call with RLIM_INFINITY can raise the soft one again.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(FolderTest, ALeadingSlashAndAFileUrlNameTheSameFile)
{
    // The "%20" is part of the file's real name. A plain path must keep it as it is, while a URL
    // has to escape the percent sign and have it decoded again.
    ASSERT_TRUE(folder.write("icons/a b%20.txt", "picture"));
    EXPECT_EQ(files.read("/icons/a b%20.txt"), "picture");
    EXPECT_EQ(files.read(folder.urlOf("icons/a b%20.txt")), "picture");
    EXPECT_EQ(files.read("icons"), std::nullopt);

    EXPECT_TRUE(folder.remove("icons"));
    EXPECT_FALSE(files.exists("icons/a b%20.txt"));
}

TEST_F(FolderTest, NoNameLeadsOutOfTheFolder)
{
    // This folder is the parent of the tested one, so "../secret" would reach its file if names
    // were not checked.
    Folder outside(temporary.path());
    outside.write("secret", "kept");
    folder.write("inside", "kept");
    for (const char* name : {"../secret", "/../secret", "a/../../secret", "..", "", ".", "/", "a/.."}) {
        EXPECT_EQ(folder.read(name), std::nullopt) << name;
        EXPECT_FALSE(folder.write(name, "overwritten")) << name;
        // The result does not matter here; the two reads after the loop show whether anything was
        // removed.
        folder.remove(name);
    }
    EXPECT_EQ(outside.read("secret"), "kept");
    EXPECT_EQ(folder.read("inside"), "kept");
}

// A process that has come and gone.
pid_t endedProcess()
{
    pid_t child = fork();
    // _exit skips the exit handlers and buffers that the child has copied from the test.
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child stays in the process table and its id still counts as
    // in use.
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FolderTest, AnAppendedLineIsWholeOrNotThere)
{
    ASSERT_TRUE(folder.appendLine("log", "first"));
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The log holds 6 bytes and may grow to 10, so part of the second line fits. The append has to
    // take that part back.
    limitFileSize(fs::file_size(folder.pathOf("log")) + 4);
    bool appended = folder.appendLine("log", "second, which does not fit");
    // Lifted before anything is checked, so that the writes further down work again.
    limitFileSize(RLIM_INFINITY);
    EXPECT_FALSE(appended);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot add")));
    EXPECT_EQ(folder.read("log"), "first\n");

    // As a power cut may leave it.
    folder.write("log", "first\nsec");
    EXPECT_TRUE(folder.appendLine("log", "third"));
    // The unfinished "sec" is dropped, as joining it to the new line would give "secthird".
    EXPECT_EQ(folder.read("log"), "first\nthird\n");
}

TEST_F(FolderTest, ReadingSaysWhyThereIsNothing)
{
    folder.write("small", "1234");
    fs::create_directories(folder.pathOf("folder"));
    std::error_code failure;
    // The last argument is the largest size to read: four bytes pass a limit of 4 and fail the
    // limit of 3 below.
    EXPECT_EQ(folder.read("small", failure, 4), "1234");
    EXPECT_FALSE(failure);

    for (auto [name, expected] : std::initializer_list<std::pair<const char*, std::errc>>{
             {"small", std::errc::file_too_large},
             {"absent", std::errc::no_such_file_or_directory},
             {"folder", std::errc::is_a_directory},
             {"../outside", std::errc::no_such_file_or_directory},
         }) {
        // A name that leads outside gives the same error as an absent file, so it tells nothing
        // about what is there.
        EXPECT_EQ(folder.read(name, failure, 3), std::nullopt) << name;
        EXPECT_EQ(failure, expected) << name;
    }
}

TEST_F(FolderTest, NothingThatCannotBeReadIsWrittenOverOrRemoved)
{
    std::string path = folder.pathOf("cache/icon");
    for (const auto& makeUnreadable : unreadableFiles("picture")) {
        fs::remove_all(folder.path());
        makeUnreadable(path);
        auto before = fingerprint(path);
        // A readable neighbour, which serves as the source of the rename and as the part of the
        // folder that can be removed.
        folder.write("cache/other", "picture");
        warnings.clear();

        EXPECT_FALSE(folder.write("cache/icon", "new"));
        EXPECT_FALSE(folder.rename("cache/other", "cache/icon"));
        EXPECT_FALSE(folder.remove("cache/icon"));
        // Removing the folder fails as a whole because of the icon, yet it still takes the
        // readable file beside it.
        EXPECT_FALSE(folder.remove("cache"));
        EXPECT_EQ(fingerprint(path), before);
        EXPECT_FALSE(folder.exists("cache/other")) << "what can be read is removed";
        // One warning for each of the four refused calls.
        EXPECT_EQ(warnings.size(), 4u);
    }
}

TEST_F(StorageTest, ValuesOutliveTheStorageAndAWrongTypeIsAbsent)
{
    {
        // The block ends the storage before the record is read, so the values must have come from
        // the file.
        Storage storage(folder);
        storage.open("record").setFlag("music", false);
        storage.open("record").setNumber("version", 2.5);
        storage.open("record").setInteger("games", 7);
        // The byte 0xff never occurs in UTF-8 and JSON text must be valid, so it comes back as the
        // replacement character.
        storage.open("record").setText("name", "broken \xff");
        storage.open("record").setJson("list", {1, 2});
    }
    StoredObject record(folder, "record");
    EXPECT_EQ(record.flag("music"), false);
    EXPECT_EQ(record.number("version"), 2.5);
    EXPECT_EQ(record.integer("games"), 7);
    EXPECT_EQ(record.text("name"), "broken \uFFFD");
    EXPECT_EQ(record.json("list").dump(), "[1,2]");

    // Nothing is converted between types: 7 is no flag, and 2.5 is not rounded to an integer.
    EXPECT_EQ(record.flag("games"), std::nullopt);
    EXPECT_EQ(record.integer("version"), std::nullopt);
    EXPECT_EQ(record.number("name"), std::nullopt);
    EXPECT_EQ(record.text("list"), std::nullopt);

    record.clear();
    // The first object is still alive here, so clearing must have reached the file without waiting
    // for its end.
    EXPECT_FALSE(StoredObject(folder, "record").has("games"));
}

TEST_F(StorageTest, EachDamagedRecordIsSetAsideAndTheObjectStartsEmpty)
{
    // Nesting this deep could exhaust the stack of a parser that calls itself for each level.
    std::string bottomless = R"({"games":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The digits alone fill the largest size, and the JSON around them takes the record over it.
    std::string huge = R"({"games": ")" + std::string(StoredObject::largestRecord, '9') + "\"}";
    // In order: cut short, empty, not an object, a number too large for a double, nested too deep
    // and too long.
    std::vector<std::string> damagedRecords{R"({"games": 3, "na)", "", "[3]", R"({"games": 1e999})", bottomless, huge};
    std::vector<std::string> copyNames{"record.json.damaged", "record.json.damaged.2", "record.json.damaged.3",
        "record.json.damaged.4", "record.json.damaged.5"};
    ASSERT_EQ(copyNames.size(), StoredObject::keptDamagedCopies);

    for (std::size_t index = 0; index < damagedRecords.size(); ++index) {
        folder.write("record.json", damagedRecords[index]);
        warnings.clear();

        StoredObject record(folder, "record");
        EXPECT_FALSE(record.has("games"));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged")));
        // The damaged file has been moved out of the way, so the fresh object can be written under
        // the old name.
        record.setInteger("games", 1);
        EXPECT_TRUE(record.flush());
        // There are six damaged records but five copies. The sixth has index 5, which becomes 4,
        // so it replaces the last copy and the earlier ones stay.
        std::size_t copy = std::min(index, copyNames.size() - 1);
        EXPECT_EQ(folder.read(copyNames[copy]), damagedRecords[index]) << index;
    }
    EXPECT_EQ(folder.read(copyNames[0]), damagedRecords[0]) << "the first damage is kept";
}

TEST_F(StorageTest, NoWayOfWritingTouchesARecordThatCannotBeRead)
{
    // Every entry changes the record in its own way, so a new method that writes should get an
    // entry here as well.
    const std::pair<const char*, std::function<void(StoredObject&)>> writes[]{
        {"setFlag", [](StoredObject& record) { record.setFlag("music", true); }},
        {"setNumber", [](StoredObject& record) { record.setNumber("version", 2.5); }},
        {"setNumber NaN", [](StoredObject& record) { record.setNumber("version", std::nan("")); }},
        {"setInteger",
            [](StoredObject& record) {
                record.setInteger("games", 1);
                EXPECT_EQ(record.integer("games"), 1) << "what is set is kept in memory";
            }},
        {"setText", [](StoredObject& record) { record.setText("name", "new"); }},
        {"setJson",
            [](StoredObject& record) {
                record.setJson("list", {1, 2});
            }},
        {"remove", [](StoredObject& record) { record.remove("games"); }},
        {"clear", [](StoredObject& record) { record.clear(); }},
        {"clear, set and flush",
            [](StoredObject& record) {
                // Clearing must not make the object forget that its file could not be read, or the
                // next set would write over it.
                record.clear();
                record.setInteger("games", 2);
                EXPECT_FALSE(record.flush());
            }},
    };
    std::string path = folder.pathOf("record.json");
    for (const auto& makeUnreadable : unreadableFiles(R"({"games": 3})")) {
        for (const auto& [name, write] : writes) {
            fs::remove_all(folder.path());
            makeUnreadable(path);
            auto before = fingerprint(path);
            warnings.clear();
            {
                // The block gives the record every chance to be written: by the change, by both
                // flushes and by the end of the storage.
                Storage storage(folder);
                StoredObject& record = storage.open("record");
                write(record);
                record.flush();
                storage.flushAll();
            }
            // One warning for all those attempts. It must not speak of damage, since an unreadable
            // record may be whole.
            EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("Cannot read"), Not(HasSubstr("damaged"))))) << name;
            EXPECT_EQ(fingerprint(path), before) << name;
            EXPECT_FALSE(folder.exists("record.json.damaged")) << name;
        }
    }
}

TEST_F(StorageTest, ASecondStorageOnTheFolderDoesNotStart)
{
    std::optional<Storage> first(std::in_place, folder);
    try {
        Storage second(folder);
        ADD_FAILURE() << "two storages share a folder";
    } catch (const StartError& error) {
        EXPECT_EQ(
            std::string(error.what()), "another copy of Plinkwood is already using the data folder " + folder.path());
    }
    // What is left in first after the move is then destroyed, and that must not release the lock
    // that moved now holds.
    Storage moved = std::move(*first);
    first.reset();
    EXPECT_THROW(Storage{folder}, StartError) << "the lock moves with the storage";
}

// The parent of posix_spawn goes on before the child's exec has closed what closes at exec, so for a moment the child
// still shares the storage's lock. It has passed that point once the child's end of a pipe that closes at exec is shut.
pid_t startedAndExecuted(const char* program, char* const arguments[])
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return 0;
    pid_t started = 0;
    if (posix_spawnp(&started, program, nullptr, nullptr, arguments, environ) != 0)
        started = 0;
    // The parent must shut its own copy of the writing end, or the read below would never come to
    // an end. If nothing was started, no writing end is left and the read returns at once.
    close(ends[1]);
    char byte;
    // Nobody writes to the pipe, so read waits until the exec closes the child's end and then
    // returns 0. Only a signal makes it try again.
    while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {}
    close(ends[0]);
    return started;
}

TEST_F(StorageTest, AProgramThatTheAppStartedDoesNotHoldTheFolder)
{
    std::optional<Storage> first(std::in_place, folder);
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* arguments[] = {sleep, seconds, nullptr};
    pid_t program = startedAndExecuted("sleep", arguments);
    ASSERT_NE(program, 0);
    // The program is still running at this point. A lock of flock lasts while any process has the
    // same open file, so an inherited descriptor would keep the folder held.
    first.reset();
    EXPECT_NO_THROW(Storage{folder});
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

TEST_F(StorageTest, AFolderDeletedWhileItIsUsedIsMadeAgainWholeAndStillHeld)
{
    std::optional<Storage> first(std::in_place, folder);
    // This record is not touched again after the folder is deleted, which makes it the one to show
    // that unchanged records are restored too.
    first->open("settings").setText("music", "off");
    StoredObject& record = first->open("record");
    record.setInteger("games", 1);
    first->flushAll();

    fs::remove_all(folder.path());
    // The folder itself is gone, so the hold cannot depend on something inside it alone.
    EXPECT_THROW(Storage::checkFolderIsFree(folder), StartError) << "while it is gone";
    record.setInteger("games", 2);
    ASSERT_TRUE(record.flush());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("written into it again")));
    EXPECT_THROW(Storage::checkFolderIsFree(folder), StartError) << "once the first has made it again";
    EXPECT_THROW(Storage{folder}, StartError);
    EXPECT_EQ(StoredObject(folder, "record").integer("games"), 2);
    EXPECT_EQ(StoredObject(folder, "settings").text("music"), "off") << "what did not change is written too";

    first.reset();
    // Only the data folder may remain in the temporary one, with nothing left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary.path()), {}), 1) << "the place is let go";
    EXPECT_NO_THROW(Storage{folder});
}

TEST_F(StorageTest, AFolderThatAnotherHoldsInThePlaceOfTheOneUsedIsNotWritten)
{
    std::optional<Storage> first(std::in_place, folder);
    StoredObject& record = first->open("record");
    record.setInteger("games", 1);
    ASSERT_TRUE(record.flush());

    // As a copy would that could not hold the place.
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    // Locks taken through separate opens conflict even within one process, so this descriptor can
    // play the other copy.
    int other = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

    record.setInteger("games", 2);
    EXPECT_FALSE(record.flush());
    first->open("settings").setText("music", "off");
    EXPECT_FALSE(first->open("settings").flush());
    // Ended before the checks, since the end of the storage is one more occasion to write and must
    // leave the folder alone too. All the refused writes together give one warning.
    first.reset();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Another copy")));
    EXPECT_FALSE(folder.exists("record.json"));
    EXPECT_FALSE(folder.exists("settings.json"));
    close(other);
}

TEST_F(StorageTest, DraftsOfEndedProcessesAreClearedAtStart)
{
    std::string ended = std::to_string(endedProcess());
    // The parent of the test is a process that is still running, so its draft may be in use and
    // has to stay.
    std::string living = std::to_string(getppid());
    // Only a name with the id of an ended process before ".draft" is cleared, in subfolders as
    // well. "notes.draft" has no id and "x" is not a number, so both are kept as ordinary files.
    for (const std::string& name : std::vector<std::string>{"record.json." + ended + ".draft",
             "cache/picture." + ended + ".draft", "record.json." + living + ".draft", "notes.draft", "notes.x.draft"})
        folder.write(name, "draft");

    Storage storage(folder);
    EXPECT_FALSE(folder.exists("record.json." + ended + ".draft"));
    EXPECT_FALSE(folder.exists("cache/picture." + ended + ".draft"));
    EXPECT_TRUE(folder.exists("record.json." + living + ".draft"));
    EXPECT_TRUE(folder.exists("notes.draft"));
    EXPECT_TRUE(folder.exists("notes.x.draft"));
}

TEST_F(StorageTest, AKillInTheMiddleOfAWriteLeavesTheOldRecord)
{
    StoredObject(folder, "record").setText("name", "old");

    auto dieWriting = [this] {
        // SIGKILL cannot be caught, so no destructor or error path gets to tidy up, just as in a
        // real kill.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        limitFileSize(1000);
        // The text of 5000 bytes passes the limit of 1000, so the process dies with the new record
        // partly written.
        StoredObject(folder, "record").setText("name", std::string(5000, 'n'));
    };
    // The death test runs this in a child process, so the handler and the limit do not reach the
    // test itself.
    EXPECT_EXIT(dieWriting(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(StoredObject(folder, "record").text("name"), "old");
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndTriedAgain)
{
    StoredObject record(folder, "record");
    record.setText("name", "old");
    record.flush();

    std::signal(SIGXFSZ, SIG_IGN);
    // No record fits into 4 bytes, so the write is bound to fail.
    limitFileSize(4);
    record.setText("name", "new");
    // Kept in a variable so that the limit is lifted before the checks, which come after it.
    bool flushed = record.flush();
    limitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(StoredObject(folder, "record").text("name"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft is left";

    // Nothing was set since the failure, so the object must have remembered that its new value is
    // still unwritten.
    EXPECT_TRUE(record.flush());
    EXPECT_EQ(StoredObject(folder, "record").text("name"), "new");
}

}
}
