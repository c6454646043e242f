// The story island whose quest fences the stone off until the bush is
// cleared, played by input scripts against the development server: a tap on
// the stone shows the fence's message and sends nothing; the task's Go
// button lays a trail along the island's road to the stone; clearing the
// bush ("story_object_remove") takes the fence away.

#include "integration/GameStartFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectLockedComponent.h"
#include "Map/Components/MapPathComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/MapLoaderView.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Plays one unbroken session: each script starts from the state the one before it left, and
// between scripts the test reads the live map through the Game globals. The order of steps
// therefore matters, since the fence has to be seen standing before the bush is cleared.
class StoryLockZoneScriptTest : public GameStartFixture {
protected:
    static constexpr int ISLAND = 101;
    static constexpr int STONE = 3;
    static constexpr IsoCell STONE_CENTRE{7, 7};

    StoryLockZoneScriptTest() : GameStartFixture("story-lock-zone", "story-lock-zone") {}

    static bool Fenced(int id)
    {
        // Needs a loaded map. A missing object or one without the lock component also counts as
        // not fenced, so the check made on arrival gives the later false its meaning.
        const MapObject* object = Game::Map()->GetById(id);
        const auto* locks = object != nullptr ? object->GetMapComponent<MapObjectLockKeysComponent>() : nullptr;
        return locks != nullptr && locks->HasKey(MapObjectLockedComponent::LOCK_KEY);
    }

    // The guide's shown pieces under the map's objects, by name: its marks or its arrow.
    static std::vector<engine::GameObject*> Shown(const std::string& name)
    {
        std::vector<engine::GameObject*> shown;
        engine::GameObject* objects = Game::Map()->ObjectsContainer.Get();
        // The conditional yields a vector by value, which the loop keeps alive; without a
        // container it is empty and nothing is found.
        for (engine::GameObject* child : objects != nullptr ? objects->Children() : std::vector<engine::GameObject*>{}) {
            // A piece that is hidden but still in the container does not count as shown.
            if (child->Name() == name && child->ActiveInHierarchy()) {
                shown.push_back(child);
            }
        }
        return shown;
    }

    ::testing::AssertionResult Play(engine::EngineHost& host, const std::string& script)
    {
        return RunScript(host.PlayInputScript(engine::InputScript::Parse(script), _view));
    }

    GameInputScriptView _view;
};

TEST_F(StoryLockZoneScriptTest, TheFencedStoneAnswersWithItsMessageShowsItsWayAndOpensWithTheBush)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    // Held in a local so that the scripts' pointer events reach the shared pointer state until the
    // test ends.
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    std::vector<std::string> sent;
    // Subscribed after Load(), so operations queued while loading are not recorded. The list is
    // declared first and so outlives the callback that refers to it.
    engine::Disposable queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [&sent](const std::shared_ptr<IOperation>& operation) {
            sent.push_back(operation->RequestObject()->Write().value("action", ""));
        });
    ASSERT_TRUE(Play(*host, "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"));
    // Waits on the state, as the travel has no fixed length; the map may be null meanwhile.
    ASSERT_TRUE(RunUntil([] {
        return Game::Map() != nullptr && Game::Map()->Id() == ISLAND && !MapLoaderView::IsVisible().Value();
    })) << "the island shows once the loading curtain opens";
    ASSERT_TRUE(Play(*host, "wait 1.5\n"));
    ASSERT_TRUE(Fenced(STONE)) << "the quest's first task fences the stone off";

    ASSERT_TRUE(Play(*host, "tap-cell 8 8\nwait-text FloatingText/text The stone is fenced off. Clear the bush first.\nwait 1\n"));
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "story_object_remove"), sent.end()) << "the fenced stone is not touched";

    // The trail is inspected about 2 s after the tap and expected gone 4 s later, so its lifetime
    // has to end between roughly 2 and 6 s.
    ASSERT_TRUE(Play(*host, "tap-ui QuestsIcon/button\nwait-ui tasks/task2/view/buttonHelp\nwait 0.5\n"
                            "tap-ui tasks/task2/view/buttonHelp\nwait 2\n"));
    const std::vector<engine::GameObject*> marks = Shown("guide_mark");
    const std::vector<engine::GameObject*> arrow = Shown("guide_arrow");
    EXPECT_GE(marks.size(), 2U) << "a trail along the road, a mark every few cells";
    // Stops the test here, because front() below needs an element.
    ASSERT_EQ(arrow.size(), 1U);
    EXPECT_EQ(Game::Map()->TileMatrix->WorldToCell(arrow.front()->GetTransform().Position()), STONE_CENTRE);
    ASSERT_TRUE(Play(*host, "wait 4\n"));
    // Searches the map anew, since the pointers gathered earlier may no longer be valid once the
    // trail is removed.
    EXPECT_TRUE(Shown("guide_mark").empty() && Shown("guide_arrow").empty()) << "the trail is taken away after its time";
    EXPECT_FALSE(Game::Locker->IsLockedByKey(MapPathComponent::LOCK_KEY));

    ASSERT_TRUE(Play(*host, "tap-cell 4 6\nwait 1\ntap-cell 4 6\nwait 4\n"));
    // The list held no removal before, so one found now comes from the steps since the stone was
    // tapped.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "story_object_remove"), sent.end()) << "the bush is cleared";
    EXPECT_FALSE(Fenced(STONE)) << "clearing the bush takes the fence away";
}

} // namespace
