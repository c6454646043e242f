/*
 * Drives the beagle component of the story island with server records and checks what it keeps,
 * raises and sends. The fixture adds the component to the STORY_AREA map, gives the player an
 * empty bank and counts Updated events. State goes in through Apply, which wraps a beagle object
 * in a map record, and successive records build on one component, so a later Apply starts from
 * what earlier ones left. Reward tests queue a server answer, run until the promise resolves and
 * then read the last request body.
 */
#include "game/Static/Bank/BankFixture.h"
#include "game/User/Map/AnsweringMapFixture.h"

#include "User/Map/Components/UserMapBeagleComponent.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Cell = UserMapBeagleComponent::Cell;

class UserMapBeagleComponentTest : public test::AnsweringMapFixture {
protected:
    UserMapBeagleComponentTest()
        : Island(*(*Game::User->Maps)[STORY_AREA]), Beagle(Island.AddMapComponent<UserMapBeagleComponent>())
    {
        // The sample player has no bank until its load brings one.
        Game::User->Bank = std::make_shared<UserBank>();
        _updated = Beagle.Updated.Subscribe([this] { ++Updates; });
    }

    // A purchase test installs a scripted store platform.
    ~UserMapBeagleComponentTest() override { Game::Mobile.reset(); }

    // An empty string gives the record {} without a beagle key; other text becomes the value of
    // that key, so {"pos":5} turns into {"beagle":{"pos":5}}.
    void Apply(const std::string& beagle)
    {
        const ServerUserMap record = MapRecord(beagle.empty() ? "{}" : R"({"beagle":)" + beagle + "}");
        Beagle.Update(&record);
    }

    // Body of the latest request, or an empty string when nothing was sent.
    std::string SentBody() const
    {
        const auto sent = Server.Sent();
        return sent.empty() ? std::string() : std::string(sent.back().Body.begin(), sent.back().Body.end());
    }

    // Takes the reward against `answer`; the list it resolved with, none while unanswered.
    std::optional<std::vector<ItemCount>> TakeReward(const std::string& answer)
    {
        // The answer is queued before the request goes out. If the promise does not resolve, the
        // result stays empty and the caller's has_value check reports it.
        Server.Push({200, answer});
        std::optional<std::vector<ItemCount>> shown;
        Beagle.GetReward().Done([&shown](const std::vector<ItemCount>& items) { shown = items; });
        RunUntil([&shown] { return shown.has_value(); });
        return shown;
    }

    // Must stay declared before Beagle: members are initialised in this order, and Beagle is
    // created through Island.
    UserMap& Island;
    UserMapBeagleComponent& Beagle;
    int Updates = 0;

private:
    // Declared last, so it is destroyed before the counter its handler increments.
    engine::Disposable _updated;
};

TEST_F(UserMapBeagleComponentTest, MapRecordWithoutBeagleChangesNothingAndRaisesNoUpdate)
{
    // This record raises the one expected update; the second has no beagle key and must leave both
    // the counter and the cell alone.
    Apply(R"({"pet":100,"pet_xy":[3,4]})");
    Apply("");
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(Beagle.BeaglePos, (Cell{3, 4}));
}

