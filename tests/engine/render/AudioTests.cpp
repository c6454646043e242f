/*
 * Tests the two audio backends behind the Audio interface. NullAudio plays nothing but records
 * accepted plays and tracks channel, volume and pause state, so its tests are exact and need no
 * waiting. The mixer tests write small WAV files into a temporary folder and play them in real
 * time. Both groups expect a channel number or -1 from Play, and volumes held between 0 and 1. The
 * dummy devices must be selected before a backend is created.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Audio.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <thread>

namespace {

using engine::Audio;
using engine::NullAudio;

// A mono 16-bit PCM WAV of a quiet tone.
void WriteWav(const std::filesystem::path& path, double seconds, int rate = 22050)
{
    // The cast drops a part frame: 0.05 s at 22050 is 1102.5, so 1102 frames are written.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the value's bytes in the machine's own order, which is the order WAV expects on
    // little-endian machines.
    const auto put32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto put16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Half a second has 22050 data bytes, so 22086 is written.
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format chunk's length, followed by its fields in fixed order: PCM, one channel, frame
    // rate, bytes per second, bytes per frame, bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * 2));
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Goes through int16_t first because converting a negative double straight to an unsigned
        // type is undefined. A peak of 1000 out of 32767 keeps the tone quiet.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * std::sin(i * 0.1))));
    }
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { render_test::UseDummyDevices(); }
    // The clock and its scale are static, and a test here changes both.
    void TearDown() override { engine::Time::Reset(); }
};

TEST_F(AudioTest, NullBackendRecordsEveryPlayInOrder)
{
    engine::Application application;
    NullAudio audio;
    EXPECT_EQ(audio.Play("moo.wav", 3, 0.5F, false), 3);
    application.Step(0.25F);
    // The volumes here lie outside the range: 2 is recorded as 1, -1 as 0, and the NaN further
    // down as 0.
    EXPECT_EQ(audio.Play("loud.wav", 4, 2.0F, true), 4);
    EXPECT_EQ(audio.Play("quiet.wav", 5, -1.0F, false), 5);
    engine::Time::SetTimeScale(2);
    // Adds 0.5 to the unscaled clock, giving 0.75. The scaled clock would stand at 1.25, so the
    // expected times tell the two apart.
    application.Step(0.5F);
    EXPECT_EQ(audio.Play("nan.wav", 6, std::numeric_limits<float>::quiet_NaN(), false), 6);
    EXPECT_TRUE(audio.PlayMusic("theme.ogg", 0.25F, true));

    // One row per accepted play. Music has no channel and is recorded with -1.
    struct Expected {
        const char* Clip;
        int Channel;
        float Volume;
        bool Loop;
        bool Music;
        double Time;
    };
    // Times are on the unscaled clock: the player hears sounds in real time.
    const Expected expected[] = {
        {"moo.wav", 3, 0.5F, false, false, 0},
        {"loud.wav", 4, 1.0F, true, false, 0.25},
        {"quiet.wav", 5, 0.0F, false, false, 0.25},
        {"nan.wav", 6, 0.0F, false, false, 0.75},
        {"theme.ogg", -1, 0.25F, true, true, 0.75},
    };
    const auto& record = audio.Record();
    // Fatal, because the loop indexes expected by the record's size.
    ASSERT_EQ(record.size(), std::size(expected));
    for (std::size_t i = 0; i < record.size(); ++i) {
        SCOPED_TRACE(expected[i].Clip);
        EXPECT_EQ(record[i].Clip, expected[i].Clip);
        EXPECT_EQ(record[i].Channel, expected[i].Channel);
        EXPECT_FLOAT_EQ(record[i].Volume, expected[i].Volume);
        EXPECT_EQ(record[i].Loop, expected[i].Loop);
        EXPECT_EQ(record[i].Music, expected[i].Music);
        EXPECT_NEAR(record[i].Time, expected[i].Time, 1e-6);
    }

    audio.ClearRecord();
    audio.Play("next.wav", 0, 1, false);
    ASSERT_EQ(audio.Record().size(), 1U);
    EXPECT_EQ(audio.Record()[0].Clip, "next.wav");
}

TEST_F(AudioTest, NullBackendChannelsHoldOnlyLoopingClips)
{
    NullAudio audio;
    render_test::LogCapture log;
    EXPECT_EQ(audio.Play("once.wav", Audio::AnyChannel, 1, false), 0);
    EXPECT_FALSE(audio.IsPlaying(0)) << "a clip nobody hears ends at once";
    // Gets channel 0 again, since the clip played once has already left it free.
    EXPECT_EQ(audio.Play("loop.wav", Audio::AnyChannel, 1, true), 0);
    EXPECT_TRUE(audio.IsPlaying(0));
    EXPECT_EQ(audio.Play("other.wav", Audio::AnyChannel, 1, true), 1) << "a looping channel is not free";

    audio.Stop(0);
    EXPECT_FALSE(audio.IsPlaying(0));
    EXPECT_TRUE(audio.IsPlaying(1));
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(1));

    // Fills all channels with loops, so that AnyChannel finds none free and Play returns -1.
    for (int channel = 0; channel < Audio::ChannelCount; ++channel) {
        audio.Play("loop.wav", channel, 1, true);
    }
    const auto played = audio.Record().size();
    EXPECT_EQ(audio.Play("extra.wav", Audio::AnyChannel, 1, false), -1);
    // ChannelCount is one past the last channel. Play refuses both numbers, IsPlaying answers
    // false and Stop does nothing.
    for (int bad : {Audio::ChannelCount, -2}) {
        EXPECT_EQ(audio.Play("bad.wav", bad, 1, false), -1) << bad;
        EXPECT_FALSE(audio.IsPlaying(bad));
        audio.Stop(bad);
    }
    EXPECT_EQ(audio.Record().size(), played) << "refused plays are not recorded";
    EXPECT_EQ(log.CountContaining("extra.wav"), 1);
    // One message for each refused number.
    EXPECT_EQ(log.CountContaining("bad.wav"), 2);
}

TEST_F(AudioTest, NullBackendChannelVolumeFollowsPlayAndSet)
{
    NullAudio audio;
    ASSERT_EQ(audio.Play("wind.wav", 2, 0.3F, true), 2);
    EXPECT_FLOAT_EQ(audio.Volume(2), 0.3F);
    audio.SetVolume(2, 0.8F);
    EXPECT_FLOAT_EQ(audio.Volume(2), 0.8F);
    audio.SetVolume(2, 4.0F);
    EXPECT_FLOAT_EQ(audio.Volume(2), 1.0F);
    audio.SetVolume(2, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(audio.Volume(2), 0.0F);
    // A channel whose volume was not set reads as full volume.
    EXPECT_FLOAT_EQ(audio.Volume(3), 1.0F) << "other channels keep theirs";
    // Setting a channel that does not exist has no effect, and reading it gives 0 and not the
    // default of 1.
    audio.SetVolume(Audio::ChannelCount, 0.5F);
    EXPECT_FLOAT_EQ(audio.Volume(Audio::ChannelCount), 0.0F);
}

TEST_F(AudioTest, NullBackendMusicVolumeAndPause)
{
    NullAudio audio;
    // A volume of 3 is cut to 1, as with clips.
    audio.PlayMusic("theme.ogg", 3, true);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1);
    audio.SetMusicVolume(0.4F);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4F);
    audio.Pause();
    EXPECT_TRUE(audio.IsPaused());
    EXPECT_TRUE(audio.IsMusicPlaying()) << "pausing does not end the music";
    audio.Resume();
    EXPECT_FALSE(audio.IsPaused());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.PlayMusic("jingle.ogg", 1, false);
    // Music that does not loop ends at once here, just like a clip.
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioTest, NullIsChosenWhenAskedOrWhenNoDeviceOpens)
{
    EXPECT_TRUE(dynamic_cast<NullAudio*>(engine::CreateAudio(engine::AudioKind::Null).get()));
    // Stays in force until the end of the scope, so the backend created below finds a driver name
    // that SDL does not know.
    render_test::ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    // Starts after the first CreateAudio, so the single message counted belongs to the fallback.
    render_test::LogCapture log;
    EXPECT_TRUE(dynamic_cast<NullAudio*>(engine::CreateAudio(engine::AudioKind::Auto).get()));
    EXPECT_EQ(log.CountContaining("no audio device"), 1);
}

// The mixer backend runs here on SDL's dummy audio driver, which plays in real
// time into nothing.
class MixerTest : public AudioTest {
protected:
    // The base call selects the dummy driver and so must come before CreateAudio. Auto may still
    // fall back to NullAudio, which ends one-shot clips at once; the test is then skipped.
    void SetUp() override
    {
        AudioTest::SetUp();
        WriteWav(_dir.Path() / "half.wav", 0.5);
        WriteWav(_dir.Path() / "blip.wav", 0.05);
        _audio = engine::CreateAudio(engine::AudioKind::Auto);
        if (dynamic_cast<NullAudio*>(_audio.get())) {
            GTEST_SKIP() << "no dummy audio driver";
        }
    }

    std::string Clip(const char* name) const { return (_dir.Path() / name).string(); }

    // Declared before _audio and so destroyed after it: the files outlive the backend that may
    // have them open.
    render_test::TempDir _dir;
    std::unique_ptr<Audio> _audio;
};

TEST_F(MixerTest, ClipsLoadWithTheirLengthAndMissingOnesAreRefused)
{
    render_test::LogCapture log;
    EXPECT_TRUE(_audio->LoadClip(Clip("half.wav")));
    const auto length = _audio->ClipLength(Clip("half.wav"));
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 0.5, 0.01);

    EXPECT_FALSE(_audio->LoadClip(Clip("none.wav")));
    EXPECT_FALSE(_audio->ClipLength(Clip("none.wav")));
    EXPECT_EQ(_audio->Play(Clip("none.wav"), 0, 1, false), -1);
    EXPECT_FALSE(_audio->IsPlaying(0));
    // LoadClip, ClipLength and Play each ran into the missing file, and each must have logged it
    // at least once.
    EXPECT_GE(log.CountContaining("none.wav"), 3);

    // The earlier failures must not be remembered: the same path loads once the file is there.
    WriteWav(_dir.Path() / "none.wav", 0.1);
    EXPECT_TRUE(_audio->LoadClip(Clip("none.wav"))) << "a clip that appears later still loads";
}

TEST_F(MixerTest, ChannelsPlayUntilStoppedOrEnded)
{
    // Looping keeps these channels busy, so the next AnyChannel call has to move on to 1.
    EXPECT_EQ(_audio->Play(Clip("half.wav"), Audio::AnyChannel, 0.5F, true), 0);
    EXPECT_EQ(_audio->Play(Clip("half.wav"), Audio::AnyChannel, 0.5F, true), 1);
    EXPECT_EQ(_audio->Play(Clip("half.wav"), 5, 1, true), 5);
    EXPECT_EQ(_audio->Play(Clip("half.wav"), Audio::ChannelCount, 1, true), -1);
    EXPECT_TRUE(_audio->IsPlaying(0));
    EXPECT_TRUE(_audio->IsPlaying(5));

    _audio->Pause();
    EXPECT_TRUE(_audio->IsPaused());
    EXPECT_TRUE(_audio->IsPlaying(0)) << "pausing does not end a clip";
    _audio->Resume();

    _audio->Stop(0);
    EXPECT_FALSE(_audio->IsPlaying(0));
    EXPECT_TRUE(_audio->IsPlaying(1));
    _audio->StopAll();
    EXPECT_FALSE(_audio->IsPlaying(1));
    EXPECT_FALSE(_audio->IsPlaying(5));

    ASSERT_EQ(_audio->Play(Clip("blip.wav"), 2, 1, false), 2);
    // The clip lasts about 0.05 s of real time. The deadline keeps a channel that does not end
    // from hanging the test; the check after the loop then fails instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (_audio->IsPlaying(2) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(_audio->IsPlaying(2)) << "a clip that does not loop ends";
}

TEST_F(MixerTest, MusicPlaysAtItsVolumeUntilStopped)
{
    render_test::LogCapture log;
    EXPECT_TRUE(_audio->PlayMusic(Clip("half.wav"), 0.5F, true));
    EXPECT_TRUE(_audio->IsMusicPlaying());
    EXPECT_NEAR(_audio->MusicVolume(), 0.5F, 0.01F);
    _audio->SetMusicVolume(7);
    EXPECT_FLOAT_EQ(_audio->MusicVolume(), 1);
    _audio->StopMusic();
    EXPECT_FALSE(_audio->IsMusicPlaying());

    // A missing file gives false, leaves no music playing and logs once.
    EXPECT_FALSE(_audio->PlayMusic(Clip("none.ogg"), 1, true));
    EXPECT_FALSE(_audio->IsMusicPlaying());
    EXPECT_EQ(log.CountContaining("none.ogg"), 1);
}

} // namespace
