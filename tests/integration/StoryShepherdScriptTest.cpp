// The story island's shepherd and her scripts, played by an input script
// against the development server on the sample scenario "story-shepherd": her
// idle walk waits out the opening phrase and then starts on its own; the
// planks on the farmer's way start their own script when he sets off across
// them, which stops him on them in place of his walk, and a walk off them
// starts it no more; clearing the bush brings the quest's script
// to the shepherd, which stops her idle walk, sends her to the farmer to thank
// him, and hands her back to the same idle walk once it ends.

#include "integration/StoryIslandScriptFixture.h"

#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerAutoRun.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerInteraction.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class StoryShepherdScriptTest : public StoryIslandScriptFixture {
protected:
    static constexpr int SHEPHERD = 8;
    static constexpr IsoCell SHEPHERD_HOME{12, 8};
    static constexpr IsoCell PLANKS{0, 5};
    static constexpr IsoCell BEYOND_PLANKS{0, 8};

    StoryShepherdScriptTest() : StoryIslandScriptFixture("story-shepherd", "story-shepherd") {}

    static MapObjectPersComponent* Character(const MapObject* object)
    {
        return object != nullptr ? object->GetMapComponent<MapObjectPersComponent>() : nullptr;
    }
    static const MapObject* Shepherd() { return Game::Map()->GetById(SHEPHERD); }
    static const MapObject* Farmer() { return Game::Map()->Player.Get(); }
    // The script the character runs now, none when it runs none.
    static const ScriptEmployerBase* Running(const MapObject* object)
    {
        const MapObjectPersComponent* character = Character(object);
        const ScriptEmployerBase* employer = character != nullptr ? character->CurrentEmployer() : nullptr;
        return employer != nullptr && !employer->IsDisposed() ? employer : nullptr;
    }
    template <typename Kind>
    static bool Runs(const MapObject* object)
    {
        return dynamic_cast<const Kind*>(Running(object)) != nullptr;
    }
    static bool Near(IsoCell a, IsoCell b, int cells) { return std::abs(a.x - b.x) <= cells && std::abs(a.y - b.y) <= cells; }
};

TEST_F(StoryShepherdScriptTest, TheShepherdWalksOnHerOwnStopsForTheQuestsScriptAndWalksOnAfterIt)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Arrive(*host);
    ASSERT_TRUE(Play(*host, "wait 3\n"));

    ASSERT_EQ(PhraseText(), "The shepherd cannot get past that bush. Let me clear it.");
    EXPECT_TRUE(Running(Shepherd()) == nullptr || Running(Shepherd())->LastStatus == ScriptEmployerBase::STOP)
        << "her idle walk waits while the phrase holds the scene: " << (Running(Shepherd()) ? Running(Shepherd())->LastStatus : -1);
    const IsoCell held = Shepherd()->Position();
    ASSERT_TRUE(Play(*host, "wait 2\n"));
    EXPECT_EQ(Shepherd()->Position(), held) << "she stands still meanwhile";

    ASSERT_TRUE(Play(*host, "tap-ui btnContinue\n"));
    ASSERT_TRUE(RunUntil([] { return Runs<ScriptEmployerAutoRun>(Shepherd()); })) << "her idle walk starts after the scene";
    const ScriptEmployerBase* idle = Running(Shepherd());
    ASSERT_TRUE(RunUntil([] { return Shepherd()->Position() != SHEPHERD_HOME; })) << "and moves her";

    ASSERT_TRUE(Play(*host, "tap-cell 0 8\nwait-text monologueWindow/Text These old planks creak.\n"));
    EXPECT_TRUE(Runs<ScriptEmployerInteraction>(Farmer())) << "the planks' script drives the farmer";
    ASSERT_TRUE(RunUntil([] { return Running(Farmer()) == nullptr; }));
    EXPECT_EQ(Farmer()->Position(), PLANKS) << "the planks' script stops him on them, in place of the tapped walk";
    ASSERT_TRUE(Play(*host, "tap-cell 0 8\n"));
    ASSERT_TRUE(RunUntil([] { return Farmer()->Position() == BEYOND_PLANKS; })) << "a tap walks him off them";
    EXPECT_EQ(Running(Farmer()), nullptr) << "without their script";

    ASSERT_TRUE(Play(*host, "tap-cell 4 6\nwait 1\ntap-cell 4 6\n"
                            "wait-text monologueWindow/Text Thank you! My sheep can get to the meadow now.\n"));
    EXPECT_TRUE(WasSent("story_object_remove")) << "the bush is cleared";
    EXPECT_TRUE(Runs<ScriptEmployerInteraction>(Shepherd())) << "the quest's script takes over from her idle walk";
    EXPECT_TRUE(Near(Shepherd()->Position(), Farmer()->Position(), 2))
        << "she thanks the farmer beside him, not at " << Shepherd()->Position().x << " " << Shepherd()->Position().y;

    ASSERT_TRUE(RunUntil([idle] { return Running(Shepherd()) == idle; })) << "the interrupted idle walk resumes";
    EXPECT_TRUE(WasSent("story_task_end"));

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-shepherd.png";
    ASSERT_TRUE(Play(*host, "wait 1.5\ntap-ui getRewards\nwait 2\nscreenshot " + shot.string() + "\n"));
    EXPECT_TRUE(WasSent("story_quest_end"));
    EXPECT_TRUE(Runs<ScriptEmployerAutoRun>(Shepherd())) << "the reward leaves her walking";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