TEST_F(UserMapBeagleComponentTest, CellsSetTheSituation)
{
    struct Case {
        const char* name;
        const char* record;
        std::optional<Cell> beagle;
        std::optional<Cell> chest;
        bool available;
        bool hasChest;
    };
    // An empty array clears a cell, a one-value array leaves it as it was. The beagle is available
    // while it has a cell and no chest cell is set.
    const Case cases[] = {
        {"beagle waiting", R"({"pet_xy":[3,4],"xy":[]})", Cell{3, 4}, std::nullopt, true, false},
        {"chest dug", R"({"pet_xy":[3,4],"xy":[4,7]})", Cell{3, 4}, Cell{4, 7}, false, true},
        {"chest without beagle cell", R"({"pet_xy":[],"xy":[4,7]})", std::nullopt, Cell{4, 7}, false, true},
        {"chest cleared, beagle stays", R"({"xy":[]})", Cell{3, 4}, std::nullopt, true, false},
        {"one value is ignored", R"({"pet_xy":[9],"xy":[5]})", Cell{3, 4}, Cell{4, 7}, false, true},
        {"no beagle", R"({"pet_xy":[],"xy":[]})", std::nullopt, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from both cells set, so a key its record leaves out shows up as a
        // kept value.
        Apply(R"({"pet":100,"chest":101,"pet_xy":[3,4],"xy":[4,7]})");
        Apply(c.record);
        EXPECT_EQ(Beagle.BeaglePos, c.beagle);
        EXPECT_EQ(Beagle.ChestPos, c.chest);
        EXPECT_EQ(Beagle.IsAvailable(), c.available);
        EXPECT_EQ(Beagle.HasChest(), c.hasChest);
    }
}

TEST_F(UserMapBeagleComponentTest, AbsentKeysKeepValuesAndUnknownEntitiesAreNull)
{
    Apply(R"({"pet":100,"chest":101,"pet_xy":[1,2],"sale":30,"price":{"id":2,"cnt":15},"open_time":)"
        + std::to_string(NOW + 60) + R"(,"open_it":{"id":2,"cnt":5},"open_adp_id":7,"rits":[{"id":4,"cnt":3}]})");
    // No entity has id 999, so the key clears BeagleEntity instead of keeping entity 100, while
    // the values of absent keys stay.
    Apply(R"({"pet":999})");
    EXPECT_EQ(Beagle.BeagleEntity, nullptr);
    EXPECT_FALSE(Beagle.HasBeagle());
    EXPECT_EQ(Beagle.ChestEntity, EntityOf(101));
    EXPECT_EQ(Beagle.Sale, 30);
    EXPECT_EQ(Beagle.Price, ItemCount(2, 15));
    EXPECT_EQ(Beagle.OpenPrice, ItemCount(2, 5));
    EXPECT_EQ(Beagle.OpenAdvertId, 7);
    EXPECT_EQ(Beagle.Reward, (std::vector<ItemCount>{ItemCount(4, 3)}));
    EXPECT_EQ(Beagle.OpenTimeLeft(), 60);
    EXPECT_EQ(Updates, 2);
}

TEST_F(UserMapBeagleComponentTest, OpenTimeLeftNeverGoesBelowZero)
{
    // The opening time is 5 s in the past, which counts as 0 left and not as -5.
    Apply(R"({"open_time":)" + std::to_string(NOW - 5) + "}");
    EXPECT_EQ(Beagle.OpenTimeLeft(), 0);
}

TEST_F(UserMapBeagleComponentTest, BankPositionIsResolvedFromThePlayersBank)
{
    Game::User->Bank->All[5] = std::make_shared<UserBankItem>(5, "p");
    Game::User->Bank->All[6] = std::make_shared<UserBankItem>(6, "p");
    Apply(R"({"pos":5,"old_pos":6})");
    ASSERT_NE(Beagle.GetBankItem(), nullptr);
    EXPECT_EQ(Beagle.GetBankItem()->Id, 5);
    ASSERT_NE(Beagle.OldBankItem, nullptr);
    EXPECT_EQ(Beagle.OldBankItem->Id, 6);

    // The position is kept even though the bank lacks it, so no second record is needed once the
    // item appears.
    Apply(R"({"pos":8})");
    EXPECT_EQ(Beagle.GetBankItem(), nullptr) << "the bank has no position 8";
    Game::User->Bank->All[8] = std::make_shared<UserBankItem>(8, "p");
    ASSERT_NE(Beagle.GetBankItem(), nullptr) << "looked up again once the bank has it";
    EXPECT_EQ(Beagle.GetBankItem()->Id, 8);
}

TEST_F(UserMapBeagleComponentTest, BuyingWithoutABankPositionCallsNothing)
{
    bool called = false;
    // No record was applied, so there is no position to buy: neither callback runs and the bank's
    // curRef stays empty.
    Beagle.BuyBankItem([&called] { called = true; }, [&called] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(Game::User->Bank->curRef.empty());
}

TEST_F(UserMapBeagleComponentTest, ABoughtOfferLeavesTheBeagleAndAFailedOneStays)
{
    auto store = test::InstallScriptedStore(R"({"5": {"id": 5, "val": 1, "soc_val": 0.99}})");
    int completed = 0;
    int failed = 0;
    Apply(R"({"pos":5})");
    Beagle.BuyBankItem([&completed] { ++completed; }, [&failed] { ++failed; });
    // The purchase reaches the store while the loop runs, so wait for it before replying. The
    // purchase count, 1 and then 2, tells the two attempts apart.
    ASSERT_TRUE(RunUntil([&store] { return store->Purchases.size() == 1; }));
    EXPECT_EQ(store->Purchases[0].Referer, "beagle_on_island");
    store->Reply(test::ScriptedStore::Answer::Failure);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Beagle.BankPos, 5) << "a failed purchase keeps the offer";

    // The failure left position 5 in place, so the same offer can be bought again without a new
    // record.
    Beagle.BuyBankItem([&completed] { ++completed; }, [&failed] { ++failed; });
    ASSERT_TRUE(RunUntil([&store] { return store->Purchases.size() == 2; }));
    store->Reply(test::ScriptedStore::Answer::Success);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Beagle.BankPos, std::nullopt);
    EXPECT_EQ(Beagle.GetBankItem(), nullptr);
}

