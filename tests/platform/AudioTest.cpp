/*
 * Tests the audio devices with tones that it encodes to MP3 itself. For the mixer, SDL's disk
 * driver writes the output to a file, which the tests read back as samples and measure for length,
 * volume and silence. With a driver that does not exist, only the reported lengths are checked.
 * The environment variables choose the driver, so they are set before a device is opened.
 */
#include "platform/Fixtures.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"

#include <cmath>
#include <cstring>
#include <lame/lame.h>
#include <thread>

namespace plinkwood {
namespace {

constexpr int mixerRate = 44100;
constexpr double amplitude = 16000;

// A mono tone of 1 kHz, with the header that says how much padding the encoder added.
std::string encodeTone(int sampleRate, Millis length)
{
    // The length is taken as a fraction of a second: 50 ms at 44100 Hz gives 2205 samples.
    std::vector<short> samples(std::lround(sampleRate * (length / 1s)));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<short>(amplitude * std::sin(2 * std::numbers::pi * 1000 * index / sampleRate));

    lame_t encoder = lame_init();
    lame_set_num_channels(encoder, 1);
    lame_set_in_samplerate(encoder, sampleRate);
    lame_set_out_samplerate(encoder, sampleRate);
    lame_set_brate(encoder, 96);
    lame_init_params(encoder);
    // Leaves more room than LAME's worst case of 1.25 bytes for each sample plus 7200.
    std::vector<unsigned char> bytes(samples.size() * 2 + 20'000);
    int size = lame_encode_buffer(encoder, samples.data(), nullptr, samples.size(), bytes.data(), bytes.size());
    size += lame_encode_flush(encoder, bytes.data() + size, bytes.size() - size);
    // The totals for this header are known only after the flush. It is written over the frame
    // reserved at the start, so the size does not grow.
    lame_get_lametag_frame(encoder, bytes.data(), bytes.size());
    lame_close(encoder);
    return {bytes.begin(), bytes.begin() + size};
}

class AudioTest : public WithFolder {
protected:
    // Has SDL write what it plays into a file.
    std::unique_ptr<AudioDevice> openRecordingDevice()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.pathOf("recording").c_str(), 1);
        // The driver pauses 2 ms between writes, so a second of sound is recorded in less than a
        // second.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        return openAudioDevice(files);
    }

    // The left channel of the next `length` of output, and of all before it.
    std::vector<short> record(Millis length)
    {
        // Two channels of 16 bits each.
        constexpr std::size_t bytesPerSample = 4;
        // The target is counted from the present size of the file: one more second adds 44100 * 4
        // = 176400 bytes.
        auto wanted = folder.read("recording").value().size() + (length / 1s) * mixerRate * bytesPerSample;
        std::string bytes;
        while ((bytes = folder.read("recording").value()).size() < wanted)
            std::this_thread::sleep_for(5ms);

        std::vector<short> samples(bytes.size() / bytesPerSample);
        // Copies the first two of each four bytes, which are the left channel. Copying avoids
        // reading shorts from bytes that may not be aligned for them.
        for (std::size_t index = 0; index < samples.size(); ++index)
            std::memcpy(&samples[index], &bytes[index * bytesPerSample], sizeof(short));
        return samples;
    }
};

TEST_F(AudioTest, WithoutADeviceSoundsKeepTheirTrueLengths)
{
    folder.write("short.mp3", encodeTone(44100, 50ms));
    folder.write("long.mp3", encodeTone(22050, 3120ms));
    folder.write("text.mp3", "no sound at all");
    // SDL has no driver of this name, so no output can be opened.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    auto device = openAudioDevice(files);

    EXPECT_NEAR(device->start(0, "short.mp3", 1, 1).value().count(), 50, 0.01);
    // Asks for three rounds, but the length returned is that of one: 3120 ms, not 9360. This call
    // and the next also show that a leading slash and a full URL lead to the same file.
    EXPECT_NEAR(device->start(0, "/long.mp3", 3, 1).value().count(), 3120, 0.01);
    EXPECT_NEAR(device->start(0, folder.urlOf("long.mp3"), 1, 1).value().count(), 3120, 0.01);
    EXPECT_EQ(device->start(0, "text.mp3", 1, 1), std::nullopt);
    EXPECT_EQ(device->start(0, "missing.mp3", 1, 1), std::nullopt);
}

TEST_F(AudioTest, TheMixerRepeatsWithoutAGapAtTheVolumeAskedFor)
{
    for (int sampleRate : {44100, 22050}) {
        folder.write("tone.mp3", encodeTone(sampleRate, 200ms));
        auto device = openRecordingDevice();
        // Uses the highest channel, so the end of the channel range is covered as well.
        ASSERT_TRUE(device->start(AudioDevice::channelCount - 1, "tone.mp3", 3, 0.5));
        std::vector<short> samples = record(1s);

        // The threshold is 4000, half the peak expected at volume 0.5. A sine keeps passing
        // through zero, so only the first and the last loud sample mark the ends of the tone.
        auto isLoud = [](short sample) { return std::abs(sample) > amplitude / 4; };
        auto first = std::find_if(samples.begin(), samples.end(), isLoud);
        // The base of the reverse iterator points one past the last loud sample, so the difference
        // below is a plain count.
        auto last = std::find_if(samples.rbegin(), samples.rend(), isLoud).base();
        // Three rounds of 200 ms make 600 ms. Encoder padding left between the rounds would
        // stretch this beyond the 1 ms allowed.
        EXPECT_NEAR((last - first) * 1000.0 / mixerRate, 600, 1) << sampleRate;
        EXPECT_NEAR(std::ranges::max(samples), amplitude / 2, amplitude / 10) << sampleRate;
    }
}

TEST_F(AudioTest, AnEndlessSoundPlaysUntilItIsStopped)
{
    folder.write("tone.mp3", encodeTone(44100, 50ms));
    auto device = openRecordingDevice();
    auto peakOfNextSecond = [this] {
        std::vector<short> samples = record(1s);
        // Looks only at the last tenth of the second, 4410 samples, so sound that was already on
        // its way when the device was stopped does not count.
        return *std::max_element(samples.end() - mixerRate / 10, samples.end());
    };

    device->start(0, "tone.mp3", SoundOptions::forever, 1);
    // The tone lasts 50 ms, so sound at the end of a whole second can only come from repeats.
    EXPECT_GT(peakOfNextSecond(), amplitude / 2);
    device->stop(0);
    EXPECT_EQ(peakOfNextSecond(), 0);
}

}
}
