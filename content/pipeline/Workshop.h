#pragma once

#include "pipeline/Cache.h"
#include "pipeline/SourceIndex.h"

namespace content {

// Runs jobs on all cores, by way of the cache, and keeps the asset tree equal to what they make.
class Workshop {
public:
    struct Folders {
        std::string sources;
        std::string cache;
        std::string output;
    };

    explicit Workshop(Folders);

    // May be called again with jobs that need the notes of earlier ones. A job that fails is added to `failures`.
    void run(const Jobs&);

    // Null when the job has failed or has not been run.
    const Receipt* receipt(const std::string& jobName) const;
    const Cache& cache() const { return m_cache; }
    bool hasFile(const std::string& path) const { return m_files.contains(path); }

    void fail(const std::string& name, const std::string& rule);

    // Writes the files that have changed and, unless something has failed, deletes those that are no longer made.
    void deliver();

    // Each reads "name: rule".
    const std::vector<std::string>& failures() const { return m_failures; }
    int jobsMade() const { return m_jobsMade; }
    int filesWritten() const { return m_filesWritten; }
    int fileCount() const { return static_cast<int>(m_files.size()); }

private:
    void accept(const std::string& jobName, Receipt);
    void deleteStaleFiles() const;

    std::string m_output;
    SourceIndex m_sources;
    Cache m_cache;
    std::map<std::string, Receipt> m_receipts;
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_failures;
    int m_jobsMade = 0;
    int m_filesWritten = 0;
};

}