TEST_F(UserMapBeagleComponentTest, RewardSendsHowTheChestWasOpened)
{
    struct Case {
        const char* name;
        bool byReward;
        bool byItems;
        bool hasAdvertId;
        bool hasOpenIt;
    };
    const Case cases[] = {
        {"by the clock", false, false, false, false},
        {"by an advert", true, false, true, false},
        {"by items", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the reward clears the chest, so each round sets it again. The advert id 7 is
        // there in all cases, which shows that IsOpenedByReward decides whether adp_id is sent,
        // not the presence of an id.
        Apply(R"({"chest":101,"xy":[4,7],"open_adp_id":7})");
        Beagle.IsOpenedByReward = c.byReward;
        Beagle.IsOpenedByItems = c.byItems;
        ASSERT_TRUE(TakeReward(R"({"result":"ok"})").has_value());
        const std::string body = SentBody();
        EXPECT_NE(body.find(R"("action":"story_beagle")"), std::string::npos) << body;
        EXPECT_NE(body.find(R"("id":)" + std::to_string(STORY_AREA)), std::string::npos) << body;
        EXPECT_EQ(body.find(R"("adp_id":7)") != std::string::npos, c.hasAdvertId) << body;
        EXPECT_EQ(body.find(R"("open_it":true)") != std::string::npos, c.hasOpenIt) << body;
        // Both marks are used up by the request; left set, they would describe the next chest too.
        EXPECT_FALSE(Beagle.IsOpenedByReward);
        EXPECT_FALSE(Beagle.IsOpenedByItems);
        EXPECT_FALSE(Beagle.HasChest()) << "until the server sends a chest cell again";
    }
}

TEST_F(UserMapBeagleComponentTest, RewardResolvesWithTheShownDrop)
{
    Apply(R"({"chest":101,"xy":[4,7]})");
    // Both entries carry the same action, but only the one marked show reaches the caller: 3 of
    // item 4, not 50 of item 1.
    const auto shown = TakeReward(R"({"drop":[{"action":"story_beagle","show":true,"drop":[{"id":4,"cnt":3}]},)"
                                  R"({"action":"story_beagle","drop":[{"id":1,"cnt":50}]}]})");
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, (std::vector<ItemCount>{ItemCount(4, 3)}));

    // The chest is set again for a second reward. An answer without drops resolves with an empty
    // list, which differs from the nullopt of an unanswered call.
    Apply(R"({"xy":[4,7]})");
    const auto none = TakeReward(R"({"result":"ok"})");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

} // namespace
