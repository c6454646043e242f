// The waits for a location object to be shown or hidden: the object's state
// at the start counts, later changes are followed, and a missing object lets
// the chain go on.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Static/Story/Quests/LocationQuest.h"
#include "User/Map/UserMapLocationObject.h"

#include "engine/json/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class WaitShowedStateActionTest : public test::StoryTaskFixture {
protected:
    WaitShowedStateActionTest() { DefineStory(871, "obstacle"); }

    std::shared_ptr<AbstractAction> Wait(const std::string& type, int objectId) const
    {
        return AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(
                                            R"({"type": ")" + type + R"(", "obj": )" + std::to_string(objectId) + "}")),
            Quest.get());
    }

    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

TEST_F(WaitShowedStateActionTest, EachWaitEndsAtTheFirstStateItWaitsFor)
{
    struct Case {
        const char* Type;
        bool ShownAtStart;
        // The object's state after each step, and whether the wait is over then.
        std::vector<std::pair<bool, bool>> Steps;
        bool DoneAtOnce;
    };
    const std::vector<Case> cases = {
        {"show", true, {}, true},
        {"show", false, {{false, false}, {true, true}}, false},
        {"hide", true, {{false, true}, {true, true}}, false},
        {"hide", false, {}, true},
    };
    ASSERT_TRUE(LoadIsland("[1,871,3,4]"));
    const auto object = std::dynamic_pointer_cast<UserMapLocationObject>(Island()[1]);
    ASSERT_NE(object, nullptr);
    for (const Case& c : cases) {
        object->SetShow(c.ShownAtStart);
        const auto action = Wait(c.Type, 1);
        const engine::Promise<void> run = action->Run();
        EXPECT_EQ(run.IsResolved(), c.DoneAtOnce) << c.Type << " shown " << c.ShownAtStart;
        for (const auto& [shown, done] : c.Steps) {
            object->SetShow(shown);
            EXPECT_EQ(run.IsResolved(), done) << c.Type << " after " << shown;
        }
    }
    EXPECT_TRUE(Wait("show", 77)->Run().IsResolved()) << "no such object";
    EXPECT_TRUE(Wait("hide", 77)->Run().IsResolved()) << "no such object";
}

} // namespace
