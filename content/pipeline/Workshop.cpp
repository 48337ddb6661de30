/*
 * Takes jobs from fingerprint to delivered file. A run looks each job up in the cache, makes and
 * stores what is missing, and enters the resulting paths and digests in m_files; deliver then
 * compares that table with the output folder and copies over what differs. Worker threads only
 * fill slots of their own, while the members are changed on the calling thread.
 */
#include "pipeline/Workshop.h"

#include <atomic>
#include <filesystem>
#include <fmt/core.h>
#include <sstream>
#include <thread>

namespace content {

namespace fs = std::filesystem;

namespace {

// Each worker draws the next index from a shared counter until none is left, so slow items do not
// hold up the rest. The workers are joined when the vector is destroyed, hence all work is done on
// return.
void inParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
}

}

Workshop::Workshop(Folders folders)
    : m_output(std::move(folders.output))
    , m_sources(std::move(folders.sources))
    , m_cache(std::move(folders.cache))
{
}

void Workshop::run(const Jobs& jobs)
{
    struct Outcome {
        std::string fingerprint;
        std::optional<Receipt> receipt;
        std::string error;
    };
    const auto& all = jobs.all();
    std::vector<Outcome> outcomes;
    // All slots exist before the threads start, so none moves under them, and the fingerprints are
    // worked out here because SourceIndex has no lock.
    for (const auto& job : all)
        outcomes.push_back(
            {digest(fmt::format("{}\n{}\n{}", job.name, m_sources.fingerprint(job.source.path), job.key))});

    std::atomic<int> made = 0;
    inParallel(all.size(), [&](size_t index) {
        auto& outcome = outcomes[index];
        // An exception that left a worker thread would end the whole program.
        try {
            outcome.receipt = m_cache.find(outcome.fingerprint);
            if (!outcome.receipt) {
                outcome.receipt = m_cache.store(outcome.fingerprint, all[index].make());
                ++made;
            }
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
    });
    m_jobsMade += made;

    // Goes in job order, so failures are listed alike however the threads were timed.
    for (size_t index = 0; index < all.size(); ++index) {
        if (outcomes[index].receipt)
            accept(all[index].name, std::move(*outcomes[index].receipt));
        else
            fail(all[index].name, outcomes[index].error);
    }
}

void Workshop::accept(const std::string& jobName, Receipt receipt)
{
    for (const auto& [path, digest] : receipt.files) {
        // Two jobs may make the same path if the bytes agree; otherwise the first keeps it.
        if (const auto [file, isNew] = m_files.emplace(path, digest); !isNew && file->second != digest)
            fail(jobName, "another job makes a different " + path);
    }
    m_receipts[jobName] = std::move(receipt);
}

const Receipt* Workshop::receipt(const std::string& jobName) const
{
    const auto found = m_receipts.find(jobName);
    return found == m_receipts.end() ? nullptr : &found->second;
}

void Workshop::fail(const std::string& name, const std::string& rule)
{
    m_failures.push_back(name + ": " + rule);
}

void Workshop::deliver()
{
    const std::vector<std::pair<std::string, std::string>> files(m_files.begin(), m_files.end());
    // Not a vector of bool, whose packed bits several threads could not set without a race.
    std::vector<char> isCurrent(files.size());
    inParallel(files.size(),
        [&](size_t index) { isCurrent[index] = holds(m_output + "/" + files[index].first, files[index].second); });

    for (size_t index = 0; index < files.size(); ++index) {
        if (isCurrent[index])
            continue;
        writeFile(m_output + "/" + files[index].first, m_cache.load(files[index].second));
        ++m_filesWritten;
    }
    deleteStaleFiles();
}

// Only what an earlier run has listed is ever deleted, so a wrong output folder loses nothing.
void Workshop::deleteStaleFiles() const
{
    const auto listPath = m_output + "/.delivered";
    const auto oldList = fs::exists(listPath) ? readFile(listPath) : "";
    std::string list;
    std::istringstream lines(oldList);
    for (std::string path; std::getline(lines, path);) {
        if (hasFile(path))
            continue;
        // After a failure a missing path may belong to the failed job, so its file stays, and it
        // stays listed for a later run to delete.
        if (m_failures.empty())
            fs::remove(m_output + "/" + path);
        else
            list += path + '\n';
    }
    for (const auto& [path, digest] : m_files)
        list += path + '\n';
    if (list != oldList)
        writeFile(listPath, list);
}

}
