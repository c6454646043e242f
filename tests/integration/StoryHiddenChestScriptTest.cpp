// The story island's quest that stages a scene around the bush hiding a chest,
// played by an input script against the development server on the sample
// scenario "story-hidden-chest": the chest is hidden and the stone fenced, the camera held
// and brought to the bush while three phrases are spoken (a skip passes over
// the rest), a hand points at the bush until the player clears it
// ("story_object_remove"), then the chest shows and the stone is free. The
// signpost's click script waits for the cleared bush and the shown chest:
// before, a tap starts nothing; after, the farmer walks to the signpost,
// speaks there and ends on the script's last cell.

#include "integration/StoryIslandScriptFixture.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/ScriptDepartament/ScriptEmployerBase.h"
#include "Static/Story/Actions/Base/AddTutorHandAction.h"
#include "Static/Story/Actions/Base/LockAllAction.h"
#include "Static/Story/Actions/Base/MonologueAction.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapLocationObject.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class StoryHiddenChestScriptTest : public StoryIslandScriptFixture {
protected:
    static constexpr int BUSH = 2;
    static constexpr int STONE = 3;
    static constexpr int CHEST = 4;
    static constexpr IsoCell SIGNPOST{6, 4};

    StoryHiddenChestScriptTest() : StoryIslandScriptFixture("story-hidden-chest", "story-hidden-chest") {}

    static bool Fenced(int id)
    {
        const MapObject* object = Game::Map()->GetById(id);
        const auto* locks = object != nullptr ? object->GetMapComponent<MapObjectLockKeysComponent>() : nullptr;
        return locks != nullptr && locks->HasKey(LockAllAction::LOCK_KEY);
    }
    static bool Shown(int id)
    {
        const MapObject* object = Game::Map()->GetById(id);
        const auto location = object != nullptr ? std::dynamic_pointer_cast<UserMapLocationObject>(object->UserMapObject) : nullptr;
        return location != nullptr && location->IsShowed.Value();
    }
    static bool CameraFree() { return Game::Map()->ViewPort->IsDragAvailable && Game::Map()->ViewPort->IsZoomAvailable; }
    static bool FarmerBusy()
    {
        const MapObject* farmer = Game::Map()->Player.Get();
        const auto* character = farmer != nullptr ? farmer->GetMapComponent<MapObjectPersComponent>() : nullptr;
        const ScriptEmployerBase* employer = character != nullptr ? character->CurrentEmployer() : nullptr;
        return employer != nullptr && !employer->IsDisposed();
    }
};

TEST_F(StoryHiddenChestScriptTest, TheSceneHoldsTheIslandUntilTheBushIsClearedThenFreesItAndShowsTheChest)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Arrive(*host);
    ASSERT_TRUE(Play(*host, "wait 3\n"));

    EXPECT_EQ(PhraseText(), "Something glints behind that bush. Let me clear it.");
    ASSERT_NE(Phrase(), nullptr);
    EXPECT_EQ(Phrase()->LeftPers.first, MonologueAction::Sex()) << "the player speaks from the left";
    EXPECT_FALSE(Shown(CHEST)) << "the chest waits hidden under the bush";
    EXPECT_TRUE(Fenced(STONE));
    EXPECT_FALSE(CameraFree()) << "the camera is held while the scene plays";
    EXPECT_TRUE(Play(*host, "check-window DialogueWindow\n")) << "the phrase reads whole with nobody on its right";

    ASSERT_TRUE(Play(*host, "tap-ui btnContinue\nwait 1\n"));
    EXPECT_EQ(PhraseText(), "Careful, that bush has thorns.");
    ASSERT_NE(Phrase(), nullptr);
    EXPECT_EQ(Phrase()->RightPers, (DialogueWindow::Pers{"pers_farmer", "Farmer Joe"}));
    EXPECT_EQ(Phrase()->LeftPers.first, MonologueAction::Sex()) << "the side not speaking keeps its portrait";

    ASSERT_TRUE(Play(*host, "tap-ui btnSkip\nwait 1\n"));
    EXPECT_EQ(Phrase(), nullptr) << "a skip passes over the conversation's last phrase";
    EXPECT_TRUE(CameraFree());
    EXPECT_TRUE(AddTutorHandAction::tutorHands().contains(BUSH)) << "a hand points at the bush";

    ASSERT_TRUE(Play(*host, "tap-cell 6 4\nwait 1.5\ntap-cell 8 8\nwait 1.5\n"));
    EXPECT_FALSE(FarmerBusy()) << "the signpost's script waits for the cleared bush";
    EXPECT_FALSE(WasSent("story_object_remove")) << "the fenced stone is not touched";

    ASSERT_TRUE(Play(*host, "tap-cell 4 6\nwait 1\ntap-cell 4 6\nwait 4\n"));
    EXPECT_TRUE(WasSent("story_object_remove")) << "the bush is cleared";
    EXPECT_FALSE(AddTutorHandAction::tutorHands().contains(BUSH)) << "the hand goes with the bush";
    EXPECT_TRUE(Shown(CHEST));
    EXPECT_FALSE(Fenced(STONE));
    EXPECT_EQ(PhraseText(), "A chest was under the bush all along!");

    ASSERT_TRUE(Play(*host, "tap-ui btnContinue\nwait 1.5\ntap-ui getRewards\nwait 2\n"));
    EXPECT_TRUE(WasSent("story_task_end")) << "the staged task ends once its last phrase is closed";

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-hidden-chest.png";
    ASSERT_TRUE(Play(*host, "tap-cell 6 4\nwait-text monologueWindow/Text The way to the big stone is clear now.\nscreenshot "
                                + shot.string() + "\n"));
    EXPECT_TRUE(FarmerBusy());
    const IsoCell spoken = Game::Map()->Player->Position();
    EXPECT_TRUE(std::abs(spoken.x - SIGNPOST.x) <= 1 && std::abs(spoken.y - SIGNPOST.y) <= 1)
        << "the farmer speaks beside the signpost he walked to, not at " << spoken.x << " " << spoken.y;
    ASSERT_TRUE(RunUntil([] { return !FarmerBusy(); })) << "the script ends";
    EXPECT_EQ(Game::Map()->Player->Position(), (IsoCell{5, 2})) << "the script's last step puts the farmer there";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
