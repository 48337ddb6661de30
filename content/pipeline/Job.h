#pragma once

#include "pipeline/Files.h"

#include <functional>
#include <map>
#include <vector>

namespace content {

// The source file in which a job's work begins; by default the caller's.
struct Source {
    // Takes a path as the compiler spells it, which a default argument `__builtin_FILE()` gives for the caller on
    // every compiler that builds this, while not every compiler's library has std::source_location yet.
    static Source compiledFrom(const char* compilersPath);
    explicit Source(const char* pathInSourceFolder);

    std::string path;
};

// What one job makes.
struct Products {
    // By path in the asset tree.
    std::map<std::string, Bytes> files;
    // Kept in the cache for later jobs to read, and not shipped.
    std::map<std::string, Bytes> notes;
};

struct Job {
    std::string name;
    std::string key;
    std::function<Products()> make;
    Source source;
};

// A list of things to make.
//
// A job runs only when the cache has no result for its name, its key and its sources. Its sources are the file that
// added it and all that this includes, each header with the sources that implement it; so the key need only hold the
// inputs that come from elsewhere. Jobs run on any thread, after the function that added them has returned: capture by
// value. A job fails by throwing an exception that states the broken rule.
class Jobs {
public:
    // A job that makes the one file at `path` in the asset tree.
    void add(std::string path, std::string key, std::function<Bytes()> make,
        Source = Source::compiledFrom(__builtin_FILE()));

    // A job that makes several files, or notes.
    void add(Job job) { m_jobs.push_back(std::move(job)); }

    const std::vector<Job>& all() const { return m_jobs; }

private:
    std::vector<Job> m_jobs;
};

}
