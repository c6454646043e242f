// The repair tool, the task-help hand and the tutor character's panel, each
// from its own template as the host opens it.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/Floating/RepairPanel.h"
#include "UI/Floating/TaskHelpPanel.h"
#include "UI/Floating/TutorPersPanel.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Panels are opened through the manager's variable panel host, not built directly, so closing them
// also takes the host's path and reaches the closed event recorded here.
class SmallVariablePanelsTest : public test::FloatingPanelsFixture {
protected:
    SmallVariablePanelsTest()
    {
        _closed = Manager->SubscribeClosed([this](const IServerLogsClip* clip) {
            // A close can be reported without a clip; it is recorded as "none" so that it still
            // counts as an entry.
            Closed.push_back(clip != nullptr ? clip->ClassName() : "none");
        });
    }

    std::vector<std::string> Closed;

private:
    // Declared after Closed and so destroyed before it, the list its handler fills.
    engine::Disposable _closed;
};

TEST_F(SmallVariablePanelsTest, TheRepairToolClosesThroughTheHostOnADropAndOnATap)
{
    for (const bool tap : {true, false}) {
        auto* panel = Manager->VariablePanelInstance()->OpenPanel<RepairPanel>(PanelType::Repair, &Shown(1), true);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->Repair(), nullptr);
        Frame();
        // Cleared after opening, so only closes caused by the tap or the drop are compared below.
        Closed.clear();
        if (tap) {
            panel->Repair()->btn->OnClick().OnNext(engine::Unit{});
        } else {
            DragItem& tool = *panel->Repair()->drag;
            // Raises the drop event directly, with the tool as both arguments, so no pointer
            // movement is needed.
            tool.dragSuccessEvent.Invoke(tool, tool);
        }
        EXPECT_TRUE(panel->IsClosing()) << tap;
        EXPECT_EQ(Closed, (std::vector<std::string>{"RepairPanel"})) << "the behaviour log hears of the close";
        // Lets the closing panel finish before the next round opens the same type again.
        Frame();
    }
}

TEST_F(SmallVariablePanelsTest, TheRepairToolKeepsOneSuccessHandlerWhateverTheInits)
{
    auto* panel = Manager->VariablePanelInstance()->OpenPanel<RepairPanel>(PanelType::Repair, &Shown(1), false);
    // A second open of the same type on the same object. The handler count must stay at one, or a
    // single drop would be handled twice.
    Manager->VariablePanelInstance()->OpenPanel<RepairPanel>(PanelType::Repair, &Shown(1), false);
    EXPECT_EQ(panel->Repair()->SuccessEvent.Count(), 1u);
}

TEST_F(SmallVariablePanelsTest, TheHandTapsEverySevenTenthsOfASecondAndEachTapEndsWhereItStarted)
{
    auto* panel = Manager->VariablePanelInstance()->OpenPanel<TaskHelpPanel>(PanelType::TaskHelp, &Shown(1), true);
    ASSERT_NE(panel, nullptr);
    engine::Transform& hand = panel->TheHand->GetTransform();
    constexpr int Period = 35; // 0.7 s of 0.02 s frames
    std::vector<float> heights;
    float widest = 0.0f;
    // Five taps of 35 frames, 175 samples in all, each taken after its frame has run.
    for (int frame = 0; frame < 5 * Period; ++frame) {
        Frame();
        heights.push_back(hand.LocalPosition().y);
        widest = std::max(widest, hand.LocalScale().x);
    }
    const float top = *std::max_element(heights.begin(), heights.end());
    const float bottom = *std::min_element(heights.begin(), heights.end());
    // DISTANCE_Y is negative: the hand dips below its start and comes back, so the travel is its
    // negated value.
    EXPECT_NEAR(top - bottom, -TaskHelpPanel::DISTANCE_Y, 1e-3f);
    EXPECT_NEAR(widest, 1.2f, 0.01f);
    // Starts at the second tap and compares each frame with the same moment one tap earlier, such
    // as frame 35 with frame 0.
    for (std::size_t frame = Period; frame < heights.size(); ++frame) {
        EXPECT_NEAR(heights[frame], heights[frame - Period], 1e-3f) << frame;
    }
    // The last frames of the taps are 34, 69, 104, 139 and 174. Equality is exact here because
    // even a tiny leftover per tap would add up and make the hand drift.
    for (std::size_t end = Period - 1; end < heights.size(); end += Period) {
        EXPECT_EQ(heights[end], top) << "exactly back at the start after tap " << end / Period;
    }
    EXPECT_EQ(hand.LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    Manager->VariablePanelInstance()->CloseAll();
    Frames(3);
    EXPECT_FALSE(Manager->VariablePanelInstance()->HasOppenedPanels());
}

TEST_F(SmallVariablePanelsTest, TheTutorPanelAimsTheCameraBesideTheCharacterAtTheStandardZoom)
{
    MapObject& character = Shown(1);
    auto* panel = Manager->VariablePanelInstance()->OpenPanel<TutorPersPanel>(PanelType::TutorPers, &character, true);
    ASSERT_NE(panel, nullptr);
    panel->SetTitle("Hello");
    EXPECT_EQ(panel->Title(), "Hello");
    ASSERT_NE(panel->Button(), nullptr);
    // Half a second of frames for the camera to reach its aim.
    Frames(25);
    // Copied by value, because the camera is moved again below.
    const engine::Vector3 aimed = engine::Camera::Main()->GetTransform().Position();
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), 3.0f, 1e-4f);
    // Centres the camera on the character at the same zoom as a reference. If that gives x = 10,
    // the panel's aim must have been x = 12.
    View->MoveTo(&character, 0.0f, 3.0f, {}).Done();
    Frames(2);
    EXPECT_NEAR(aimed.x - engine::Camera::Main()->GetTransform().Position().x, 2.0f, 1e-3f);
}

} // namespace
