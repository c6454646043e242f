/*
 * Checks the sound manager's effects, loops, music and atmosphere against the plays and channel
 * volumes recorded by the silent output. Most tests add clips of known length, ask for a sound,
 * move the fixture's clock and compare the start times or the volume. A clip's first play needs a
 * few frames to load, so tests run those frames before they take a start time as zero. Others
 * cover switched-off sound, missing clips, landing sounds and the random choice of animal sounds.
 */
#include "game/Core/Sound/SoundFixture.h"

#include "Static/Items/Items.h"
#include "Static/Items/ItemsByTypeData.h"
#include "Static/StaticData.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// One frame of the fixture's clock, and a little: starts fall on frame boundaries.
constexpr double Tick = 0.02 * 1.01;

// Compares start times one by one, allowing just over a frame of drift. The sizes are compared
// first, so that the loop can index both lists. With an expected 0.4, a start at 0.42 passes and
// one at 0.44 fails.
testing::AssertionResult StartsAbout(const std::vector<double>& starts, const std::vector<double>& expected)
{
    if (starts.size() != expected.size()) {
        return testing::AssertionFailure() << starts.size() << " starts, " << expected.size() << " expected";
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (std::abs(starts[i] - expected[i]) > Tick) {
            return testing::AssertionFailure() << "start " << i << " at " << starts[i] << ", expected " << expected[i];
        }
    }
    return testing::AssertionSuccess();
}

class SoundManagerTest : public SoundFixture {};

TEST_F(SoundManagerTest, NothingSoundsWhenItMayNot)
{
    AddClip("coins", 1);
    struct Case {
        const char* What;
        std::function<void()> Arrange;
        std::string Name;
        int Repeats;
        // A loop has no repeats, so only the cases that silence it try it too.
        bool TriesLoop;
    };
    const Case cases[] = {
        {"no player", [] { Game::User.reset(); }, "coins", 1, true},
        {"player without settings", [] { Game::User->Settings.reset(); }, "coins", 1, true},
        {"sound switched off", [] { Game::User->Settings->SetInt(UserSettings::SOUND, 0); }, "coins", 1, true},
        {"no repeats", [] {}, "coins", 0, false},
        {"no name", [] {}, "", 1, true},
    };
    for (const auto& c : cases) {
        // Keeps the player alive while a case clears Game::User, so that it can be put back below.
        auto user = Game::User;
        c.Arrange();
        Sound->PlaySound(c.Name, c.Repeats);
        if (c.TriesLoop) {
            Sound->PlayLoopSound(c.Name);
        }
        Frames(3);
        EXPECT_TRUE(Output.Record().empty()) << c.What;
        // The player comes back first because the next lines reach through it. The second case has
        // emptied the settings, so they are made anew, and the third has switched the sound off,
        // so it is switched on again.
        Game::User = user;
        Game::User->Settings = Game::User->Settings ? Game::User->Settings : std::make_shared<UserSettings>();
        Game::User->Settings->SetInt(UserSettings::SOUND, 1);
        // Ends a loop a case may have left waiting, which could otherwise sound in the next case
        // once the player is back.
        Sound->StopAllLoopedSounds();
    }
}

TEST_F(SoundManagerTest, TheSameEffectStartsAtMostEveryFifthOfASecond)
{
    AddClip("coins", 1);
    Sound->PlaySound("coins");
    Frames(2);
    Advance(0.1);
    Sound->PlaySound("coins");
    // No frame is needed before this check: a clip that is already loaded starts within the call,
    // as the second start below shows.
    EXPECT_EQ(Starts("coins").size(), 1U) << "0.1 seconds later";
    Advance(0.16);
    Sound->PlaySound("coins");
    EXPECT_EQ(Starts("coins").size(), 2U) << "0.26 seconds later";

    AddClip("other", 1);
    Sound->PlaySound("other");
    Frames(2);
    EXPECT_EQ(Starts("other").size(), 1U) << "another name is not held back";
}

TEST_F(SoundManagerTest, RepeatedEffectRestartsATenthBeforeTheClipEndsAndHoldsItsName)
{
    AddClip("moo", 1.1);
    Sound->PlaySound("moo", 3);
    Frames(2);
    ASSERT_EQ(Starts("moo").size(), 1U);
    const double t0 = Starts("moo").front();
    // A 1.1 second clip restarts every 1.0 second, so three repeats start at 0, 1 and 2.
    Advance(2.05);
    EXPECT_TRUE(StartsAbout(Starts("moo"), {t0, t0 + 1.0, t0 + 2.0}));
    // Asked at about 2.05 seconds and dropped, since the last repeat at 2.0 holds the name for
    // another 0.2. The call below comes at about 2.25 and starts at once.
    Sound->PlaySound("moo");
    Advance(0.1);
    EXPECT_EQ(Starts("moo").size(), 3U) << "held until 2.2 seconds after the first start";
    Advance(0.1);
    Sound->PlaySound("moo");
    EXPECT_EQ(Starts("moo").size(), 4U);
}

