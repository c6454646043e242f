// The bubble over the estate postman: the rhythm of the items his order
// lacks, the complete icon once all are held, a tap on the bubble, and a
// bubble that never comes not holding back the ones after it.

#include "game/Map/MapObjects/EstatePostmanSceneFixture.h"

#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/EstatePostmanAlarmPanelOrderItemsQueue.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Refuses the next `Failures` character bubbles, as a template that cannot load would.
class RefusingPanels : public MapObjectPanels {
public:
    using MapObjectPanels::MapObjectPanels;

    int Failures = 0;

    engine::Promise<Panel> SpawnPersPanel(MapObject& owner) override
    {
        if (Failures > 0) {
            --Failures;
            return engine::Promise<Panel>::Rejected(std::make_exception_ptr(std::runtime_error("no bubble")));
        }
        return MapObjectPanels::SpawnPersPanel(owner);
    }
};

class EstatePostmanAlarmPanelTest : public test::EstatePostmanSceneFixture {
protected:
    // Slot 0 asks for the 2 eggs held, slot 1 for 3 milk and slot 2 for 1000 coins, neither held.
    static std::string ThreeSlots()
    {
        return R"([{"in_items": [{"id": 4, "cnt": 2}], "out_items": [{"id": 1, "cnt": 30}]},
            {"in_items": [{"id": 10, "cnt": 3}], "out_items": [{"id": 1, "cnt": 40}]},
            {"in_items": [{"id": 1, "cnt": 1000}], "out_items": [{"id": 3, "cnt": 5}]}])";
    }
    // Steps `seconds` in half seconds, noting each bubble shown and for how long.
    void Run(float seconds)
    {
        for (float passed = 0; passed < seconds; passed += 0.5f) {
            Frame(0.5f);
            const std::string now = Bubble();
            if (Timeline.empty() || Timeline.back().first != now) {
                Timeline.emplace_back(now, 0.0f);
            }
            Timeline.back().second += 0.5f;
        }
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const auto& [bubble, seconds] : Timeline) {
            shown.push_back(bubble);
        }
        return shown;
    }

    std::vector<std::pair<std::string, float>> Timeline;
};

TEST_F(EstatePostmanAlarmPanelTest, TheMissingItemsShowInTurnFourSecondsEachWithOneSecondGaps)
{
    Hold({{EGG, 2}});
    Offer(1, 3, 6000, ThreeSlots());
    Create();
    Run(15.5f);
    ASSERT_EQ(Shown(), (std::vector<std::string>{"-", "item 10", "-", "item 1", "-", "item 10", "-"}))
        << "round and round, past the eggs held";
    EXPECT_NEAR(Timeline[0].second, 1.0f, 0.5f) << "the queue starts a second after he becomes available";
    for (const std::size_t shown : {1u, 3u}) {
        EXPECT_NEAR(Timeline[shown].second, EstatePostmanAlarmPanelOrderItemsQueue::SHOW_TIME, 0.5f);
        EXPECT_NEAR(Timeline[shown + 1].second, EstatePostmanAlarmPanelOrderItemsQueue::TIME_WAIT_BEFORE_SHOW_NEXT, 0.5f);
    }
}

TEST_F(EstatePostmanAlarmPanelTest, WithEveryItemHeldTheCompleteIconShowsUntilOneIsShortAgain)
{
    Hold({{EGG, 2}, {MILK, 3}, {COINS, 1000}});
    Offer(1, 3, 6000, ThreeSlots());
    Create();
    Run(5.5f);
    Hold({{EGG, 2}, {MILK, 1}, {COINS, 1000}});
    Run(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "complete", "-", "item 10", "-"}));

    // An order without slots asks for nothing.
    Character->AlarmPanelItemsQueue().ShowOrderItemsQueue({});
    Frames(2);
    EXPECT_EQ(Bubble(), "complete");
}

TEST_F(EstatePostmanAlarmPanelTest, ATapOnTheBubbleIsATapOnHimOutsideTheEditor)
{
    Offer(1, 3, 6000, TwoSlots());
    Create();
    Run(2);
    engine::GameObject* bubble = Character->AlarmPanel().Panel().Get();
    ASSERT_NE(bubble, nullptr);
    auto* button = bubble->Find("btn")->GetComponent<BasicButton>();
    ASSERT_NE(button, nullptr);
    EditorController& editor = *Game::Map()->Editor;

    editor.SetState(EditorController::State::MOVE_OBJECT);
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Manager->VariablePanelInstance()->CurrentPanel(), nullptr) << "nothing in the editor";

    editor.SetState(EditorController::State::NONE);
    button->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_NE(dynamic_cast<EstatePostmanOrderPanel*>(Manager->VariablePanelInstance()->CurrentPanel()), nullptr);
}

// Requests were chained on success: one bubble that never came kept every later one away.
TEST_F(EstatePostmanAlarmPanelTest, ABubbleThatNeverComesDoesNotHoldBackTheNext)
{
    auto panels = std::make_unique<RefusingPanels>(engine::Handle<FloatingPanelsManager>(Manager));
    panels->Failures = 1;
    MapObjectPanels::SetInstance(std::move(panels));
    Create();
    Character->AlarmPanel().ShowItemPanel(Game::Static->Items->Get(MILK));
    Character->AlarmPanel().ShowAlarm();
    Frames(5);
    EXPECT_EQ(Bubble(), "alarm");
    Character->AlarmPanel().ShowItemPanel(Game::Static->Items->Get(MILK));
    Frames(5);
    EXPECT_EQ(Bubble(), "item 10") << "the later bubble replaces the one shown";
}

} // namespace
