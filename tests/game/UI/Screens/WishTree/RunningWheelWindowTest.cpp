// The running wheel window: only the gifts the player's level allows, read
// again at every fill; the wheel's clips when a start and a stop meet in one
// change; a drop over the whole chosen area; the animal of the chosen gift,
// never one of an older request; and the restart time on its own line.

#include "game/UI/Screens/WishTree/WishDecorWindowFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "UI/Screens/WishTree/RunningWheelWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the running wheel window on decors built from server records and follows a gift from the
// board to the chosen slot, the wheel's clip, the animal and the command sent to the server. The
// constructor swaps in small skeletons with known clip lengths, which lets the tests stop in the
// middle of a change. A tap or a drop alters the window at once, but the select command goes out
// later, so the tests wait for it with RunUntil. Animals load over several frames, and a load that
// was overtaken by a newer request must leave nothing behind.
constexpr float WHEEL_GIFT_WIDTH = 110; // the gift template's width
// Must equal the duration of "st_0-1" in the wheel's skeleton below; the waits in the middle of a
// change are worked out from it.
constexpr float WHEEL_CHANGE_TIME = 0.5f;
// Fifty coins, gold from level 5, and duck food, which the duck pen takes.
constexpr const char* WHEEL_BOXES = R"({"1":{"it":{"id":1,"cnt":50}},"2":{"it":{"id":61,"cnt":1}},"3":{"it":{"id":60,"cnt":4}}})";

// `animations` is spliced between the brackets of the list, so it is one or more JSON objects
// parted by commas, without brackets of its own.
std::shared_ptr<const engine::SkeletonData> WheelTestSkeleton(const std::string& name, const std::string& animations)
{
    return engine::SkeletonData::Parse(R"({"bones": [{"name": "root"}], "animations": [)" + animations + "]}", name);
}

// Adds the wheel's skeleton and the animals' assets to the shared decor fixture. The base is
// constructed first, so the player, the tables and the scripted server are there by the time the
// window's template is replaced.
class RunningWheelWindowTest : public test::WishDecorWindowFixture<RunningWheelWindow> {
protected:
    RunningWheelWindowTest()
    {
        // Animal loads settle through the game's main-thread queue.
        Game::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        const auto wheel = WheelTestSkeleton("wheel",
            R"({"name": "st_0", "duration": 1}, {"name": "st_1", "duration": 1}, {"name": "st_0-1", "duration": 0.5})");
        const auto layout = WindowTemplates::ReadLayout("Windows/RunningWheelWindow");
        // The real layout is built first and the wheel's graphic is then added to it, as the
        // object looked up here exists only after the layout has run. Layout and skeleton are
        // captured by value and so outlive the constructor.
        engine::Resources::Register("Windows/RunningWheelWindow", [layout, wheel](engine::GameObject& root) {
            (*layout)(root);
            root.Find("Panel/wheelController")->AddComponent<engine::SkeletonGraphic>().SetSkeletonData(wheel);
        });
        // The names must be the ones the window asks for, spelling included.
        for (const char* animal : {"chiken", "duck2"}) {
            engine::Resources::Add(std::string("Spine/Entities/") + animal,
                engine::Asset::Of(WheelTestSkeleton(animal, R"({"name": "walk", "duration": 1})")));
        }
    }
    // The assets manager is reached through a static instance, so the loader set by the
    // constructor is taken out again.
    ~RunningWheelWindowTest() override { AssetsManager::Instance()->Loader.reset(); }

    static std::string Wheel(const RunningWheelWindow& window)
    {
        return window.wheelController->CurrentPlayingAnimation().value_or("none");
    }
    // The animals under the container, by name, once the frame's destructions are done.
    std::vector<std::string> Animals(const RunningWheelWindow& window)
    {
        Frame();
        std::vector<std::string> names;
        for (const engine::GameObject* animal : window.animalContainer->GetGameObject().Children()) {
            names.push_back(animal->Name());
        }
        return names;
    }
};

