// The story island's quest that hands characters their scripts, played by an
// input script against the development server on the sample scenario
// "story-dog-follows": the player's character's walk to a clearing is waited
// for before the first phrase; the dog beyond the hedge, dimmed by the
// clouds, is sent to follow the character without waiting, comes fully into
// sight as it starts and stays in sight while it follows; the staged task
// ends once its last phrase is closed.

#include "integration/StoryIslandScriptFixture.h"

#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class StoryDogFollowsScriptTest : public StoryIslandScriptFixture {
protected:
    static constexpr int DOG = 22;
    static constexpr IsoCell CLEARING{1, 7};

    StoryDogFollowsScriptTest() : StoryIslandScriptFixture("story-dog-follows", "story-dog-follows") {}

    static MapObject& Dog() { return *Game::Map()->GetById(DOG); }
    static MapObjectUnderCloudComponent* DogClouds() { return Dog().GetMapComponent<MapObjectUnderCloudComponent>(); }
    static bool DogFollows()
    {
        const auto* character = Dog().GetMapComponent<MapObjectPersComponent>();
        const ScriptEmployerBase* employer = character != nullptr ? character->CurrentEmployer() : nullptr;
        return employer != nullptr && !employer->IsDisposed();
    }
    static bool Near(IsoCell a, IsoCell b, int cells) { return std::abs(a.x - b.x) <= cells && std::abs(a.y - b.y) <= cells; }
};

TEST_F(StoryDogFollowsScriptTest, TheCharactersWalkIsWaitedForAndTheDogComesOutOfTheCloudsToFollowIt)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Arrive(*host);

    ASSERT_TRUE(RunUntil([] { return PhraseText() == "Something is moving behind the hedge."; }));
    EXPECT_TRUE(Near(Game::Map()->Player->Position(), CLEARING, 1))
        << "the phrase waits for the character's walk to the clearing, not at " << Game::Map()->Player->Position().x << " "
        << Game::Map()->Player->Position().y;
    ASSERT_NE(DogClouds(), nullptr);
    EXPECT_LT(DogClouds()->LastAlpha(), 1.0f) << "the dog waits dimmed beyond the hedge";
    EXPECT_FALSE(DogFollows());

    ASSERT_TRUE(Play(*host, "wait 1\ntap-ui btnContinue\nwait 1\n"));
    EXPECT_EQ(PhraseText(), "A dog! It wants to come along with me.") << "the dog's endless script is not waited for";
    EXPECT_TRUE(DogFollows());
    EXPECT_EQ(DogClouds()->LastAlpha(), 1.0f) << "the follower comes fully into sight as it starts";
    EXPECT_FALSE(DogClouds()->ForceChangeAlphaOnPositionChange) << "and is not dimmed again wherever it follows";

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-dog-follows.png";
    ASSERT_TRUE(Play(*host, "tap-ui btnContinue\nwait 1.5\ntap-ui getRewards\nwait 3\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(WasSent("story_task_end")) << "the staged task ends once its last phrase is closed";
    EXPECT_TRUE(DogFollows()) << "the dog goes on following after the quest";
    EXPECT_TRUE(Near(Dog().Position(), Game::Map()->Player->Position(), 3))
        << "the dog stays by the character, at " << Dog().Position().x << " " << Dog().Position().y;
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
