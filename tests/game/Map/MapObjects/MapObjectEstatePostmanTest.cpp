// The estate postman's state from his record on the fake clock, his rest
// (the sleeping sign, the panel closed back to rest, the wake-up at the next
// postman time) and his walk between his two cells.

#include "game/Map/MapObjects/EstatePostmanSceneFixture.h"

#include "Map/MapObjects/EstatePostmanMovableLogic.h"
#include "Map/MapObjects/EstatePostmanZzzPanel.h"
#include "UI/Floating/Estate/EstatePostmanCooldownPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using States = MapObjectEstatePostman::States;

// Drives the estate postman by rewriting his record and moving the fake clock. Record and Offer
// put a new record in place, the character takes his state from it over the next frames, and that
// state decides whether he walks, sleeps under his sign or shows a panel. The tests therefore
// write first, step frames and only then look. Times in a record are counted from the fixed NOW
// and not from the clock's present reading, which matters once a test has waited.
class MapObjectEstatePostmanTest : public test::EstatePostmanSceneFixture {
protected:
    // Resting for `left` seconds; no order deadline unless `deadline`.
    static void Resting(int left, bool deadline = false)
    {
        // For 300 the rest ends at NOW + 300 and the deadline, if asked for, lies at NOW + 900, so
        // it always comes 600 seconds after the rest. Without the flag the key is left out
        // altogether.
        std::string keys = R"("tm": )" + std::to_string(NOW + left) + R"(, "need_orders": 3, "number": 2)";
        if (deadline) {
            keys += R"(, "order_etm": )" + std::to_string(NOW + left + 600);
        }
        Record(keys);
    }
    UiPanelBase* Current() const
    {
        UiPanelBase* panel = Manager->VariablePanelInstance()->CurrentPanel();
        // A panel on its way out counts as none, so a test does not take it for an open one.
        return panel != nullptr && !panel->IsClosing() ? panel : nullptr;
    }
    bool Sleeping() const { return Character->ZzzPanel().Icon().IsAlive(); }
};

TEST_F(MapObjectEstatePostmanTest, HisStateFollowsTheRecordTheClockAndHisPanels)
{
    struct Case {
        const char* Name;
        std::function<void()> Set;
        States Expected;
    };
    // The end flag counts only once the postman time is reached: with "tm" 60 seconds ahead he
    // still cools down.
    const std::vector<Case> cases = {
        {"an order waits", [] { Offer(1, 3, 600, TwoSlots()); }, States::Available},
        {"a failed order still waits to be given up", [] { Offer(1, 3, 0, TwoSlots()); }, States::Available},
        {"the time reached with the end flag", [] { Offer(3, 3, 600, TwoSlots(), R"(, "end": true)"); }, States::TakeReward},
        {"before the postman time, even with the end flag", [] { Record(R"("tm": )" + std::to_string(NOW + 60) + R"(, "end": true)"); },
            States::CoolDown},
        {"a command waits for its answer",
            [] {
                Offer(1, 3, 600, TwoSlots());
                Postman().SellOrder(0, true);
            },
            States::Working},
    };
    // One character goes through all the cases, so each state is reached by a change from the one
    // before and not by a fresh start.
    Create();
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        item.Set();
        Frames(2);
        EXPECT_EQ(Character->State(), item.Expected);
    }
    Offer(1, 3, 600, TwoSlots());
    Character->OnClick();
    Frames(2);
    EXPECT_EQ(Character->State(), States::Working) << "an open panel";
}

TEST_F(MapObjectEstatePostmanTest, TheRestPanelClosedSendsHimBackToSleep)
{
    Resting(300);
    Create();
    Frames(3);
    ASSERT_EQ(Character->State(), States::CoolDown);
    EXPECT_TRUE(Sleeping());

    Character->OnClick();
    Frames(2);
    // The cast of a null pointer is null too, so this one check covers both no panel and a wrong
    // one.
    ASSERT_NE(dynamic_cast<EstatePostmanCooldownPanel*>(Current()), nullptr);
    EXPECT_EQ(Character->State(), States::Working);
    EXPECT_FALSE(Sleeping());

    Manager->VariablePanelInstance()->CloseAll();
    Frames(3);
    EXPECT_EQ(Character->State(), States::CoolDown);
    EXPECT_TRUE(Sleeping());
}

