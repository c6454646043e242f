// The player's gifts: the "gifts" section read by type, the gifts event only
// when the count grows, and the community gift run that opens one window at a
// time, takes each gift as its window closes and ends when none is left or a
// take fails.

#include "game/User/Communities/CommunityFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/Operations/Api/Gifts/GiftGetOperation.h"
#include "UI/Screens/Offers/CommunityGiftWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Gifts/UserGifts.h"

#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Covers the shapes a section can have: two types, a sender with blanks around both names, one
// with a first name only, a gift with no sender, and a "data" entry that is an object instead of a
// list and must not become a gift. Three gifts are expected from it.
const char* const TWO_COMMUNITY_GIFTS_AND_ONE_OTHER = R"({
    "1": [{"id": 7, "its": [{"id": 20, "cnt": 3}], "user": {"u9": {"fn": " Ann", "ln": "Lee "}}},
          {"id": 8, "its": [{"id": 1, "cnt": 50}], "user": {"u10": {"fn": "Bob"}}}],
    "2": [{"id": 9, "its": [{"id": 2, "cnt": 1}]}],
    "data": {"seen": 1}})";

// Opens the gift windows on the test's own window controller.
class GiftsOnWindows : public UserGifts {
public:
    // Borrowed, and set by the fixture. While it is null no window can open and ShowGiftWindow
    // returns false.
    WindowsController* Windows = nullptr;

protected:
    bool ShowGiftWindow(std::shared_ptr<UserGift> gift) override
    {
        // The null test comes first, so the gift is moved from only when there is a controller to
        // open its window.
        return Windows != nullptr && CommunityGiftWindow::Of(*Windows, std::move(gift)) != nullptr;
    }
};

class UserGiftsTest : public test::CommunityFixture {
protected:
    UserGiftsTest()
    {
        // The event controller has to exist before the two listeners below are added, and the
        // scene flag has to be set before gifts arrive, because a run doesn't start without it.
        EventController::Create();
        Game::IsMainSceneLoaded = true;
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Gifts->Windows = Windows;
        Game::User->UserGifts = Gifts;
        // The gifts listen to their own event, and that is how an Update with more gifts starts a
        // run without the test asking for one.
        Gifts->AddListener();
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserGiftsUpdated>(
            this, [this](const UserEvents::UserGiftsUpdated&) { ++Raised; }));
    }
    ~UserGiftsTest() override
    {
        // The counting listener holds a pointer to this fixture, so it must be gone before the
        // fixture is. The scene flag is static and would otherwise stay set for later tests.
        EventController::RemoveAll();
        Game::IsMainSceneLoaded = false;
    }

    void Update(const std::string& gifts)
    {
        const engine::json::Value section = engine::json::Value::parse(gifts);
        Gifts->Update(&section);
    }
    CommunityGiftWindow* Letter() const { return Windows->GetOpenWindow<CommunityGiftWindow>(); }
    // The types of the gift commands in the order they were sent. A command without a type appears
    // as "?", so it breaks the comparison instead of being passed over.
    std::vector<std::string> SentGiftTypes() const
    {
        std::vector<std::string> types;
        for (const auto& request : _server.Requests()) {
            const engine::json::Value sent = SentJson(request);
            if (sent.value("action", "") == "gift") {
                types.push_back(sent.value("type", "?"));
                EXPECT_FALSE(sent.contains("id")) << "only the type names the gift";
            }
        }
        return types;
    }

    std::shared_ptr<GiftsOnWindows> Gifts = std::make_shared<GiftsOnWindows>();
    WindowsController* Windows = nullptr;
    int Raised = 0;
};

TEST_F(UserGiftsTest, TheSectionIsReadByTypeAndOnlyAGrowingCountRaisesTheEvent)
{
    Update(TWO_COMMUNITY_GIFTS_AND_ONE_OTHER);
    ASSERT_EQ(Gifts->All.size(), 3u);
    EXPECT_EQ(Raised, 1) << "the first gifts after start raise the event";
    // Gifts are listed type by type, and within a type in the order of the section.
    const std::vector<std::pair<std::string, int>> read{{"1", 7}, {"1", 8}, {"2", 9}};
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(Gifts->All[i]->Type, read[i].first);
        EXPECT_EQ(Gifts->All[i]->Id, read[i].second);
    }
    EXPECT_EQ(Gifts->All[0]->User, "Ann Lee") << "blanks around the name are removed";
    EXPECT_EQ(Gifts->All[1]->User, "Bob");
    EXPECT_EQ(Gifts->All[0]->Items.at(0).ItemId, APPLE);
    EXPECT_EQ(Gifts->GetCommunityGift(), Gifts->All[0]);

    struct Case {
        const char* Section;
        std::size_t Count;
    };
    // The cases build on each other: 3 gifts held and 3 sent, then 1 sent, then an empty section
    // that leaves that 1 in place. The first case brings new ids but the same number, so the event
    // goes by the count and not by which gifts are new.
    const Case noEvent[] = {
        {R"({"1": [{"id": 1}, {"id": 2}], "3": [{"id": 3}]})", 3},
        {R"({"2": [{"id": 4}]})", 1},
        {R"({})", 1},
    };
    for (const Case& c : noEvent) {
        SCOPED_TRACE(c.Section);
        Update(c.Section);
        EXPECT_EQ(Gifts->All.size(), c.Count) << "an empty section keeps the list";
        EXPECT_EQ(Raised, 1) << "an equal or smaller count raises nothing";
    }
}