TEST_F(RunningWheelWindowTest, OnlyTheGiftsTheLevelAllowsAreOfferedAtEveryFill)
{
    // The cycle ends two seconds from now, so that the test can reach a restart with a short step
    // of the clock.
    auto wheel = Decor(WHEEL_ID, DAY, 2, WHEEL_BOXES);
    RunningWheelWindow* window = Open(wheel);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Numbers(*window), (std::vector<int>{1, 3})) << "gold waits for level 5";
    // Two gifts take 2 * 110 = 220, with the padding at both ends and three spacings, one more
    // than there are gifts. Gold must not add to the width although it is in the record.
    EXPECT_FLOAT_EQ(window->giftsRect->Size().x, 2 * window->giftsPadding + WHEEL_GIFT_WIDTH * 2 + window->giftsSpacing * 3);
    EXPECT_EQ(Wheel(*window), RunningWheelWindow::WHEEL_STANDING);

    // Queued before the clock moves, because reaching the end of the cycle sends the request that
    // takes this answer.
    AnswerWithPlayer(Section(WHEEL_ID, DAY, HOUR,
        R"({"4":{"it":{"id":61,"cnt":2}},"5":{"it":{"id":1,"cnt":90}},"6":{"it":{"id":60,"cnt":1}}})", ""));
    Advance(2);
    // The request alone is not enough: the new boxes are there only once the answer has been
    // applied and the decor is no longer restarting.
    ASSERT_TRUE(RunUntil([&] { return !Sent("wish_tree_restart").empty() && !wheel->Restarting(); }));
    EXPECT_EQ(Numbers(*window), (std::vector<int>{5, 6})) << "the new cycle's gifts, not the first ones";
    EXPECT_FLOAT_EQ(window->giftsRect->Size().x, 2 * window->giftsPadding + WHEEL_GIFT_WIDTH * 2 + window->giftsSpacing * 3);
    Tap(Gift(*window, 5));
    ASSERT_TRUE(RunUntil([&] { return !Sent("wish_tree_select").empty(); }));
    EXPECT_EQ(SelectBoxes(), (std::vector<std::string>{"5"}));

    // The second cycle was set to end at NOW + 3600 and the clock stands at NOW + 2, so a step of
    // one hour, to NOW + 3602, passes its end. The answer's own cycle ends at NOW + 3604, which
    // keeps it from running out at once.
    AnswerWithPlayer(Section(WHEEL_ID, DAY, HOUR + 2, R"({"7":{"it":{"id":61,"cnt":2}}})", ""));
    Advance(HOUR);
    ASSERT_TRUE(RunUntil([&] { return Sent("wish_tree_restart").size() == 2 && !wheel->Restarting(); }));
    EXPECT_FALSE(Closed.IsPending()) << "a cycle without a gift for the level closes the window";
}

