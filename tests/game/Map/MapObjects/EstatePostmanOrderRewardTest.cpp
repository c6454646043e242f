// The estate postman's scenes: a sold slot's pigeon, straight on into the
// reward scene after the last slot, and taps released however a scene ends.
// The scenes' animations are held until the test completes them.

#include "game/Map/MapObjects/EstatePostmanSceneFixture.h"
#include "game/Map/Components/QueueAnimations.h"

#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/EstatePostmanOrderReward.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using States = MapObjectEstatePostman::States;

class EstatePostmanOrderRewardTest : public test::EstatePostmanSceneFixture {
protected:
    // Order `number` of three is on offer, with its two eggs held.
    void OrderOnOffer(int number)
    {
        Hold({{EGG, 10}});
        Offer(number, 3, 6000, TwoSlots());
        Create();
        Frames(3);
        Animations = &Character->GetGameObject().AddComponent<test::QueueAnimations>();
        Character->AnimationController = engine::Handle<AbstractAnimationController>(Animations);
    }
    // The order panel's sale of slot 0, as its success animation reports it.
    void SellSlot()
    {
        Postman().SellOrder(0, false);
        Character->OrderReward().OnOrderSuccessfullySell({{1, 30}});
        AfterTheCamera();
    }
    // The camera's flight to him comes first in both scenes.
    void AfterTheCamera()
    {
        Frame(0.8f);
        Frames(2);
    }
    bool Blocked() const { return Character->OrderReward().BlockClick; }
    bool CutScene() const
    {
        const auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
        return deferreds != nullptr && deferreds->IsCutScene();
    }
    std::string Playing() const { return Animations->Played.empty() ? "" : Animations->Played.back(); }

    test::QueueAnimations* Animations = nullptr;
};

TEST_F(EstatePostmanOrderRewardTest, ASlotThatLeavesTheOrderOpenReleasesTapsAfterTheDropAndRestartsTheQueue)
{
    OrderOnOffer(1);
    SellSlot();
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Playing(), "bird");
    EXPECT_TRUE(Character->IsRotated());

    Animations->Complete();
    Frames(2);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Held(COINS), 30) << "the slot's reward, given by the model at the sale";

    // The answer brings the next order of the series.
    Offer(2, 3, 6000, TwoSlots());
    Frame(0.5f);
    EXPECT_EQ(Bubble(), "-");
    Frame(0.6f);
    Frames(2);
    EXPECT_NE(Bubble(), "-") << "the wanted items a second after the drop";
}

TEST_F(EstatePostmanOrderRewardTest, TheLastSlotGoesStraightIntoTheRewardSceneWithoutReleasingTaps)
{
    OrderOnOffer(3);
    SellSlot();
    Animations->Complete();
    AfterTheCamera();
    EXPECT_TRUE(Blocked()) << "no release between the two scenes";
    EXPECT_TRUE(CutScene());
    EXPECT_EQ(Playing(), "walk_rp_drop");
    EXPECT_TRUE(Postman().Order->IsEnd);

    Character->OnClick();
    Frames(2);
    EXPECT_EQ(Manager->VariablePanelInstance()->CurrentPanel(), nullptr) << "taps do nothing during the scene";

    Animations->Complete();
    Frames(5);
    EXPECT_FALSE(CutScene());
    EXPECT_FALSE(Blocked());
}

// A scene that stopped at a failed step kept taps blocked for good, and the
// cut scene running.
TEST_F(EstatePostmanOrderRewardTest, AFailedStepReleasesTapsAndLeavesTheRewardForTheNextTap)
{
    OrderOnOffer(3);
    Offer(3, 3, 6000, TwoSlots(), R"(, "end": true)");
    Frames(2);
    ASSERT_EQ(Character->State(), States::TakeReward);

    Character->OnClick();
    AfterTheCamera();
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(CutScene());
    EXPECT_TRUE(Postman().Order->Dirty);
    Animations->Playing.Reject(std::make_exception_ptr(std::runtime_error("the animation went")));
    Frames(5);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(CutScene());
    EXPECT_TRUE(Postman().Order->IsEnd) << "no reward taken";
    EXPECT_FALSE(Postman().Order->Dirty) << "no command went out";
    EXPECT_EQ(Character->State(), States::TakeReward);
    EXPECT_EQ(Bubble(), "alarm");

    Animations->Played.clear();
    Character->OnClick();
    AfterTheCamera();
    EXPECT_EQ(Playing(), "walk_rp_drop") << "a tap tries again";
}

} // namespace
