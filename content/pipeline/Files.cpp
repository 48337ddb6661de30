/*
 * Reads and writes whole files and names bytes by their digest, which is how the cache and the
 * delivery tell whether a file is already right.
 */
#include "pipeline/Files.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <unistd.h>

namespace content {

Bytes readFile(const std::string& path)
{
    Bytes bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    // Made absolute first, because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The thread's id keeps two threads that write the same path from sharing a draft.
    const auto draft = fmt::format("{}.{}.part", path, gettid());
    // Flushed before the check, so that a full disk is noticed before the rename replaces the old
    // file.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(draft, path);
}

std::string digest(std::string_view bytes)
{
    // Sixteen hex digits of hash, then the size in hex: 255 bytes end in "ff".
    return fmt::format("{:016x}{:x}", std::hash<std::string_view>{}(bytes), bytes.size());
}

bool holds(const std::string& path, const std::string& wantedDigest)
{
    return std::filesystem::is_regular_file(path) && digest(readFile(path)) == wantedDigest;
}

}
