#pragma once

#include "pipeline/Job.h"

#include <optional>

namespace content {

/// A job's products, each by the digest of its bytes.
struct Receipt {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> notes;
};

/// A folder of finished work. Entries never change, so any number of threads and processes may share it.
class Cache {
public:
    explicit Cache(std::string folder);

    /// None also when the receipt or anything that it lists is missing or damaged, so that the work is done again.
    std::optional<Receipt> find(std::string const& fingerprint) const;
    Receipt store(std::string const& fingerprint, Products const&) const;
    Bytes load(std::string const& digest) const;

private:
    std::string pathOf(std::string_view shelf, std::string const& name) const;
    bool holdsEach(std::map<std::string, std::string> const& digests) const;
    std::map<std::string, std::string> storeEach(std::map<std::string, Bytes> const&) const;

    std::string m_folder;
};

}
