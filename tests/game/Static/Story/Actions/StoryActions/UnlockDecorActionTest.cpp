// The quest's decor unlock: a locked decoration is unlocked on the server
// and explained by the decor tutorial window the first time, the action
// ending once both are over; one unlocked already is left alone.

#include "game/UI/Screens/Story/StoryNoticesFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "UI/Screens/Story/StoryDecorTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"
#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A shop section and a user record loaded from JSON give the player one locked and one unlocked
// decoration. The unlock action is then run from its story node, and the test looks at three
// results together: the requests the server received, the tutorial window and the action's
// promise. The cases share one player and one server, so their order matters.
class UnlockDecorActionTest : public test::StoryNoticesFixture {
protected:
    UnlockDecorActionTest()
    {
        // Without a map the current area is 0: decoration 1 is locked, 2 is on sale already.
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "935": {"id": 935, "entity": 400, "cnt": 1, "it_in": [{"id": 1, "cnt": 50}], "unlock": {"island": 12}},
            "936": {"id": 936, "entity": 410, "cnt": 1, "it_in": [{"id": 1, "cnt": 5}]}})");
        // EXPECT is used with a plain if because the ASSERT macros return from the function, which
        // does not compile in a constructor.
        EXPECT_TRUE(shop.has_value());
        if (shop) {
            Game::User->Shop->Update(&*shop);
        }
        const auto record = engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},"story_decor":{"0":{"dec":{
            "1":{"id":1,"shop":{"id":935,"cnt":1}},"2":{"id":2,"shop":{"id":936,"cnt":1}}}}}})");
        EXPECT_TRUE(record.has_value());
        if (record) {
            Game::User->Update(*record);
        }
    }

    engine::Promise<void> Unlock(int num)
    {
        _action = AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(R"({"type": "unlk_dc", "params": [")" + std::to_string(num) + R"("]})")),
            &_quest);
        return _action->Run();
    }
    // Counts over all requests the server has recorded so far, not just those of the current case.
    int UnlocksSent() const
    {
        int sent = 0;
        for (const auto& request : Server.Requests()) {
            sent += request.Body.find("\"story_decor_unlock\"") != std::string::npos ? 1 : 0;
        }
        return sent;
    }

private:
    LocationQuest _quest;
    // Kept as a member so that the action outlives Unlock while its promise is still pending; the
    // next call replaces it.
    std::shared_ptr<AbstractAction> _action;
};

TEST_F(UnlockDecorActionTest, ALockedDecorIsUnlockedAndExplainedOnceAndAnUnlockedOneIsLeftAlone)
{
    struct Case {
        const char* name;
        int num;
        bool tutorSeen;
        int sent;
        bool explained;
    };
    // The sent numbers are running totals: 0 after the first case, 1 after the second and 2 after
    // the third. Reordering the cases or adding one means recounting them.
    const Case cases[] = {
        {"unlocked already", 2, false, 0, false},
        {"locked, the tutorial not seen", 1, false, 1, true},
        {"locked, the tutorial seen", 1, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since showing the window in one case could otherwise decide
        // what the next one sees.
        Game::User->Settings->SetWasStoryDecorTutor(c.tutorSeen);
        const engine::Promise<void> done = Unlock(c.num);
        Frames(5);
        EXPECT_EQ(UnlocksSent(), c.sent);
        auto* explanation = Windows->GetOpenWindow<StoryDecorTutorWindow>();
        EXPECT_EQ(explanation != nullptr, c.explained);
        if (explanation != nullptr) {
            // By now the unlock request has been sent, so the open window is what still holds the
            // action; closing it must let the promise settle.
            EXPECT_TRUE(done.IsPending()) << "the action waits for the explanation";
            explanation->Close();
            Frames(2);
        }
        EXPECT_FALSE(done.IsPending());
        // Windows left open would be found by GetOpenWindow in the next case.
        CloseAll();
    }
}

} // namespace
