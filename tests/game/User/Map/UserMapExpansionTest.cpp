// An expansion opens at once when bought; the answer's removed objects are
// handed to the caller instead of being taken off the home farm, and a failed
// purchase is undone.

#include "game/User/Map/AnsweringMapFixture.h"

#include "game/Map/InstantMapLoader.h"
#include "Static/Items/Items.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Map/UserMaps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs purchases against pushed answers. A test gives the player coins or tickets, starts Buy,
// checks what changed at once, and then runs frames until the promise settles.
class UserMapExpansionTest : public test::AnsweringMapFixture {
protected:
    // Must equal the id of ticket_extension in the items loaded below.
    static constexpr int EXTENSION_TICKET = 11;

    UserMapExpansionTest()
    {
        // The farm's items again, with the expansion ticket.
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"}, "10": {"id": 10, "#id": "Milk"},
                "11": {"id": 11, "#id": "ticket_extension"}}})"},
            {"expansions.json", R"({"1001": {"id": 1001, "in_it": {"1": {"id": 1, "cnt": 500}}},
                "1002": {"id": 1002, "in_it": {"1": {"id": 1, "cnt": 900}}}})"}});
        // The expansions are made with the player's maps.
        Game::User->Maps->Dispose();
        // The maps made by the base fixture hold expansions 3 and 4 from its catalogue. They are
        // rebuilt so that 1001 and 1002 exist.
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::MapLoader = std::make_shared<test::InstantMapLoader>();
        // Objects 12 and 7 are the two benches that the answer in AnswerWithRemovals takes off.
        ServerUserMap benches = MapRecord(R"({"map":[[12,100,1,1],[7,100,3,3]]})");
        Farm().Update(&benches);
    }

    ~UserMapExpansionTest() override { Game::MapLoader.reset(); }

    // Looks the expansion up on every call, so it follows Game::User->Maps when a test replaces
    // it. Expansion 1001 costs 500 coins.
    static UserMapExpansion& First() { return *Game::User->Maps->Expansions().at(1001); }

    // An answer whose farm rows open object 5, keep an empty row and take objects 12 and 7 off.
    void AnswerWithRemovals()
    {
        // A negative id marks a removal: [-12,100] takes off object 12. The rows put 12 before 7,
        // and the caller is expected to get the ids in that order. The drop of 20 Exp is what
        // arrives as the first half of the result.
        AnswerWithPlayer(R"("maps":{"1":{"map":[[5,100,2,2],[-12,100],[],[-7,100]]}})",
            R"(,"drop":[{"action":"expansion","drop":[{"id":3,"cnt":20}]}])");
    }

    // Shows the map, answering the "area" log its load sends, so that the
    // purchase's answer is the next one.
    void Show(MapKind kind, UserMap& map)
    {
        Server.Push({200, "{}"});
        Game::MapLoader->Load(kind, map);
        // Counts the requests of the whole test, so Show has to come before any other request and
        // can be used once per test.
        ASSERT_TRUE(RunUntil([&] { return Server.Requests().size() == 1; })) << "the load logs its area";
        Frame();
    }

    // Gives an empty string when nothing was sent. A check that some text is absent would pass on
    // that, so pair it with one for text that must be there.
    std::string SentBody() const { return Server.Requests().empty() ? "" : Server.Requests().back().Body; }
};

