#pragma once

#include <string>
#include <string_view>

namespace content {

using Bytes = std::string;

/// Throws when the file cannot be read.
Bytes readFile(std::string const& path);

/// Makes missing folders. Another process sees either the old file or the whole new one.
void writeFile(std::string const& path, std::string_view bytes);

/// A short name for `bytes`, fit to be a file name.
std::string digest(std::string_view bytes);

/// Whether there is a file at `path` whose bytes have that digest.
bool holds(std::string const& path, std::string const& wantedDigest);

}
