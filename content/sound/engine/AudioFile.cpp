/*
 * Turns mono samples into MP3 bytes with LAME, and reads sound files back with libsndfile.
 * Decoding goes through a scratch file, because libsndfile is given a file descriptor here, and
 * brings the result to the common sample rate. Failures are thrown as runtime errors.
 */
#include "sound/engine/AudioFile.h"

#include "sound/engine/Signal.h"

#include <lame/lame.h>
#include <sndfile.hh>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace content {

namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder()
{
    constexpr int variableRateQuality = 5; // 0 is the best and largest, 9 the smallest

    // Setting up an encoder fills tables that all encoders share.
    static std::mutex setup;
    const std::scoped_lock lock(setup);

    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    // Left to itself, LAME may pick a lower output rate to suit the quality, and the decoded sound
    // would then have another number of samples.
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), variableRateQuality);
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("cannot set up the MP3 encoder");
    return encoder;
}

}

ScratchFile::ScratchFile()
    : m_file(std::tmpfile())
{
    if (!m_file)
        throw std::runtime_error("cannot make a temporary file");
}

ScratchFile::ScratchFile(const std::string& bytes)
    : ScratchFile()
{
    // The flush matters because decode reads through the descriptor, which does not see what is
    // still in the stream's buffer. If this throws, the destructor still closes the file, since
    // the delegated constructor has finished.
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size() || std::fflush(m_file) != 0)
        throw std::runtime_error("cannot write a temporary file");
}

ScratchFile::~ScratchFile()
{
    std::fclose(m_file);
}

int ScratchFile::descriptor() const
{
    return fileno(m_file);
}

Samples ScratchFile::decode() const
{
    // The duplicate below shares its position with the original, so it has to be rewound here for
    // each decode.
    lseek(descriptor(), 0, SEEK_SET);
    // The handle closes the duplicate when it goes, and m_file keeps its own descriptor.
    SndfileHandle file(dup(descriptor()), true);
    // A file that libsndfile cannot open reports 0 channels, and so is turned away here too.
    if (file.channels() != 1)
        throw std::runtime_error("not a mono sound file");
    Samples samples(file.frames());
    samples.resize(file.read(samples.data(), samples.size()));
    if (file.samplerate() == sampleRate || samples.empty())
        return samples;
    return resampled(samples, static_cast<double>(sampleRate) / file.samplerate());
}

std::string encodeMp3(const Samples& samples)
{
    constexpr size_t flushRoom = 7200;
    const Encoder encoder = makeEncoder();
    // LAME asks for 1.25 bytes a sample plus 7200 as the worst case, and the flush needs 7200
    // more: 1000 samples get 15650 bytes.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * flushRoom);

    const int body = lame_encode_buffer_ieee_float(
        encoder.get(), samples.data(), samples.data(), samples.size(), bytes.data(), bytes.size());
    // A negative body is an error code, carried into tail so that one check catches both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, flushRoom);
    if (tail < 0)
        throw std::runtime_error("cannot encode an MP3");
    // The first frame was left empty for the header, which is only known now.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

Samples decodeMp3(const std::string& bytes)
{
    return ScratchFile(bytes).decode();
}

}
