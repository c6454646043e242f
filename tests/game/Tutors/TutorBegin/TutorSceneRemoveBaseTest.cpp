// The rock of scene 17 with its real removal panel: a panel that closed
// itself for lack of the removal item and was opened again leaves one
// registration, so the removal completes the scene once; the energy removal
// cannot be used meanwhile.

#include "game/UI/Floating/SceneObjectPanelsFixture.h"

#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene17.h"
#include "UI/Floating/MapRemoveObjectPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "User/Story/UserStoryEnergy.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the removal panel on the rock twice, first without the axe and then with it, and hands
// both panels to the same scene. The fixture provides a farm with just the rock and a subscription
// that collects the names of logged acts. A doubled registration would show in two places: the
// driver would go two steps on from -10 instead of one, and the log would appear twice.
class RockSceneProbe : public TutorScene17 {
public:
    using TutorScene17::TutorScene17;
    using TutorScene17::OnOpenPanel;
};

class TutorSceneRemoveBaseTest : public test::SceneObjectPanelsFixture {
protected:
    static constexpr int AXE = 11;

    TutorSceneRemoveBaseTest()
    {
        // The rock's first level lists one of item 11, the axe, for its removal and 5 energy as
        // the other way.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "6": {"id": 6, "#id": "Energy"},
                "11": {"id": 11, "#id": "Axe"}}})"},
            {"entity.json", R"({"decor": {
                "500": {"id": 500, "#id": "rock", "lvls": {"1": {"it_rm": [{"id": 11, "cnt": 1}], "rm_energy": 5}}}}})"}});
        Game::User->StoryEnergy = std::make_shared<UserStoryEnergy>();
        // The first number is the object's map id. It has to agree with RockId, by which both Open
        // and the scene look for the rock.
        SetFarm(R"({"map":[[401860,500,30,60,0]]})");
        Frames(3);
        // Subscribed after the farm is loaded, so Acts holds just what is logged from then on.
        // Each operation is written out as JSON, and those with another action are passed over.
        _logs = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            const engine::json::Value command = operation->RequestObject()->Write();
            if (command.value("action", "") == "fllogs") {
                Acts.push_back(command.value("act", ""));
            }
        });
    }
    // The callback writes into Acts through this, so it is cut off before the members are
    // destroyed.
    ~TutorSceneRemoveBaseTest() override { _logs.Dispose(); }

    MapRemoveObjectPanel& Open() { return OpenFromTemplate<MapRemoveObjectPanel>(PanelType::Remove, Shown(TutorScene17::RockId)); }
    int Logged(const std::string& key) const { return static_cast<int>(std::count(Acts.begin(), Acts.end(), "t:" + key)); }

    TutorBegin Driver{-10};
    std::vector<std::string> Acts;

private:
    engine::Disposable _logs;
};

TEST_F(TutorSceneRemoveBaseTest, APanelThatClosedItselfAndOpenedAgainCompletesTheSceneOnce)
{
    auto scene = std::make_shared<RockSceneProbe>(Driver);
    scene->Prepare().Done();
    ASSERT_NE(scene->Removable(), nullptr);
    MapRemoveObjectPanel& lacking = Open();
    scene->OnOpenPanel(&lacking);
    // The energy item may be missing or hidden, in which case there is nothing to use; when it
    // shows, both its drag and its button have to be off.
    if (DragItemButton* energy = lacking.DragEnergy(); energy != nullptr && energy->GetGameObject().ActiveInHierarchy()) {
        EXPECT_FALSE(energy->drag->Enabled());
        EXPECT_FALSE(energy->btn->Interactable());
    }
    // Tapped without an axe in stock; the second that follows gives the panel time to close
    // itself.
    lacking.btn->OnClick().OnNext(engine::Unit{});
    Run(1.0f);
    ASSERT_NE(scene->Removable(), nullptr) << "without the item nothing is removed";
    EXPECT_EQ(Driver.PlayingStep(), -10);

    // One axe is exactly what the rock asks for.
    Give(AXE, 1);
    MapRemoveObjectPanel& again = Open();
    scene->OnOpenPanel(&again);
    DragItem& tool = *again.GetDragItem();
    // Raises the event of a successful drop directly, with the tool passed for both arguments,
    // instead of simulating the drag.
    tool.dragSuccessEvent.Invoke(tool, tool);
    // The removal takes its time, so the step is checked after 4 s; this also leaves room for a
    // second completion to show up.
    Run(4.0f);
    EXPECT_EQ(Driver.PlayingStep(), -9) << "one step, not two";
    EXPECT_EQ(Logged("29_rock_boom"), 1);
}

} // namespace
