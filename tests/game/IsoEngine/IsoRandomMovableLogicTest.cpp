/*
 * Runs roaming and walking objects on the fake clock and checks which cell they end on. A wanderer
 * draws a constant in place of random numbers, so a test fixes the outcome of the stay roll and
 * then runs frames to see whether a step follows. The animal tests call the direction and
 * animation methods directly. A walk to a point reports through a promise, which is settled by
 * arrival as well as by Stop.
 */
#include "IsoEngine/IsoRandomMovableLogic.h"

#include "IsoEngine/BeeMoveLogic.h"
#include "IsoEngine/DogMoveLogic.h"
#include "IsoEngine/SquirrelMoveLogic.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

class IsoRandomMovableLogicTest : public IsoWorldFixture {
protected:
    // A wanderer whose every random draw is `roll`. Objects here have no art,
    // so the renderer never sees them: on screen is stood in for by
    // MoveWhenInvisible.
    IsoRandomMovableLogic& Wanderer(IsoCell at, float roll, bool onScreen = true)
    {
        auto& pet = Place({1, 1}, at);
        auto logic = std::make_unique<IsoRandomMovableLogic>(12.0f, false);
        logic->Random = [roll] { return roll; };
        logic->MoveWhenInvisible = onScreen;
        // Taken before the move, which leaves logic empty. The heap object itself stays where it
        // is, so the returned reference is good for as long as the pet keeps this logic.
        auto& kept = *logic;
        pet.SetMovableLogic(std::move(logic));
        return kept;
    }
    // The cast drops any part of a frame, so the time run can be slightly shorter than asked.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME)); }

    // Needs a rejected promise, since rethrowing a null exception pointer is undefined behaviour.
    static std::string ErrorText(const engine::Promise<void>& promise)
    {
        try {
            std::rethrow_exception(promise.Error());
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

TEST_F(IsoRandomMovableLogicTest, AWandererKeepsItsHeadingWhenItSteps)
{
    MakeWorld(Field(10, 10));
    auto& logic = Wanderer({2, 2}, 0.95f);
    // With the heading preset to (1, 0), the first target from (2, 2) must be (3, 2) and not just
    // any free neighbour.
    logic.PreviousMove = {1, 0};
    logic.SetIsRandomMoving(true);
    EXPECT_TRUE(logic.IsMoving);
    EXPECT_EQ(logic.MovingToPosition, (IsoCell{3, 2}));
    Seconds(1.5f);
    EXPECT_EQ(logic.GetIsoObject()->Position(), (IsoCell{3, 2}));
    EXPECT_EQ(logic.MovingToPosition, (IsoCell{4, 2})) << "the next step goes on the same way";

    logic.SetIsRandomMoving(false);
    EXPECT_FALSE(logic.IsMoving);
    Seconds(3.0f);
    EXPECT_EQ(logic.GetIsoObject()->Position(), (IsoCell{3, 2})) << "switching off stops the step";
}

TEST_F(IsoRandomMovableLogicTest, AWandererIdlesOnItsStayRollOffScreenAndWhenBoxedIn)
{
    MakeWorld(Field(10, 10));
    auto& resting = Wanderer({2, 2}, 0.85f);
    EXPECT_FALSE(resting.RandomMove()) << "the loop is off";
    resting.SetIsRandomMoving(true);
    EXPECT_FALSE(resting.IsMoving) << "0.85 lies below the stay chance of 0.9";

    auto& hidden = Wanderer({5, 5}, 0.95f, false);
    hidden.SetIsRandomMoving(true);
    Seconds(30.0f);
    EXPECT_EQ(hidden.GetIsoObject()->Position(), (IsoCell{5, 5})) << "off screen it never steps";

    auto& boxed = Wanderer({8, 8}, 0.95f);
    // These are the four straight neighbours of (8, 8). They stand before the loop is switched on,
    // so even the first attempt finds no way out.
    for (const IsoCell wall : {IsoCell{8, 7}, IsoCell{9, 8}, IsoCell{8, 9}, IsoCell{7, 8}}) {
        Place({1, 1}, wall);
    }
    boxed.SetIsRandomMoving(true);
    Seconds(30.0f);
    // Finding no free cell does not end the loop; the wanderer goes on trying.
    EXPECT_TRUE(boxed.IsRandomMoving());
    EXPECT_EQ(boxed.GetIsoObject()->Position(), (IsoCell{8, 8}));
}

TEST_F(IsoRandomMovableLogicTest, CollectorAnimalsMirrorByDirectionAndChooseTheirWalk)
{
    MakeWorld(Field(10, 10));
    auto& dog = Place({1, 1}, {2, 2});
    // A mirrored start shows that the sign is relative: 1 and 2 give the initial -1, 3 and 4 its
    // opposite.
    dog.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    dog.SetMovableLogic(std::make_unique<DogMoveLogic>());
    auto& logic = *dog.MovableLogic();
    EXPECT_FLOAT_EQ(logic.Speed, DogMoveLogic::SPEED);
    const auto facing = [&](int direction) {
        logic.UpdateContentByDirection(direction);
        return dog.GetTransform().LocalScale().x;
    };
    EXPECT_FLOAT_EQ(facing(1), -1.0f) << "directions 1 and 2 keep the initial sign";
    EXPECT_FLOAT_EQ(facing(2), -1.0f);
    EXPECT_FLOAT_EQ(facing(3), 1.0f);
    EXPECT_FLOAT_EQ(facing(4), 1.0f);

    EXPECT_STREQ(DogMoveLogic::WalkAnimation(1, false), "in_b");
    EXPECT_STREQ(DogMoveLogic::WalkAnimation(4, true), "out_b");
    EXPECT_STREQ(DogMoveLogic::WalkAnimation(3, true), "out_f");
    EXPECT_STREQ(DogMoveLogic::WalkAnimation(2, false), "in_f");

    const BeeMoveLogic bee(0.0f, false);
    EXPECT_GE(bee.Speed, 5.0f) << "a bee ignores the speed it is given";
    EXPECT_LT(bee.Speed, 15.0f);
}

TEST_F(IsoRandomMovableLogicTest, AWalkToAPointSettlesAlsoWhenItIsCancelled)
{
    MakeWorld(Field(10, 10));
    auto& squirrel = Place({1, 1}, {2, 2});
    squirrel.SetMovableLogic(std::make_unique<SquirrelMoveLogic>());
    // An unchecked downcast, valid because SquirrelMoveLogic derives from DogMoveLogic.
    auto& logic = static_cast<DogMoveLogic&>(*squirrel.MovableLogic());
    auto& bush = engine::GameObject::Create("bush");
    bush.GetTransform().SetPosition({4.0f, 2.0f, 0.0f});

    auto walk = logic.MoveToPointPromise({3, 2}, &bush);
    Seconds(2.0f);
    ASSERT_TRUE(walk.IsResolved());
    EXPECT_EQ(squirrel.Position(), (IsoCell{3, 2}));
    EXPECT_FLOAT_EQ(squirrel.WorldPosition().x, 4.0f) << "the node ends on the sub-point";

    auto cancelled = logic.MoveToPointPromise({4, 2});
    // No frame runs between the call and Stop, so the rejection has to happen inside Stop itself.
    logic.Stop();
    ASSERT_TRUE(cancelled.IsRejected());
    EXPECT_EQ(ErrorText(cancelled), "move_cancel");
}

} // namespace
