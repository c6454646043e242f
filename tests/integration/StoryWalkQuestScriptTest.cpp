// The story island's quest behind the hedge, played by input scripts against
// the development server: one task fences the stone off with no message of
// its own, one wants story energy the player holds, one a shovel in the
// player's stock, one a way to the old chest on the clouded far side. A tap on the stone tells the common fence
// message; the shovel's Go button points at the nearest object that yields
// one, whose shovel ends its task ("story_task_end" 11); clearing a piece of
// the hedge brings the chest out of the clouds and ends the last; the quest's
// post-actions wait for the chest to be in reach and take the fence down, and
// the reward window ends the quest.

#include "integration/FarmScriptRun.h"
#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Tutors/TutorHand.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StoryWalkQuestScriptTest : public GameStartFixture {
protected:
    // The sample island's crate (6, by the start) and bushes yield the shovel;
    // the locked chest (4) lies beyond the scenario's hedge.
    static constexpr int SHOVEL_TASK = 11;
    static constexpr int CHEST_TASK = 12;
    static constexpr int FENCE_TASK = 13;
    static constexpr int ENERGY_TASK = 14;
    static constexpr int LOCKED_CHEST = 4;
    static constexpr int CRATE = 6;
    static constexpr IsoCell STONE_CELL{7, 7};

    StoryWalkQuestScriptTest() : GameStartFixture("story-walk-quest", "story-hedge-quest") {}

    ::testing::AssertionResult Play(engine::EngineHost& host, const std::string& script)
    {
        return RunScript(host.PlayInputScript(engine::InputScript::Parse(script), _view));
    }

    // The task ids the client reported done, in order.
    std::vector<int> EndedTasks() const
    {
        std::vector<int> ended;
        for (const engine::json::Value& sent : FarmScriptRun::Sent(_server, "story_task_end")) {
            ended.push_back(sent.value("task_id", 0));
        }
        return ended;
    }

    static bool Fenced(IsoCell cell)
    {
        const MapBase* map = Game::Map();
        const auto* zones = map != nullptr ? map->GetMapComponent<MapLockZonesComponent>() : nullptr;
        return zones != nullptr && zones->IsPointLocked(cell);
    }

    GameInputScriptView _view;
};

TEST_F(StoryWalkQuestScriptTest, AShovelAndAWayThroughTheHedgeEndTheQuestTaskByTask)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(Play(*host, "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"));
    ASSERT_NE(dynamic_cast<MapIsland*>(Game::Map()), nullptr) << "the pin led to the island";
    EXPECT_EQ(EndedTasks(), (std::vector<int>{FENCE_TASK, ENERGY_TASK}))
        << "the fence is up and the energy held; no shovel held and the chest under the clouds";

    // A fence put up without a message of its own answers with the common one.
    ASSERT_TRUE(Play(*host, "tap-cell 8 8\nwait-text FloatingText/text You can't go there yet.\nwait 1\n"));
    EXPECT_TRUE(Fenced(STONE_CELL));

    ASSERT_TRUE(Play(*host, "tap-ui QuestsIcon/button\nwait-ui tasks/task0/view/buttonHelp\nwait 0.5\n"
                            "tap-ui tasks/task0/view/buttonHelp\nwait 1\n"));
    const MapObject* crate = Game::Map()->GetById(CRATE);
    ASSERT_NE(crate, nullptr);
    EXPECT_NE(crate->GetGameObject().GetComponentInChildren<TutorHand>(), nullptr)
        << "the shovel's Go button points at the crate by the start, the nearest object that yields one";
    EXPECT_EQ(EndedTasks(), (std::vector<int>{FENCE_TASK, ENERGY_TASK}));

    ASSERT_TRUE(Play(*host, "wait 4\ntap-cell 2 2\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return EndedTasks().size() == 3; })) << "the crate's shovel ends its task";
    EXPECT_EQ(EndedTasks(), (std::vector<int>{FENCE_TASK, ENERGY_TASK, SHOVEL_TASK}));

    ASSERT_TRUE(Play(*host, "tap-cell 7 4\nwait 1\ntap-cell 7 4\nwait 5\n"));
    const MapObject* chest = Game::Map()->GetById(LOCKED_CHEST);
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(MapObjectUnderCloudComponent::IsAvailableFor(*chest)) << "the gap in the hedge clears the clouds";
    ASSERT_TRUE(UntilAnswered([this] { return EndedTasks().size() == 4; })) << "with the chest in reach";
    EXPECT_EQ(EndedTasks(), (std::vector<int>{FENCE_TASK, ENERGY_TASK, SHOVEL_TASK, CHEST_TASK}));
    EXPECT_TRUE(RunUntil([] { return !Fenced(STONE_CELL); })) << "the quest's last post-action takes the fence down";

    ASSERT_TRUE(Play(*host, "wait-ui getRewards\ntap-ui getRewards\nwait 2\n"));
    EXPECT_TRUE(UntilAnswered([this] { return !FarmScriptRun::Sent(_server, "story_quest_end").empty(); }))
        << "the quest ends as its reward is taken";
}

} // namespace
