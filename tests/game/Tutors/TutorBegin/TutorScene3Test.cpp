// Scene 3 over two fields of ripe wheat: a panel closed unharvested brings the
// hand back after a second outside it, each harvest logs once, and the scene
// completes only when the tool that harvested the last field is let go.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene3.h"
#include "Tutors/TutorFinger.h"
#include "Tutors/TutorHand.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Floating/PlantingPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

// Plays the wheat harvest by calling the scene's panel handlers directly and harvesting through
// the field models, with no touches simulated. The fixture leaves two sown and ripened fields, a
// scene that is built but not prepared, and a driver at step -10. A test must call Prepare and
// then ProcessTutor before it hands panels to the scene. Results are read from the hand's parent,
// the logs queued for the server and the driver's step, which goes to -9 on completion.
class HarvestSceneProbe : public TutorScene3 {
public:
    using TutorScene3::TutorScene3;
    using TutorScene3::OnClosePanel;
    using TutorScene3::OnOpenPanel;
    using TutorScene3::ProcessTutor;
};

class TutorScene3Test : public test::ProductionSceneFixture {
protected:
    static constexpr int SECOND_FIELD_ID = 7;

    TutorScene3Test()
    {
        // The farm of the base fixture is cleared first, so the scene finds just the two fields
        // set up here.
        Farm().RemoveMapObjects();
        SetFarm(R"({"map":[[5,300,20,66,0],[7,300,23,66,0]],"objects":{"5":{"c":1},"7":{"c":1}}})");
        Frames(3);
        GiveWheat(2);
        for (const int id : {FIELD_ID, SECOND_FIELD_ID}) {
            EXPECT_TRUE(FieldModel(id).RunContract(Wheat(), nullptr));
        }
        // Time moves on past the sowing so that the wheat is ripe; Harvest asserts that the
        // collection succeeds.
        Later(301);
        // Dropping what the setup queued makes Logged count from the start of the test.
        Queued.clear();
    }

    static UserMapObjectProduction& FieldModel(int id) { return dynamic_cast<UserMapObjectProduction&>(*Farm()[id]); }
    static void Harvest(int id) { ASSERT_TRUE(FieldModel(id).CollectContract(nullptr)); }

    PlantingPanel& OpenPlanting(int id)
    {
        std::optional<engine::Template> layout = PanelTemplates::Load(PanelTemplates::PathOf(PanelType::Planting));
        EXPECT_TRUE(layout.has_value());
        auto* panel = layout->Instantiate().GetComponent<PlantingPanel>();
        EXPECT_NE(panel, nullptr);
        panel->Init(&Shown(id));
        Frames(2);
        return *panel;
    }

    // Rounded rather than cut off: a quotient that floating point leaves slightly under a whole
    // number would otherwise lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    // The id of the field the scene's hand points at; 0 without a hand.
    int HandField() const
    {
        TutorHand* hand = Scene->Hand();
        if (hand == nullptr) {
            return 0;
        }
        for (const int id : {FIELD_ID, SECOND_FIELD_ID}) {
            if (hand->GetTransform().Parent() == &Shown(id).GetTransform()) {
                return id;
            }
        }
        // A hand that hangs on something other than the two fields gives -1, so it is not mistaken
        // for a missing hand.
        return -1;
    }

    int Logged(const std::string& key) const
    {
        // The prefix is added here, so callers pass the bare key: "6_wheat_harvest" matches the
        // act "t:6_wheat_harvest".
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(), [&key](const engine::json::Value& command) {
            return command.value("action", "") == "fllogs" && command.value("act", "") == "t:" + key;
        }));
    }

    TutorBegin Driver{-10};
    // Declared after Driver because members are initialised in that order and the scene is
    // constructed with the driver. Both exist before the constructor body sets up the farm, so
    // preparing the scene is left to the tests.
    std::shared_ptr<HarvestSceneProbe> Scene = std::make_shared<HarvestSceneProbe>(Driver);
};

TEST_F(TutorScene3Test, TheHandComesBackAfterASecondIdleAndTheLastHarvestCompletesOnTheToolsRelease)
{
    Scene->Prepare().Done();
    Scene->ProcessTutor();
    EXPECT_EQ(HandField(), SECOND_FIELD_ID) << "the last field with wheat first";

    PlantingPanel& unharvested = OpenPlanting(SECOND_FIELD_ID);
    Scene->OnOpenPanel(&unharvested);
    EXPECT_EQ(HandField(), 0);
    // Twice the idle second passes with the panel open, so a timer that kept running would have
    // brought the hand back by now.
    Seconds(2.0f);
    EXPECT_EQ(HandField(), 0) << "the idle time does not run while a panel is open";
    Scene->OnClosePanel(&unharvested);
    Seconds(0.8f);
    EXPECT_EQ(HandField(), 0);
    // 0.8 s and 0.4 s put the two checks on either side of the one second counted from the
    // closing.
    Seconds(0.4f);
    EXPECT_EQ(HandField(), SECOND_FIELD_ID) << "a second after the panel closed";

    Harvest(SECOND_FIELD_ID);
    Frames(2);
    EXPECT_EQ(Logged("6_wheat_harvest"), 1);
    EXPECT_EQ(HandField(), 0) << "a harvest takes the hand away";
    Seconds(1.2f);
    EXPECT_EQ(HandField(), FIELD_ID) << "then it points at the field still to do";

    PlantingPanel& last = OpenPlanting(FIELD_ID);
    Scene->OnOpenPanel(&last);
    DragItem* tool = last.DragItem() != nullptr ? last.DragItem()->drag.Get() : nullptr;
    ASSERT_NE(tool, nullptr);
    // The tool has to be marked as dragged before the harvest; otherwise nothing would be held
    // when the last field is done, and the completion would have no release to wait for.
    tool->IsDragging().SetValue(true);
    Harvest(FIELD_ID);
    Frames(3);
    EXPECT_EQ(Logged("6_wheat_harvest"), 2);
    // Finished is already true here while the driver has not moved: the scene knows that its work
    // is done before it hands over to the next step.
    EXPECT_TRUE(Scene->Finished());
    EXPECT_EQ(Driver.PlayingStep(), -10) << "the tool is still held";
    tool->IsDragging().SetValue(false);
    Frames(2);
    EXPECT_EQ(Driver.PlayingStep(), -9);
    // Two panels were handed to the scene, one for each field, and each gave one click log.
    EXPECT_EQ(Logged("5_wheat_click"), 2);
}

// The finger in the field's panel shows the harvest: the sickle carried from
// the panel down onto the field below it.
TEST_F(TutorScene3Test, TheFingerCarriesTheSickleFromThePanelOntoTheField)
{
    Scene->Prepare().Done();
    Scene->ProcessTutor();
    PlantingPanel& panel = OpenPlanting(FIELD_ID);
    Scene->OnOpenPanel(&panel);
    Frames(2);
    const TutorFinger* finger = Scene->Finger();
    ASSERT_NE(finger, nullptr);
    // The panel's own position serves as its foot. Larger y is higher up, so the finger has to
    // start above this value and end below it.
    const float foot = panel.GetTransform().Position().y;
    EXPECT_GT(finger->DefaultPosition().y, foot) << "from the sickle on the panel";
    EXPECT_LT(finger->Destination().y, foot) << "onto the field below the panel's foot";
}

} // namespace