TEST_F(SoundManagerTest, MissingClipIsWarnedAndTriedAgainOnTheNextPlay)
{
    LogRecord log;
    Sound->PlaySound("late");
    Frames(3);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    // Only the first line of the warning is compared; more text follows the line break.
    EXPECT_TRUE(warnings.back().starts_with("Can't load sound/gameplay_sfx/late\n")) << warnings.back();

    AddClip("late", 1);
    // Comes about 0.06 seconds after the first try, well within the fifth of a second, and still
    // sounds. A play that failed to load does not hold back its name.
    Sound->PlaySound("late");
    Frames(3);
    EXPECT_EQ(Starts("late").size(), 1U) << "a failed load is not remembered";
}

TEST_F(SoundManagerTest, LoopRepeatsUntilStoppedAndAStopWhileLoadingKeepsItSilent)
{
    AddClip("engine", 0.5);
    LogRecord log;
    Sound->PlayLoopSound("engine");
    Frames(2);
    ASSERT_EQ(Starts("engine").size(), 1U);
    const double t0 = Starts("engine").front();
    // A 0.5 second clip loops every 0.4 seconds, giving starts at 0, 0.4 and 0.8.
    Advance(0.85);
    EXPECT_TRUE(StartsAbout(Starts("engine"), {t0, t0 + 0.4, t0 + 0.8}));
    Sound->StopLoopSound("engine");
    Advance(1);
    EXPECT_EQ(Starts("engine").size(), 3U);

    AddClip("fan", 0.5);
    Sound->PlayLoopSound("fan");
    // Stopped before a frame has run, so the clip has not begun to loop. The log then says there
    // was nothing to stop, yet the stop still cancels the pending loop.
    Sound->StopLoopSound("fan");
    Advance(1);
    EXPECT_TRUE(Starts("fan").empty());
    const auto infos = log.Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Stop loop sound: engine"), infos.end());
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Has not looped sound to stop: fan"), infos.end());
}

TEST_F(SoundManagerTest, LoopAskedForTwiceRunsOnce)
{
    AddClip("saw", 0.5);
    Sound->PlayLoopSound("saw");
    Sound->PlayLoopSound("saw");
    Frames(2);
    // The two calls above give a single start between them. This one replaces that loop and starts
    // at 0, 0.4 and 0.8 on its own count: 1 + 3 = 4. Two loops running side by side would give
    // more.
    Sound->PlayLoopSound("saw");
    Advance(0.85);
    EXPECT_EQ(Starts("saw").size(), 4U) << "the second loop replaced the first, one start every 0.4 seconds";
    Sound->StopAllLoopedSounds();
    Advance(1);
    EXPECT_EQ(Starts("saw").size(), 4U);
}

TEST_F(SoundManagerTest, MusicFadesInOnceAndTheSameNameChangesNothing)
{
    AddClip("background_music_loop", 30, true);
    // An empty name stands for the default track, and the current name changes at once, before the
    // clip has loaded.
    Sound->PlayMusic("");
    EXPECT_EQ(Sound->CurrentMusic(), "background_music_loop");
    Advance(0.5);
    ASSERT_EQ(Starts("background_music_loop", true).size(), 1U);
    const int channel = ChannelOf("background_music_loop");
    EXPECT_TRUE(Output.IsPlaying(channel)) << "music loops";
    Advance(2);
    EXPECT_FLOAT_EQ(Output.Volume(channel), 1.0f);

    Sound->SetMusicVolume(0.2f, 0);
    Advance(0.1);
    // The name is already current, so the call neither restarts the track nor touches the volume
    // of 0.2.
    Sound->PlayMusic("background_music_loop");
    Advance(2.5);
    EXPECT_EQ(Starts("background_music_loop", true).size(), 1U);
    EXPECT_FLOAT_EQ(Output.Volume(channel), 0.2f) << "asking again does not restore the volume";

    // Takes effect with no frame in between: the name is cleared and the channel stops. The
    // cleared name is what lets the same track start a second time below.
    Sound->StopMusic(true);
    EXPECT_EQ(Sound->CurrentMusic(), "");
    EXPECT_FALSE(Output.IsPlaying(channel));
    Sound->PlayMusic("background_music_loop");
    Advance(0.5);
    EXPECT_EQ(Starts("background_music_loop", true).size(), 2U);

    Game::User->Settings->SetInt(UserSettings::MUSIC, 0);
    // With music switched off the request is ignored and the current name stays as it was.
    Sound->PlayMusic("island");
    EXPECT_EQ(Sound->CurrentMusic(), "background_music_loop");
}