TEST_F(RunningWheelWindowTest, AChosenBoxTheLevelForbidsLeavesTheSlotEmptyWhileTheChickenRuns)
{
    // The record's pick is box 2, the gold that a player below level 5 is not offered. The pick
    // still counts for the wheel, only its gift has no view to put in the slot.
    RunningWheelWindow* window = Open(Decor(WHEEL_ID, DAY, HOUR, WHEEL_BOXES, "2"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->chosenRect->GetGameObject().ChildCount(), 0u);
    EXPECT_EQ(Wheel(*window), RunningWheelWindow::WHEEL_RUNNING) << "the fill jumps to the running clip";
    Frames(5);
    EXPECT_EQ(Animals(*window), (std::vector<std::string>{"Entities/chiken"}));
    ASSERT_NE(window->CurrentAnimal(), nullptr);
    EXPECT_EQ(window->CurrentAnimal()->GetGameObject().GetTransform().LocalScale(), RunningWheelWindow::ANIMAL_SCALE);

    Tap(Gift(*window, 1));
    EXPECT_EQ(window->Chosen(), 1);
    // The gift changes its parent at once, while its size is reached only after the tween, hence
    // the wait before the scales are compared.
    EXPECT_EQ(Gift(*window, 1).GetGameObject().Parent(), &window->chosenRect->GetGameObject());
    Seconds(window->tweenTime + 0.1f);
    EXPECT_EQ(Gift(*window, 1).LocalScale(), RunningWheelWindow::ITEM_CHOOSED_SCALE);
    EXPECT_EQ(Gift(*window, 3).LocalScale(), (engine::Vector3{1, 1, 1}));
    ASSERT_TRUE(RunUntil([&] { return !Sent("wish_tree_select").empty(); }));
    EXPECT_EQ(SelectBoxes(), (std::vector<std::string>{"1"}));
}

TEST_F(RunningWheelWindowTest, AStartAndAStopInOneChangeEndWithTheLaterOne)
{
    RunningWheelWindow* window = Open(Decor(WHEEL_ID, DAY, HOUR, WHEEL_BOXES));
    ASSERT_NE(window, nullptr);
    Tap(Gift(*window, 3));
    EXPECT_EQ(Wheel(*window), RunningWheelWindow::WHEEL_CHANGE);
    // The second tap falls at 0.25 s of the 0.5 s change. The wheel finishes the clip first and is
    // seen standing after a further 0.5 s.
    Seconds(WHEEL_CHANGE_TIME / 2);
    Tap(Gift(*window, 3));
    EXPECT_EQ(Wheel(*window), RunningWheelWindow::WHEEL_CHANGE) << "the stop waits for the change under way";
    EXPECT_TRUE(Animals(*window).empty()) << "the animal goes at once";
    Seconds(WHEEL_CHANGE_TIME);
    EXPECT_EQ(Wheel(*window), RunningWheelWindow::WHEEL_STANDING);

    Tap(Gift(*window, 3));
    Seconds(WHEEL_CHANGE_TIME + 0.1f);
    EXPECT_EQ(Wheel(*window), RunningWheelWindow::WHEEL_RUNNING);
    EXPECT_EQ(Animals(*window), (std::vector<std::string>{"Entities/duck2"})) << "ducks eat the duck food";
    // Lets the gift finish its move into the slot before it is picked up again.
    Seconds(window->tweenTime);
    DragTo(Gift(*window, 3), window->giftsRect->Position());
    EXPECT_EQ(Wheel(*window), RunningWheelWindow::WHEEL_CHANGE) << "the chosen gift dropped on the board stops the wheel";
    EXPECT_TRUE(Animals(*window).empty());
    ASSERT_TRUE(RunUntil([&] { return Sent("wish_tree_select").size() == 4; }));
    // Each start and each stop is reported, in the order of the taps and the drop; -1 stands for
    // no gift chosen.
    EXPECT_EQ(SelectBoxes(), (std::vector<std::string>{"3", "-1", "3", "-1"}));
}

TEST_F(RunningWheelWindowTest, AGiftDroppedOverTheWholeAreaIsTaken)
{
    RunningWheelWindow* window = Open(Decor(WHEEL_ID, DAY, HOUR, WHEEL_BOXES));
    ASSERT_NE(window, nullptr);
    Seconds(window->tweenTime);
    engine::RectTransform& gift = Gift(*window, 1);
    // Lifted and dropped in two steps instead of by DragTo, because the scale has to change while
    // the gift is in the air.
    Lift(gift);
    // Wider than the area on every side: none of the gift's corners lies within it.
    gift.SetLocalScale({3, 3, 1});
    Drop(gift, ChosenArea(*window).Position());
    EXPECT_EQ(window->Chosen(), 1) << "the area lying within the gift is a drop on it";
    ASSERT_TRUE(RunUntil([&] { return !Sent("wish_tree_select").empty(); }));
    EXPECT_EQ(SelectBoxes(), (std::vector<std::string>{"1"}));
}

TEST_F(RunningWheelWindowTest, TheAnimalIsTheChosenGiftsAndNeverOneOfAnOlderRequest)
{
    RunningWheelWindow* window = Open(Decor(WHEEL_ID, DAY, HOUR, WHEEL_BOXES));
    ASSERT_NE(window, nullptr);
    struct Case {
        int Box;
        const char* Clip;
    };
    // Box 3 holds the duck food and gives the duck. Coins, gold and a box that does not exist all
    // fall back to the chicken.
    for (const Case& c : {Case{3, "duck2"}, Case{1, "chiken"}, Case{2, "chiken"}, Case{9, "chiken"}}) {
        EXPECT_EQ(window->GetAnimalClipName(c.Box), c.Clip) << "box " << c.Box;
    }
    // No frame runs between the two calls, so the duck is asked for first and overtaken before its
    // load can settle.
    window->SetAnimal(3);
    window->SetAnimal(1);
    Frames(5);
    EXPECT_EQ(Animals(*window), (std::vector<std::string>{"Entities/chiken"})) << "the late duck is dropped";
    // The chicken already stands there, and asking for it twice more must not put another beside
    // it.
    window->SetAnimal(1);
    window->SetAnimal(1);
    Frames(5);
    EXPECT_EQ(Animals(*window).size(), 1u) << "one animal for two asks of the same one";
    // Clears the chicken first, so that whatever is left at the end could only come from the
    // duck's load.
    window->RemoveAnimal();
    window->SetAnimal(3);
    window->RemoveAnimal();
    Frames(5);
    EXPECT_TRUE(Animals(*window).empty()) << "an animal removed while it loads never shows";
}

TEST_F(RunningWheelWindowTest, TheRestartTimeStandsOnItsOwnLine)
{
    RunningWheelWindow* window = Open(Decor(WHEEL_ID, DAY, HOUR, WHEEL_BOXES));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->restartTimerText->GetText(), "Next gifts in \n01:00:00");
    // The single box holds gold, so nothing is left to offer. The promise is resolved on return,
    // without a frame, so a caller waiting for the window to close is not held up.
    EXPECT_TRUE(RunningWheelWindow::Of(*Windows, Decor(63, DAY, HOUR, R"({"2":{"it":{"id":61,"cnt":1}}})")).IsResolved())
        << "no gift for the level: refused at once";
}

} // namespace