TEST_F(UserMapExpansionTest, OnTheHomeFarmTheRemovedRowsGoToTheCallerAndTheObjectsStay)
{
    Show(MapKind::MapHome, Farm());
    Give(COINS, 600);
    AnswerWithRemovals();

    std::optional<UserMapExpansion::BuyResult> bought;
    First().Buy(false).Then([&](const UserMapExpansion::BuyResult& result) { bought = result; });
    // Checked before any frame runs, so the opening, the block and the payment (600 - 500 = 100
    // coins) are seen before the answer has been handled.
    EXPECT_TRUE(First().IsAvailable) << "open before the answer";
    EXPECT_TRUE(UserMapExpansion::IsBlockedByRequest());
    EXPECT_EQ(Held(COINS), 100);
    ASSERT_TRUE(RunUntil([&] { return bought.has_value(); }));

    // The shown map decides this: with the home farm on screen the ids are handed over and the
    // benches stay, while the new object 5 is still added.
    EXPECT_EQ(bought->second, (std::vector<int>{12, 7}));
    ASSERT_EQ(bought->first.size(), 1U);
    EXPECT_EQ(bought->first[0].Count, 20);
    EXPECT_FALSE(UserMapExpansion::IsBlockedByRequest());
    EXPECT_NE(Farm()[5], nullptr);
    EXPECT_NE(Farm()[12], nullptr) << "the caller removes the objects";
    EXPECT_NE(Farm()[7], nullptr);
    EXPECT_TRUE(UserMapExpansion::BuyExpansionPromise.IsResolved());
    EXPECT_NE(SentBody().find(R"("action":"expansion")"), std::string::npos);
    EXPECT_EQ(SentBody().find("ticket"), std::string::npos) << SentBody();
}

TEST_F(UserMapExpansionTest, AwayFromTheHomeFarmTheAnswerIsAppliedUnchanged)
{
    // Showing the island instead of the farm is the one difference that makes the removals apply
    // directly, leaving the caller's list empty.
    Show(MapKind::MapIsland, *(*Game::User->Maps)[STORY_AREA]);
    Give(EXTENSION_TICKET, 2);
    AnswerWithRemovals();

    std::optional<UserMapExpansion::BuyResult> bought;
    // True pays with a ticket instead of coins, and the request then carries "ticket":1.
    First().Buy(true).Then([&](const UserMapExpansion::BuyResult& result) { bought = result; });
    EXPECT_EQ(Held(EXTENSION_TICKET), 1) << "exactly one ticket";
    ASSERT_TRUE(RunUntil([&] { return bought.has_value(); }));

    EXPECT_TRUE(bought->second.empty());
    EXPECT_EQ(Farm()[12], nullptr) << "the answer's rows took the objects off";
    EXPECT_NE(SentBody().find(R"("ticket":1)"), std::string::npos) << SentBody();
}

TEST_F(UserMapExpansionTest, AFailedPurchaseGivesThePriceBackAndUnblocksTheNext)
{
    Give(COINS, 600);
    // With the queue locked the purchase ends in Catch, which stands for any failed request.
    Game::Network->QueryManager->LockNewRequestsQueue();
    bool failed = false;
    First().Buy(false).Catch([&](const std::exception_ptr&) { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }));

    EXPECT_EQ(Held(COINS), 600);
    EXPECT_FALSE(First().IsAvailable);
    EXPECT_FALSE(UserMapExpansion::IsBlockedByRequest());
    // Holds only if all three were undone: the payment, the opening and the block.
    EXPECT_TRUE(First().CanBuyExpansion(false));
}

TEST_F(UserMapExpansionTest, APurchaseLeftUnansweredBlocksNoLongerThanItsExpansionLives)
{
    Give(COINS, 600);
    First().Buy(false).Done();
    ASSERT_TRUE(UserMapExpansion::IsBlockedByRequest()) << "no answer is pushed: the purchase stays away";

    // A new session's maps: the old expansions and their request are gone.
    Game::User->Maps->Dispose();
    // The block is asked for through a static call, yet it must end with the expansion that caused
    // it. Otherwise an unanswered purchase would stop buying in the next session.
    Game::User->Maps = std::make_shared<UserMaps>("me", true);
    EXPECT_FALSE(UserMapExpansion::IsBlockedByRequest());
}

TEST_F(UserMapExpansionTest, AnOpenExpansionOrAShortPurseCannotBeBought)
{
    Give(EXTENSION_TICKET, 1);
    EXPECT_TRUE(First().CanBuyExpansion(true));
    EXPECT_FALSE(First().CanBuyExpansion(false)) << "500 coins are missing";
    // Opened by hand so that the ticket is still held. The refusal then comes from the open state
    // and not from a missing price.
    First().IsAvailable = true;
    EXPECT_FALSE(First().CanBuyExpansion(true));
}

} // namespace