TEST_F(SoundManagerTest, AtmosphereSwapFadesOutThenLoadsThenFadesIn)
{
    AddClip("wind", 30, true);
    AddClip("rain", 30, true);
    Sound->PlayAtmosphere("wind");
    Advance(0.1);
    const int wind = ChannelOf("wind");
    ASSERT_GE(wind, 0) << "from silence the fade-out takes no time";
    Advance(2);
    EXPECT_FLOAT_EQ(Output.Volume(wind), 1.0f);

    // The swap runs in sequence: "wind" takes about 2 seconds to fade out, then "rain" loads and
    // takes about 2 more to fade in. At 1 second "wind" is part way down, at 2.1 "rain" has
    // started, and near 4.15 it is at full volume.
    Sound->PlayAtmosphere("rain");
    Advance(1);
    EXPECT_GT(Output.Volume(wind), 0.0f);
    EXPECT_LT(Output.Volume(wind), 1.0f);
    EXPECT_TRUE(Starts("rain", true).empty()) << "the new track waits for the fade-out";
    Advance(1.1);
    ASSERT_EQ(Starts("rain", true).size(), 1U);
    const int rain = ChannelOf("rain");
    Advance(2.05);
    EXPECT_FLOAT_EQ(Output.Volume(rain), 1.0f);

    // No name means silence: the current track fades out and nothing follows it.
    Sound->PlayAtmosphere(std::nullopt);
    Advance(2.1);
    EXPECT_EQ(Sound->CurrentAtmosphere(), "");
    EXPECT_FALSE(Output.IsPlaying(rain));
}

TEST_F(SoundManagerTest, MusicVolumeFadeTakesItsShareOfTheDuration)
{
    AddClip("background_music_loop", 30, true);
    Sound->PlayMusic();
    Advance(2.5);
    const int channel = ChannelOf("background_music_loop");
    ASSERT_FLOAT_EQ(Output.Volume(channel), 1.0f);
    // The duration is for the full range from 0 to 1. Going from 1 to 0.5 is half of it, so 2
    // seconds become 1: not there yet at 0.9, done at 1.05.
    Sound->SetMusicVolume(0.5f, 2);
    Advance(0.9);
    EXPECT_GT(Output.Volume(channel), 0.5f);
    Advance(0.15);
    EXPECT_FLOAT_EQ(Output.Volume(channel), 0.5f) << "half the way in half the time";
    EXPECT_FLOAT_EQ(Sound->LimitedMusicVolume(), 0.5f);
}

TEST_F(SoundManagerTest, SwitchingSoundOffSilencesTheAtmosphereAndTheLoops)
{
    AddClip("ambience_loop", 30, true);
    AddClip("saw", 0.5);
    // Switching the sound on starts the ambience track by itself; the test never asks for an
    // atmosphere.
    Sound->ChangeSound(true);
    Sound->PlayLoopSound("saw");
    Advance(2.5);
    const int ambience = ChannelOf("ambience_loop");
    ASSERT_TRUE(Output.IsPlaying(ambience));
    const auto saws = Starts("saw").size();
    Sound->ChangeSound(false);
    // Long enough for a loop that was still running to start at least twice more, so an unchanged
    // count proves it stopped.
    Advance(1);
    EXPECT_FALSE(Output.IsPlaying(ambience));
    EXPECT_EQ(Starts("saw").size(), saws);
}

TEST_F(SoundManagerTest, RewardLandingSounds)
{
    Game::Static = std::make_shared<StaticData>();
    Game::Static->Items = std::make_shared<Items>(ItemsByTypeData::Read(engine::json::Value::parse(R"({"items": {
        "1": {"id": 1, "#id": "Exp"}, "2": {"id": 2, "#id": "Money1"}, "3": {"id": 3, "#id": "Money2"},
        "4": {"id": 4, "#id": "silo_box", "type": "silos"}, "5": {"id": 5, "#id": "apple", "type": "fruit"}}})")));
    for (const char* name : {"prilet_xp1", "coins", "diamond", "prilet_silosnaia_bashnia"}) {
        AddClip(name, 0.3);
    }
    // A low level pins the experience sound to its first variant; otherwise the exact clip name
    // could not be expected.
    SetLevel(2);
    for (int id = 1; id <= 5; ++id) {
        Sound->OnDropCollected(*Game::Static->Items->Get(id));
    }
    Frames(3);
    EXPECT_EQ(Output.Record().size(), 4U) << "the fruit has no landing sound";
    EXPECT_EQ(Starts("prilet_xp1").size(), 1U) << "a small level always gets the first variant";
    EXPECT_EQ(Starts("prilet_silosnaia_bashnia").size(), 1U);
    Game::Static.reset();
}

TEST_F(SoundManagerTest, AnimalSoundsByBuildingModel)
{
    // At level 2 the choice is fixed to the first variant, so exact names can be compared.
    // "ChickenCorralAcademy" shows that a model name with a suffix still finds its animal, and a
    // building without animals gives no sound name.
    SetLevel(2);
    EXPECT_EQ(SoundManager::GetAnimalRandom("CowCorral"), "cow_1");
    EXPECT_EQ(SoundManager::GetAnimalRandom("ChickenCorralAcademy"), "chicken1");
    EXPECT_EQ(SoundManager::GetAnimalRandom("Mill"), std::nullopt);
    SetLevel(10);
    std::set<std::string> seen;
    // At level 10 the choice is random. If the five variants are equally likely, 200 draws miss a
    // given one with a chance of 0.8 to the power 200, which is practically zero.
    for (int i = 0; i < 200; ++i) {
        seen.insert(*SoundManager::GetAnimalRandom("BeeHiveTree"));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"bees_1", "bees_2", "bees_3", "bees_4", "bees_5"}));
}

} // namespace
