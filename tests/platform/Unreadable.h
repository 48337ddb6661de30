#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <tuple>
#include <unistd.h>

namespace plinkwood {

// A socket in the file's place: even root cannot open it as a file.
inline void putSocketAt(const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sockaddr_un address{.sun_family = AF_UNIX};
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(socket);
}

// What would change if the file were written over, moved or removed.
inline std::tuple<dev_t, ino_t, mode_t, off_t, std::time_t, long> fingerprint(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return {};
    return {
        status.st_dev, status.st_ino, status.st_mode, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

// Ways of putting a file at a path that this process cannot read. A socket cannot be read even by root, and a file
// without permissions, which holds the bytes, by anyone else.
inline std::vector<std::function<void(const std::string&)>> unreadableFiles(std::string bytes)
{
    std::vector<std::function<void(const std::string&)>> makers{putSocketAt};
    if (geteuid() != 0) {
        makers.emplace_back([bytes](const std::string& path) {
            std::filesystem::path file(path);
            ASSERT_TRUE(Folder(file.parent_path()).write(file.filename().string(), bytes));
            std::filesystem::permissions(file, std::filesystem::perms::none);
        });
    }
    return makers;
}

}
