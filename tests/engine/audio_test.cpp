/*
 * Checks the audio layer twice over: its rules for tracks, effects and pauses against a recording
 * device, and the real mixer by asking which sounds have ended. Ids name single sounds, so a
 * replaced track's id must no longer affect anything.
 */
#include "engine/audio.h"

#include <cstdlib>

#include "engine/sdl/mixer_audio.h"
#include "tests/support/engine_fixtures.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
protected:
    const SoundRecord& Sound(AudioId id) { return driver.Recorded().sounds.at(id); }

    // Long enough that it cannot end during a test.
    static std::string AddLongSound(std::string_view name) {
        constexpr std::uint32_t kBytesPerSecond = 44100 * 4;
        // One minute is 60 * 176400 = 10584000 bytes of silence.
        constexpr std::uint32_t kLength = 60 * kBytesPerSecond;
        ByteWriter wave;
        wave.WriteBytes(AsBytes("RIFF"));
        // The size in a RIFF header leaves out its own first 8 bytes: 44 bytes of headers less 8
        // gives 36, plus the samples.
        wave.WriteU32(36 + kLength);
        wave.WriteBytes(AsBytes("WAVEfmt "));
        // Sixteen bytes that say: PCM in stereo, 44100 Hz, 16 bits.
        for (const std::uint32_t word : {16u, 0x0002'0001u, 44100u, kBytesPerSecond, 0x0010'0004u}) wave.WriteU32(word);
        wave.WriteBytes(AsBytes("data"));
        wave.WriteU32(kLength);
        AddFile(name, std::string(AsText(wave.Data())) + std::string(kLength, '\0'));
        return FullPath(name);
    }
};

TEST_F(AudioTest, NewTrackReplacesTheOldWhoseIdGoesDead) {
    const AudioId menu = PlayMusic("music/menu.mp4", true, 0.6f);
    const AudioId level = PlayMusic("music/level.mp4", false, 0.5f);
    // The id of the replaced track must not pause or stop the new one.
    PauseAudio(menu);
    StopAudio(menu);
    EXPECT_EQ(Sound(menu).state, SoundState::Stopped);
    EXPECT_EQ(Sound(level).state, SoundState::Playing);
    // The game asks for mp4, and the ogg file of the same name is played.
    EXPECT_EQ(Sound(level).path, ResourceFolder() + "music/level.ogg");
}

TEST_F(AudioTest, ResumeAllDoesNotWakeATrackPausedOnItsOwn) {
    const AudioId track = PlayMusic("menu.mp4", true, 1);
    const AudioId effect = PlayEffect("pop.ogg", 1);
    PauseAudio(track);
    PauseAllAudio();
    EXPECT_EQ(Sound(effect).state, SoundState::Paused);
    ResumeAllAudio();
    EXPECT_EQ(Sound(effect).state, SoundState::Playing);
    EXPECT_EQ(Sound(track).state, SoundState::Paused);

    PauseAllAudio();
    // Lifts only the track's own pause. The general one still holds it until ResumeAllAudio.
    ResumeAudio(track);
    EXPECT_EQ(Sound(track).state, SoundState::Paused);
    ResumeAllAudio();
    EXPECT_EQ(Sound(track).state, SoundState::Playing);
}

TEST_F(AudioTest, MixerOverlapsEffectsAndGivesUpTheOldestWhenFull) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string path = AddLongSound("long.wav");
    const std::unique_ptr<AudioDevice> mixer = CreateMixerAudio();
    mixer->Preload(path);
    mixer->StartMusic(0, path, true, 1);
    // More than can sound at once, so the first effect is given up. The music is older still but
    // must keep playing.
    for (AudioId id = 1; id <= 40; ++id) mixer->StartEffect(id, path, 1);
    // A missing file counts as ended at once.
    mixer->StartEffect(41, FullPath("missing.ogg"), 1);
    mixer->Stop(39);

    for (const AudioId id : {0, 20, 40}) EXPECT_FALSE(mixer->HasEnded(id)) << id;
    for (const AudioId id : {1, 39, 41}) EXPECT_TRUE(mixer->HasEnded(id)) << id;
    mixer->Stop(0);
    EXPECT_TRUE(mixer->HasEnded(0));
}

TEST_F(AudioTest, NoDeviceMeansSilence) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const std::unique_ptr<AudioDevice> mixer = CreateMixerAudio();
    mixer->StartMusic(0, AddLongSound("long.wav"), true, 1);
    // The mixer can be used without a device, and reports its sounds as ended so that nobody waits
    // for them.
    EXPECT_TRUE(mixer->HasEnded(0));
    EXPECT_TRUE(log.Contains("without sound"));
}

}  // namespace
}  // namespace engine
