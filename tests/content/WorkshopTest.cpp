/*
 * Runs the workshop on a small made-up source tree and checks which jobs it makes again, what it
 * delivers and which failures it reports. The fixture writes the sources, and each build uses a
 * new Workshop on the same folders, so what one build knows of an earlier one comes from disk.
 * Jobs note their names when they run, which tells a remade asset from a cached one.
 */
#include "pipeline/Workshop.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <mutex>

namespace content {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The cat depends on the kit and the dog on the kennel, so a change can reach one without the
// other. GoogleTest makes a new fixture for each test, and with it an empty folder.
class WorkshopTest : public testing::Test {
protected:
    WorkshopTest()
    {
        edit("kit/Brush.h", "");
        edit("kit/Brush.cpp", "#include \"kit/Brush.h\"");
        edit("kit/MoreBrushes.cpp", "#include \"kit/Brush.h\"");
        edit("games/Cat.cpp", "#include \"kit/Brush.h\"");
        edit("games/kennel/Toys.h", "");
        edit("games/kennel/Balls.cpp", "#include \"games/kennel/Toys.h\"");
        edit("games/Dog.cpp", "#include \"games/kennel/Toys.h\"");
        edit("../format/movie.fbs", "");
        edit("package-lock.json", "");
    }

    // Dated back, as if the generator had been built from it.
    void edit(const std::string& source, const std::string& text)
    {
        const auto path = m_folder / ("sources/" + source);
        writeFile(path, text);
        fs::last_write_time(path, fs::last_write_time("/proc/self/exe") - std::chrono::hours(1));
    }

    Workshop build(const Jobs& jobs)
    {
        // The folders are the sources, the cache and the output, in that order. Jobs have to run
        // before their results can be delivered, and the workshop is returned so that tests can
        // ask for its counts and failures.
        Workshop workshop({m_folder / "sources", m_folder / "cache", m_folder / "out"});
        workshop.run(jobs);
        workshop.deliver();
        return workshop;
    }

    Strings remade(const std::string& dogKey = "")
    {
        // Guards the names, as jobs may run on several threads.
        std::mutex mutex;
        std::set<std::string> names;
        const auto making = [&](std::string name) {
            // The name is captured by value because the parameter is gone when the job runs. The
            // mutex and the set outlive the jobs, as build finishes within this function.
            return [&, name] {
                const std::scoped_lock lock(mutex);
                // The name is also the content of the asset, so out/cat holds "cat".
                return *names.insert(name).first;
            };
        };
        Jobs jobs;
        jobs.add("cat", "", making("cat"), Source("games/Cat.cpp"));
        jobs.add("dog", dogKey, making("dog"), Source("games/Dog.cpp"));
        build(jobs);
        return {names.begin(), names.end()};
    }

    ScratchFolder m_folder;
};

TEST_F(WorkshopTest, RemakesOnlyWhatAChangeReaches)
{
    EXPECT_EQ(remade(), (Strings{"cat", "dog"}));
    EXPECT_EQ(remade(), Strings{});
    EXPECT_EQ(remade("another key"), Strings{"dog"});

    // The edits add up, and each remade call settles its edit before the next. Brush.cpp and
    // MoreBrushes.cpp reach the cat though it includes neither: they include a header that it
    // includes.
    const std::vector<std::pair<std::string, Strings>> edits{
        {"games/Dog.cpp", {"dog"}},
        {"kit/Brush.h", {"cat"}},
        {"kit/Brush.cpp", {"cat"}},
        {"kit/MoreBrushes.cpp", {"cat"}},
        {"games/kennel/Balls.cpp", {"dog"}},
        {"package-lock.json", {"cat", "dog"}},
        {"../format/movie.fbs", {"cat", "dog"}},
    };
    for (const auto& [source, expected] : edits) {
        edit(source, readFile(m_folder / ("sources/" + source)) + "\n// changed");
        EXPECT_EQ(remade(), expected) << source;
    }
}

TEST_F(WorkshopTest, AnOutdatedGeneratorDoesNotSpoilTheCache)
{
    // Written without dating it back, so the source is newer than the running program.
    writeFile(m_folder / "sources/games/Dog.cpp", "// edited, but not compiled");
    remade();
    // The same text, now older than the program, as after a build. The dog has to be made again,
    // so the first result was not kept for this source; the cat's was.
    edit("games/Dog.cpp", "// edited, but not compiled");
    EXPECT_EQ(remade(), Strings{"dog"});
}

TEST_F(WorkshopTest, ADamagedCacheIsMended)
{
    remade();
    for (const std::string shelf : {"objects", "receipts"}) {
        for (const auto& entry : fs::recursive_directory_iterator(m_folder / ("cache/" + shelf))) {
            if (entry.is_regular_file())
                fs::resize_file(entry, 1);
        }
        // With the output gone, delivery cannot get by on the files already there.
        fs::remove_all(m_folder / "out");
        EXPECT_EQ(remade(), (Strings{"cat", "dog"})) << shelf;
        EXPECT_EQ(readFile(m_folder / "out/cat"), "cat") << shelf;
    }
}

TEST_F(WorkshopTest, KeepsTheTreeEqualToTheJobsAndLeavesOtherFilesAlone)
{
    remade();
    writeFile(m_folder / "out/cat", "damaged");
    writeFile(m_folder / "out/letter", "not an asset");

    Jobs jobs;
    jobs.add(
        "cat", "", [] { return "cat"; }, Source("games/Cat.cpp"));
    // One file is written, the damaged cat. The dog no longer has a job and is removed, while the
    // letter came from no job and stays.
    EXPECT_EQ(build(jobs).filesWritten(), 1);
    EXPECT_EQ(readFile(m_folder / "out/cat"), "cat");
    EXPECT_FALSE(fs::exists(m_folder / "out/dog"));
    EXPECT_TRUE(fs::exists(m_folder / "out/letter"));
    EXPECT_EQ(build(jobs).filesWritten(), 0);
}

TEST_F(WorkshopTest, ReportsEveryFailureOnEveryRun)
{
    const Source source("games/Cat.cpp");
    Jobs jobs;
    jobs.add(
        "one", "", []() -> Bytes { throw std::runtime_error("too small"); }, source);
    jobs.add(
        "two", "", []() -> Bytes { throw std::runtime_error("too big"); }, source);
    jobs.add(
        "three", "a", [] { return "a"; }, source);
    jobs.add(
        "three", "b", [] { return "b"; }, source);
    // The second run must report the same again, so a failure is not remembered as done. Two jobs
    // for one name with different results count as a failure too.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(build(jobs).failures(),
            (Strings{"one: too small", "two: too big", "three: another job makes a different three"}));
    }
}

}
}
