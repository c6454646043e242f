// The music of a scene: a loop with a volume, a negative volume that keeps
// the volume, and an empty name that brings back the island's own music.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Core/Sound/SoundManager.h"

#include "engine/json/Node.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs "play_music" actions against a real SoundManager and reads back its current loop and
// volume. The fixture turns the player's music setting on and creates the manager as a component.
// Each case first puts the manager into a known state, so what is read afterwards comes from the
// action alone.
class PlayMusicActionTest : public test::StoryTaskFixture {
protected:
    PlayMusicActionTest()
    {
        Game::User->Settings->SetInt(UserSettings::MUSIC, 1);
        Sound = &engine::GameObject::Create("Sound").AddComponent<SoundManager>();
    }
    // Game::Sound is global, so it is cleared here and the next test does not find this fixture's
    // manager.
    ~PlayMusicActionTest() override { Game::Sound = nullptr; }

    SoundManager* Sound = nullptr;
};

TEST_F(PlayMusicActionTest, TheLoopChangesAndTheVolumeOnlyForAVolumeOfZeroOrMore)
{
    struct Case {
        const char* Params;
        const char* Music;
        float Volume;
    };
    // From a starting volume of 0.5, "-1" leaves 0.5 while "0" is a real volume and silences the
    // loop. Leaving the volume out means 1, not "keep". The empty name resolves to the loop of the
    // loaded island.
    const std::vector<Case> cases = {
        {R"(["storm_loop", "-1"])", "storm_loop", 0.5f},
        {R"(["calm_loop", "0"])", "calm_loop", 0.0f},
        {R"(["", "1"])", "quent_haven_normal_island", 1.0f},
        {R"(["storm_loop"])", "storm_loop", 1.0f},
    };
    ASSERT_TRUE(LoadIsland());
    // Nothing in the fixture assigns Game::Sound; adding the component has to register it, and the
    // action would otherwise reach another manager or none.
    ASSERT_EQ(Game::Sound.Get(), Sound);
    const auto quest = std::make_shared<LocationQuest>();
    for (const Case& c : cases) {
        // Neither this loop nor the volume 0.5 may carry over from the previous case, or a kept
        // value could not be told from a set one.
        Sound->PlayMusic("something_else");
        Sound->SetMusicVolume(0.5f);
        const auto action = AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(std::string(R"({"type": "play_music", "params": )") + c.Params + "}")),
            quest.get());
        EXPECT_TRUE(action->Run().IsResolved()) << c.Params;
        EXPECT_EQ(Sound->CurrentMusic(), c.Music) << c.Params;
        EXPECT_EQ(Sound->LimitedMusicVolume(), c.Volume) << c.Params;
    }
}

} // namespace
