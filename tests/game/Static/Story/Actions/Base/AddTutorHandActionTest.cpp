// Tutorial hands of story scenes: one hand per object, a second closing the
// first, and its removal closing only the hand it knows.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Map/MapBase.h"
#include "Static/Story/Actions/Base/AddTutorHandAction.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Tutors/TutorHand.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int WELL = 951;

class AddTutorHandActionTest : public test::StoryTaskFixture {
protected:
    AddTutorHandActionTest()
    {
        // The hands are kept in a static map that outlives a test, so it is cleared before and
        // after each one.
        AddTutorHandAction::ResetHands();
        DefineStory(WELL, "decor");
    }
    ~AddTutorHandActionTest() override { AddTutorHandAction::ResetHands(); }

    engine::Promise<void> Run(const std::string& node) const
    {
        // The action is not handed back to the test, so a hand it opens is reached through the
        // static map.
        return AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(node)), &_quest)->Run();
    }
    // Null means either that no hand is recorded for the object or that the recorded one no longer
    // exists.
    TutorHand* Held(int id) const
    {
        const auto& hands = AddTutorHandAction::tutorHands();
        const auto found = hands.find(id);
        return found != hands.end() ? found->second.Get() : nullptr;
    }

    LocationQuest _quest;
};

TEST_F(AddTutorHandActionTest, ASecondHandOnAnObjectClosesTheFirstAndRemovalClosesTheLater)
{
    ASSERT_TRUE(LoadIsland("[1," + std::to_string(WELL) + ",5,5]"));
    Run(R"({"type": "add_hand", "obj": 1})");
    // Gives the hand a few frames to appear before it is looked up.
    Frames(2);
    TutorHand* first = Held(1);
    ASSERT_NE(first, nullptr);
    Run(R"({"type": "add_hand", "obj": 1})");
    Frames(2);
    TutorHand* second = Held(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Closing takes time, so both hands may count as open until these frames have run.
    Frames(30);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1) << "the replaced hand closed";

    EXPECT_TRUE(Run(R"({"type": "rm_hand", "obj": 1})").IsResolved());
    EXPECT_EQ(Held(1), nullptr);
    Frames(30);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    // Object 9 is not on the island: the action finishes at once and leaves no entry in the map,
    // so a scene is not held up.
    EXPECT_TRUE(Run(R"({"type": "add_hand", "obj": 9})").IsResolved()) << "no object, no hand";
    EXPECT_TRUE(AddTutorHandAction::tutorHands().empty());
}

} // namespace
