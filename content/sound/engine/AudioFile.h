#pragma once

#include "sound/Sound.h"

#include <cstdio>

namespace content {

// A nameless temporary file, gone when this is destroyed.
class ScratchFile {
public:
    ScratchFile();
    explicit ScratchFile(const std::string& bytes);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    int descriptor() const;
    // Reads the file as mono WAV or MP3, at any rate.
    Samples decode() const;

private:
    std::FILE* m_file;
};

// Variable bit rate, with the header that lets a decoder give back the exact length.
std::string encodeMp3(const Samples&);
Samples decodeMp3(const std::string& bytes);

}
