#include "platform/audio/MixerAudio.h"

#include "platform/audio/SilentAudio.h"
#include "platform/audio/SoundStream.h"
#include "runtime/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <cmath>
#include <unistd.h>

namespace plinkwood {

namespace {

constexpr int samplesPerBuffer = 1024;
constexpr Millis bufferLength = 1000ms * static_cast<double>(samplesPerBuffer) / SoundStream::sampleRate;

// SDL_mixer streams only one sound at a time, and decodes all others whole: megabytes and a stall for every tune. So
// a channel plays a short silence in a loop, and an effect on it writes the sound over that silence as it is needed.
class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(Files files)
        : m_files(std::move(files))
        , m_carrier(Mix_QuickLoad_RAW(m_silence.data(), m_silence.size()))
    {
        Mix_AllocateChannels(channelCount);
    }

    ~MixerAudio() override
    {
        Mix_FreeChunk(m_carrier);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::optional<Millis> start(int channel, const std::string& path, int times, double volume) override
    {
        stop(channel);
        auto file = Mp3File::open(m_files.pathOf(path));
        if (!file)
            return std::nullopt;
        Millis length = file->length();

        m_streams[channel] = std::make_unique<SoundStream>(std::move(file), times);
        setVolume(channel, volume);
        Mix_RegisterEffect(channel, fill, nullptr, m_streams[channel].get());
        Mix_PlayChannel(channel, m_carrier, carrierLoops(length, times));
        return length;
    }

    void setVolume(int channel, double volume) override
    {
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }

    void stop(int channel) override
    {
        // This also takes the effect off, after which the audio thread no longer reads the stream.
        Mix_HaltChannel(channel);
        m_streams[channel].reset();
    }

private:
    static int carrierLoops(Millis length, int times)
    {
        constexpr int endless = -1;
        double loops = std::ceil(length * times / bufferLength);
        return times == SoundOptions::forever || loops > INT_MAX ? endless : static_cast<int>(loops);
    }

    static void fill(int, void* buffer, int size, void* stream)
    {
        static_cast<SoundStream*>(stream)->read({static_cast<std::uint8_t*>(buffer), static_cast<std::size_t>(size)});
    }

    Files m_files;
    std::array<std::uint8_t, samplesPerBuffer * Mp3File::channelCount * sizeof(std::int16_t)> m_silence{};
    Mix_Chunk* m_carrier;
    std::array<std::unique_ptr<SoundStream>, channelCount> m_streams;
};

bool openMixer()
{
    constexpr int noFormatChanges = 0;

    // Without a sound card, ALSA would take a tenth of a second to fail, and fill the terminal with complaints.
    if (access("/dev/snd", F_OK) != 0)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(
            SoundStream::sampleRate, AUDIO_S16SYS, Mp3File::channelCount, samplesPerBuffer, nullptr, noFormatChanges)
        == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}

std::unique_ptr<AudioDevice> openAudioDevice(const Files& files)
{
    if (openMixer())
        return std::make_unique<MixerAudio>(files);
    Log::warning("There is no audio device, so the app plays without sound");
    return std::make_unique<SilentAudio>(files);
}

}
