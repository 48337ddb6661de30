#pragma once

#include <string>
#include <string_view>

namespace content {

using Bytes = std::string;

// Throws when the file cannot be read.
Bytes readFile(const std::string& path);

// Makes missing folders. Another process sees either the old file or the whole new one.
void writeFile(const std::string& path, std::string_view bytes);

// A short name for `bytes`, fit to be a file name.
std::string digest(std::string_view bytes);

// Whether there is a file at `path` whose bytes have that digest.
bool holds(const std::string& path, const std::string& wantedDigest);

}