// His rest used to be timed by the order's deadline: without one (-1) the
// timer fired at once and he slept until some other update.
TEST_F(MapObjectEstatePostmanTest, HeWakesAtTheNextPostmanTimeOnceWhateverTheDeadline)
{
    for (const bool deadline : {false, true}) {
        SCOPED_TRACE(deadline ? "with a deadline" : "without a deadline");
        // Made anew for each pass, so the count below holds only the wake-ups of this pass.
        const LogRecord log;
        Resting(5, deadline);
        Create();
        Wait(3);
        // A longer rest while resting keeps the state, so no second timer starts.
        Resting(3 + 4, deadline);
        Wait(3);
        EXPECT_EQ(Character->State(), States::CoolDown) << "the first rest's end";
        Wait(2);
        EXPECT_EQ(Character->State(), States::Available);
        const std::vector<std::string> lines = log.Texts(engine::LogLevel::Debug);
        // Exactly one line shows that the longer rest did not add a second timer that would wake
        // him again.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "UPDATE POSTMAN BY STATE: Available"), 1);
        Character->RemoveFromParent();
        Frames(2);
        // The second pass counts from NOW again, so the clock goes back, and GameTime is marked
        // dirty after that, not before.
        Clock() = NOW;
        GameTime::SetDirty();
    }
}

TEST_F(MapObjectEstatePostmanTest, HisLegsAlternateBetweenHisCellsFromWhereHeStands)
{
    Offer(1, 3, 6000, TwoSlots());
    Create();
    // A fixed value takes chance out of the walk, so the order of the cells can be checked.
    Character->PostmanMovableLogic()->Random = [] { return 0.0f; };
    // He starts on neither of his two cells, so the first leg has to begin from where he happens
    // to stand.
    Character->SetPosition({20, 65}, true, true);
    Character->PostmanMovableLogic()->GoToPoint();
    std::vector<IsoCell> reached;
    for (int second = 0; second < 60 && reached.size() < 3; ++second) {
        Wait(1);
        const IsoCell at = Character->Position();
        // Read once a second; a cell is noted only when it differs from the last one, so a stop of
        // several seconds counts as one arrival.
        if ((at == IsoCell{27, 65} || at == IsoCell{24, 65}) && (reached.empty() || reached.back() != at)) {
            reached.push_back(at);
        }
    }
    EXPECT_EQ(reached, (std::vector<IsoCell>{{27, 65}, {24, 65}, {27, 65}}));

    // The walk took at most 60 seconds and 15 more follow, so the clock stays well before NOW +
    // 300 and the rest cannot end during the check.
    Resting(300);
    const IsoCell resting = Character->Position();
    Wait(15);
    EXPECT_EQ(Character->Position(), resting) << "a resting postman does not walk";
}

TEST_F(MapObjectEstatePostmanTest, TheSleepingSignSitsOnTheSideHeFaces)
{
    Create();
    for (const bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated" : "not rotated");
        // An order wakes him first, so that the second pass starts a new rest and with it a new
        // sign. The side is set in between, before that rest begins.
        Offer(1, 3, 600, TwoSlots());
        Frames(2);
        Character->SetIsRotated(rotated);
        Resting(300);
        Frames(3);
        engine::GameObject* sign = Character->ZzzPanel().Icon().Get();
        ASSERT_NE(sign, nullptr);
        const engine::Vector2 at = engine::RectTransform::Ensure(*sign).AnchoredPosition();
        // Turning him mirrors only the horizontal place; the height stays the same.
        EXPECT_FLOAT_EQ(at.x, rotated ? -EstatePostmanZzzPanel::PLACE_X : EstatePostmanZzzPanel::PLACE_X);
        EXPECT_FLOAT_EQ(at.y, EstatePostmanZzzPanel::PLACE_Y);
    }
}

} // namespace
