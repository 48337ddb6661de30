#pragma once

#include "pipeline/Job.h"

#include <optional>

namespace content {

// A job's products, each by the digest of its bytes.
struct Receipt {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> notes;
};

// A folder of finished work. Entries never change, so any number of threads and processes may share it.
class Cache {
public:
    explicit Cache(std::string folder);

    // None also when the receipt or anything that it lists is missing or damaged, so that the work is done again.
    std::optional<Receipt> find(const std::string& fingerprint) const;
    Receipt store(const std::string& fingerprint, const Products&) const;
    Bytes load(const std::string& digest) const;

private:
    std::string pathOf(std::string_view shelf, const std::string& name) const;
    bool holdsEach(const std::map<std::string, std::string>& digests) const;
    std::map<std::string, std::string> storeEach(const std::map<std::string, Bytes>&) const;

    std::string m_folder;
};

}