TEST_F(UserGiftsTest, CommunityGiftsOpenOneAfterAnotherAndTheRunEndsAfterTheLast)
{
    Update(TWO_COMMUNITY_GIFTS_AND_ONE_OTHER);
    Frame();
    CommunityGiftWindow* first = Letter();
    ASSERT_NE(first, nullptr) << "the gifts event starts the run";
    EXPECT_EQ(first->userGift, Gifts->All[0]);
    // A run is already under way from the event. The call has to return a pending promise without
    // opening a second window.
    const engine::Promise<void> run = Gifts->CheckCommunityGifts();
    EXPECT_TRUE(run.IsPending());
    Frame();
    EXPECT_EQ(Windows->OpenWindows().size(), 1u) << "one window at a time";

    // The answer is queued before the window closes, because closing is what sends the take.
    _server.Push({200, R"({"drop": [{"action": "gift", "drop": [{"id": 20, "cnt": 3}]}]})"});
    first->Close();
    ASSERT_TRUE(RunUntil([&] { return Letter() != nullptr && Letter() != first; }, "the second gift's window"));
    EXPECT_EQ(Letter()->userGift->User, "Bob");
    EXPECT_EQ(Gifts->All.size(), 2u) << "the taken gift leaves the list";
    EXPECT_TRUE(run.IsPending());

    // An empty answer is still a success, so the gift is taken without any drop in the reply.
    _server.Push({200, R"({})"});
    Letter()->Close();
    ASSERT_TRUE(RunUntil([&] { return !run.IsPending(); }, "the end of the run"));
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(SentGiftTypes(), (std::vector<std::string>{"1", "1"}));
    ASSERT_EQ(Gifts->All.size(), 1u);
    EXPECT_EQ(Gifts->All[0]->Type, "2") << "other gift types are not taken by the run";
    EXPECT_TRUE(Gifts->CheckCommunityGifts().IsResolved()) << "nothing left to show";
}

TEST_F(UserGiftsTest, AFailedTakeEndsTheRunAndKeepsTheGift)
{
    Update(TWO_COMMUNITY_GIFTS_AND_ONE_OTHER);
    Frame();
    // The event has already started the run. This call gives the test a promise to watch its end
    // by.
    const engine::Promise<void> run = Gifts->CheckCommunityGifts();
    ASSERT_NE(Letter(), nullptr);
    // A slow command ahead keeps the take queued until the reset drops it.
    _server.Push({200, "{}", false, 300});
    // Both handlers are empty on purpose of the test's setup: the reset drops this command as well
    // or lets it finish, and its outcome doesn't matter here.
    Manager().RequestPromise(std::make_shared<GiftGetOperation>("2"), false).Done([](const auto&) {}, [](const auto&) {});
    Letter()->Close();
    Frame();
    Manager().ResetManager();
    // Waits only until the promise is settled and does not say which way, since a failed take just
    // has to end the run.
    ASSERT_TRUE(RunUntil([&] { return !run.IsPending(); }, "the end of the run"));
    // Gives a wrongly continued run time to open its next window, without which the expectation
    // below could pass too early.
    Settle();
    EXPECT_EQ(Letter(), nullptr) << "no further window opens";
    EXPECT_EQ(Gifts->All.size(), 3u) << "the gift stays for a later run";
}

TEST_F(UserGiftsTest, NoWindowOpensBeforeTheMainSceneIsLoaded)
{
    // Cleared before the update, because the event raised there would otherwise start a run at
    // once.
    Game::IsMainSceneLoaded = false;
    Update(TWO_COMMUNITY_GIFTS_AND_ONE_OTHER);
    const engine::Promise<void> run = Gifts->CheckCommunityGifts();
    Frame();
    EXPECT_EQ(Letter(), nullptr);
    EXPECT_TRUE(run.IsResolved()) << "the queue is not held up by a run that cannot start";
}

} // namespace
