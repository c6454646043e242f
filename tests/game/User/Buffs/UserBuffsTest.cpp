// The buff model: the "buff" section replaces the store and the running buffs
// whole, running buffs end on the clock, the places cost crystals only when
// the player can pay them, and each command is queued with its keys.

#include "game/User/Buffs/BuffsFixture.h"

#include "Network/Queries/ServerObjects/Buffs/ServerUserBuffs.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/ItemCountTime.h"
#include "User/UserItems.h"
#include "User/Buffs/UserBuffType.h"
#include "User/Delivery/UserDelivery.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Exercises the buff model through its public calls and reads the outcome from four places: the
// store, the active list, the held item counts and the queue of commands. State comes in either as
// a server section passed to Update or by direct assignment to Store and Active. Refused actions
// still return a resolved promise, so the tests tell success from refusal by what changed and what
// was queued. Time is the fixture's Now, and a test that moves it marks GameTime dirty before
// asking again.
class UserBuffsTest : public test::BuffsFixture {
protected:
    // A nullopt leaves that list out of the section, which is different from passing no section at
    // all.
    static ServerUserBuffs Section(std::optional<std::vector<int>> store, std::optional<std::vector<ItemCountTime>> active)
    {
        ServerUserBuffs record;
        record.Store = std::move(store);
        record.Active = std::move(active);
        return record;
    }

    // The record carries an absolute end time, so the seconds left are added to Now at the moment
    // of the call.
    ItemCountTime Running(int id, std::int64_t secondsLeft) const
    {
        return ItemCountTime(Game::Static->Items->Get(id), 1, Now + secondsLeft);
    }

    // An empty place shows as 0, so a comparison of ids also checks where the holes are.
    std::vector<int> StoreIds() const
    {
        std::vector<int> ids;
        for (const auto& buff : Buffs().Store) {
            ids.push_back(buff != nullptr ? buff->Id : 0);
        }
        return ids;
    }
};

TEST_F(UserBuffsTest, TheSectionIsTheWholeBuffState)
{
    // The id 999 is not in the catalogue. Of the two money buffs the later one takes the first
    // one's position, so index 0 holds MONEY_BUFF_2 and the mill buff stays behind it.
    const ServerUserBuffs full = Section(std::vector<int>{MINE_BUFF, 999, FIELD_BUFF},
        std::vector<ItemCountTime>{Running(MONEY_BUFF, 60), Running(MILL_BUFF, 60), Running(MONEY_BUFF_2, 120)});
    Buffs().Update(&full);

    EXPECT_EQ(StoreIds(), (std::vector<int>{MINE_BUFF, 0, FIELD_BUFF})) << "an unknown id keeps its place empty";
    ASSERT_EQ(Buffs().Active.size(), 2U) << "a second buff of a kind replaces the first";
    EXPECT_EQ(Buffs().Active[0]->Item->Id, MONEY_BUFF_2);
    EXPECT_EQ(Buffs().Active[0]->TimeEnd, Now + 120);
    // Only the surviving money buff counts: 25, not 10 + 25 = 35.
    EXPECT_EQ(Buffs().GetExtraOrderBoardCoins(), 25);

    Buffs().Update(nullptr);
    EXPECT_EQ(Buffs().Active.size(), 2U) << "no section, no change";

    // A section that is present but has neither list empties both, unlike the null section above.
    const ServerUserBuffs empty = Section(std::nullopt, std::nullopt);
    Buffs().Update(&empty);
    EXPECT_TRUE(Buffs().Store.empty());
    EXPECT_TRUE(Buffs().Active.empty());
    EXPECT_EQ(Buffs().GetExtraOrderBoardCoins(), 0);
}

TEST_F(UserBuffsTest, ARunningBuffEndsOnTheClockAndTheTimerDropsIt)
{
    const ServerUserBuffs record = Section(std::nullopt, std::vector<ItemCountTime>{Running(FIELD_BUFF, 3)});
    Buffs().Update(&record);
    // 60 frames of 0.02 seconds make 1.2 seconds, enough for the timer to run while the buff still
    // has time left.
    Frames(60, 0.02f);
    ASSERT_EQ(Buffs().Active.size(), 1U) << "still running after a second";
    EXPECT_NE(Buffs().GetActiveBuffWithType(UserBuffType::FIELDS), nullptr);

    Now += 3;
    GameTime::SetDirty();
    // The lookup compares the end time with the clock itself, so an ended buff stops working at
    // once, even though its entry stays in Active until the timer removes it in later frames.
    EXPECT_EQ(Buffs().GetActiveBuffWithType(UserBuffType::FIELDS), nullptr) << "over before the timer has run";
    EXPECT_EQ(Buffs().Active.size(), 1U);
    Frames(60, 0.02f);
    EXPECT_TRUE(Buffs().Active.empty());
}

TEST_F(UserBuffsTest, TargetedBuffsAreFoundForTheirItemsAndEntities)
{
    const ServerUserBuffs record =
        Section(std::nullopt, std::vector<ItemCountTime>{Running(FIELD_BUFF, 60), Running(MILL_BUFF, 60)});
    Buffs().Update(&record);
    Item wheat;
    wheat.Id = WHEAT;
    Item other;
    other.Id = 11;
    EXPECT_NE(Buffs().GetActiveBuffForItem(UserBuffType::FIELDS, wheat), nullptr);
    EXPECT_EQ(Buffs().GetActiveBuffForItem(UserBuffType::FIELDS, other), nullptr);
    EXPECT_EQ(Buffs().GetActiveBuffForItem(UserBuffType::PRODUCTION, wheat), nullptr);

    Entity mill;
    mill.Id = 300;
    Entity bakery;
    bakery.Id = 301;
    // With a list of kinds, a buff fits if its kind is one of them and its targets include the
    // entity. The mill buff is therefore found here, but not for the bakery, nor when only
    // FISH_PRODUCTION is asked for.
    const std::vector<int> production{UserBuffType::PRODUCTION, UserBuffType::FISH_PRODUCTION};
    EXPECT_NE(Buffs().GetActiveBuffForEntity(mill, production), nullptr);
    EXPECT_EQ(Buffs().GetActiveBuffForEntity(bakery, production), nullptr);
    EXPECT_EQ(Buffs().GetActiveBuffForEntity(mill, {UserBuffType::FISH_PRODUCTION}), nullptr);
}

TEST_F(UserBuffsTest, ThePriceOfTheNextPlaceComesFromItsRowOrTheLastOne)
{
    struct Case {
        std::map<int, int> Prices;
        int Stored;
        int Expected;
    };
    // The place being priced is the stored count plus one. With 5 stored, place 6 has no row and
    // takes the last price, 30. With rows 1 and 3 only, place 2 takes the 10 of the row below it,
    // not the 30 above. With a row for place 2 only, place 1 takes its 20, and an empty table
    // gives 0.
    const Case cases[] = {
        {{{1, 10}, {2, 20}, {3, 30}}, 0, 10},
        {{{1, 10}, {2, 20}, {3, 30}}, 1, 20},
        {{{1, 10}, {2, 20}, {3, 30}}, 5, 30},
        {{{1, 10}, {3, 30}}, 1, 10},
        {{{2, 20}}, 0, 20},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        Game::Static->Settings->BUFF_STORE_PRICES = c.Prices;
        // Only the number of stored buffs matters for the price, so the same buff fills each
        // place.
        Buffs().Store.assign(static_cast<std::size_t>(c.Stored), Buff(FIELD_BUFF));
        EXPECT_EQ(Buffs().GetAddToStorePrice(), c.Expected) << c.Stored << " stored";
        EXPECT_EQ(Buffs().GetAddToStoreItemCount(), ItemCount(CRYSTALS, c.Expected));
    }
}

// Puts a buff away into a store of `stored` places filled (two are free) with `crystals` held.
TEST_F(UserBuffsTest, PuttingAwayPaysForAPlaceOnlyWhenTheStoreIsFullAndThePlayerCanPay)
{
    struct Case {
        const char* Name;
        int Stored;
        int Crystals;
        bool Stores;
        int CrystalsAfter;
    };
    // The third place costs 30 crystals: 40 held leave 10, while 29 are one short and nothing is
    // taken. A paid place takes the store past its two free ones, to a size of 3.
    const Case cases[] = {
        {"a free place", 1, 0, true, 0},
        {"full, crystals held", 2, 40, true, 10},
        {"full, too few crystals", 2, 29, false, 29},
    };
    for (const Case& c : cases) {
        Queued.clear();
        Buffs().Store.assign(static_cast<std::size_t>(c.Stored), Buff(MINE_BUFF));
        // Hold sets the count instead of adding to it, so each case starts from its own numbers.
        Hold(CRYSTALS, c.Crystals);
        Hold(FIELD_BUFF, 1);

        EXPECT_TRUE(Buffs().PutToStore(Buff(FIELD_BUFF)).IsResolved()) << c.Name;

        EXPECT_EQ(Held(CRYSTALS), c.CrystalsAfter) << c.Name;
        EXPECT_EQ(Buffs().Store.size(), static_cast<std::size_t>(c.Stored + (c.Stores ? 1 : 0))) << c.Name;
        EXPECT_EQ(Held(FIELD_BUFF), c.Stores ? 0 : 1) << c.Name;
        // This has to stop the test on a mismatch, because the lines below index the first queued
        // command.
        ASSERT_EQ(Queued.size(), c.Stores ? 1U : 0U) << c.Name;
        if (c.Stores) {
            EXPECT_EQ(Queued[0]["action"], "buffputstore");
            EXPECT_EQ(Queued[0]["id"], FIELD_BUFF);
        }
    }
}

TEST_F(UserBuffsTest, ActivatingWithoutAFreeSlotIsRefusedUnlessThePlayerCanPay)
{
    struct Case {
        const char* Name;
        int Running;
        int Crystals;
        bool Activates;
        int CrystalsAfter;
    };
    // The extra slot costs 15 crystals: 20 held leave 5, and 14 are one short. The buff already
    // running is of another kind, so activating the field buff cannot pass as a restart.
    const Case cases[] = {
        {"a free slot", 0, 0, true, 0},
        {"no slot, crystals held", 1, 20, true, 5},
        {"no slot, too few crystals", 1, 14, false, 14},
    };
    for (const Case& c : cases) {
        Queued.clear();
        Buffs().Store = {Buff(FIELD_BUFF)};
        Buffs().Active.clear();
        if (c.Running > 0) {
            Buffs().Active.push_back(UserBuff::Of(Buff(MILL_BUFF), Now + 60));
        }
        Hold(CRYSTALS, c.Crystals);

        EXPECT_TRUE(Buffs().ActivateBuff(Buff(FIELD_BUFF)).IsResolved()) << c.Name;

        EXPECT_EQ(Held(CRYSTALS), c.CrystalsAfter) << c.Name;
        EXPECT_EQ(Buffs().Store.empty(), c.Activates) << c.Name;
        auto running = Buffs().GetActiveBuffWithType(UserBuffType::FIELDS);
        // The end time is read through this pointer below, so a wrong outcome must end the test
        // here.
        ASSERT_EQ(running != nullptr, c.Activates) << c.Name;
        EXPECT_EQ(QueuedActions(), c.Activates ? std::vector<std::string>{"buffactivation"} : std::vector<std::string>{})
            << c.Name;
        if (c.Activates) {
            EXPECT_EQ(running->TimeEnd, Now + 3600) << c.Name;
            EXPECT_EQ(Queued[0]["id"], FIELD_BUFF);
        }
    }
}

TEST_F(UserBuffsTest, ActivatingAKindThatRunsRestartsItInsteadOfAddingUp)
{
    // Three slots leave room for both buffs, so a single entry at the end comes from their shared
    // kind and not from a lack of slots.
    Game::Static->Settings->BUFF_ACTIVE_SLOTS = 3;
    Buffs().ActivateBuff(Buff(MONEY_BUFF));
    Now += 100;
    GameTime::SetDirty();
    Buffs().ActivateBuff(Buff(MONEY_BUFF_2));

    ASSERT_EQ(Buffs().Active.size(), 1U);
    EXPECT_EQ(Buffs().Active[0]->Item->Id, MONEY_BUFF_2);
    // The new end counts from the second activation, 100 seconds later; what was left of the first
    // buff is not added.
    EXPECT_EQ(Buffs().Active[0]->TimeEnd, Now + 1200);
}

TEST_F(UserBuffsTest, StoreAndActiveCommandsApplyOnlyToWhatIsThere)
{
    Buffs().Store = {Buff(MINE_BUFF), Buff(MILL_BUFF)};
    Hold(FIELD_BUFF, 2);

    // Seven calls follow and four take effect. The first replacement puts the field buff in place
    // 1 and uses one of the two held, the second names a buff that is not stored, and the repeated
    // store delete finds nothing. The item delete uses up the last held buff, and of the active
    // buffs only the one still running is removed.
    Buffs().ReplaceBuff(Buff(MINE_BUFF), Buff(FIELD_BUFF));
    Buffs().ReplaceBuff(Buff(PAUSE_BUFF), Buff(FIELD_BUFF));
    Buffs().DeleteFromStore(Buff(MILL_BUFF));
    Buffs().DeleteFromStore(Buff(MILL_BUFF));
    Buffs().DeleteFromItems(Buff(FIELD_BUFF));
    // An end time equal to Now already counts as over, so deleting this buff sends no command and
    // leaves it in the list.
    auto over = UserBuff::Of(Buff(MONEY_BUFF), Now);
    auto running = UserBuff::Of(Buff(MINE_BUFF), Now + 60);
    Buffs().Active = {over, running};
    Buffs().DeleteFromActive(over);
    Buffs().DeleteFromActive(running);

    EXPECT_EQ(StoreIds(), (std::vector<int>{FIELD_BUFF}));
    EXPECT_EQ(Held(FIELD_BUFF), 0);
    EXPECT_EQ(Buffs().Active, (std::vector<std::shared_ptr<UserBuff>>{over}));
    ASSERT_EQ(QueuedActions(),
        (std::vector<std::string>{"buffputstore", "buffstoretrash", "bufftrash", "buffactivetrash"}));
    EXPECT_EQ(Queued[0]["id"], FIELD_BUFF);
    EXPECT_EQ(Queued[0]["n"], 1) << "places count from 1";
    EXPECT_EQ(Queued[1]["id"], MILL_BUFF);
    EXPECT_EQ(Queued[3]["id"], MINE_BUFF);
}

TEST_F(UserBuffsTest, HeldBuffItemsGoToTheStoreUntilItIsFull)
{
    Hold(FIELD_BUFF, 1);
    Hold(MINE_BUFF, 1);
    Hold(PAUSE_BUFF, 1);
    // Two places take the field and mine buffs; the third buff meets a full store and opens the
    // window instead. The pass still resolves, with one log line for the whole run.
    LogRecord log;

    EXPECT_TRUE(Buffs().CheckBuffItems().IsResolved());

    EXPECT_EQ(StoreIds(), (std::vector<int>{FIELD_BUFF, MINE_BUFF}));
    EXPECT_EQ(Windows->Calls, std::vector<std::string>{"store full 105"});
    EXPECT_EQ(QueuedActions(), (std::vector<std::string>{"buffputstore", "buffputstore"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"checkBuffItems"});
}

// A booster won in play is put away as it lands; one landing while the
// store-full window is open waits for that window instead of opening a second.
TEST_F(UserBuffsTest, ABuffThatLandsIsPutAwayAndALandingDuringAWindowWaitsForIt)
{
    // The reward is held before it flies, and held again once it lands.
    auto land = [](int id) {
        Hold(id, Held(id) + 1);
        const ItemCount drop(Game::Static->Items->Get(id), 1);
        Items().OnDropStart(drop, 1);
        Items().OnDropFinish(drop, 1);
    };
    land(FIELD_BUFF);
    land(MINE_BUFF);
    EXPECT_EQ(StoreIds(), (std::vector<int>{FIELD_BUFF, MINE_BUFF}));
    EXPECT_EQ(Held(FIELD_BUFF), 0);
    EXPECT_EQ(QueuedActions(), (std::vector<std::string>{"buffputstore", "buffputstore"}));

    engine::Promise<void> answer;
    // The window stays open while this promise is pending, so both landings below fall into the
    // same wait.
    Windows->StoreFullAnswer = answer;
    land(PAUSE_BUFF);
    land(PAUSE_BUFF);
    EXPECT_EQ(Windows->Calls, std::vector<std::string>{"store full 105"});
    EXPECT_EQ(Held(PAUSE_BUFF), 2);

    // The pending answer is taken away before it is resolved, because resolving starts the next
    // pass at once and that pass opens the window again.
    Windows->StoreFullAnswer.reset();
    answer.Resolve();
    EXPECT_EQ(Windows->Calls, (std::vector<std::string>{"store full 105", "store full 105"}))
        << "the pass looks again once the window is answered";
    // Both pause buffs are still held and the store is still full, so the second pass queues
    // nothing new.
    EXPECT_EQ(QueuedActions().size(), 2U);
}

TEST_F(UserBuffsTest, APausedDeliveryNeedsARunningSearchAndExplainsARefusalWhenAsked)
{
    // The flag decides only whether a refusal opens an info window; the answer is false either
    // way.
    EXPECT_FALSE(Buffs().CanActivate(*Buff(PAUSE_BUFF), false));
    EXPECT_TRUE(Windows->Calls.empty());
    EXPECT_FALSE(Buffs().CanActivate(*Buff(PAUSE_BUFF), true));
    EXPECT_EQ(Windows->Calls, std::vector<std::string>{"info buff_delivery_not_available"});

    // An end time in the future makes the delivery search count as running, which is what this
    // buff needs.
    Game::User->Delivery->TimeEnd = Now + 30;
    EXPECT_TRUE(Buffs().CanActivate(*Buff(PAUSE_BUFF), true));
    EXPECT_FALSE(Buffs().CanActivate(*Buff(MINE_BUFF), false)) << "there is no mine";
    EXPECT_TRUE(Buffs().CanActivate(*Buff(MONEY_BUFF), false));
}

TEST_F(UserBuffsTest, TheBonusTextHasTheKindsSignAndPercent)
{
    EXPECT_EQ(UserBuffType::GetBonusString(*Buff(MINE_BUFF)), "+15");
    EXPECT_EQ(UserBuffType::GetBonusString(*Buff(MONEY_BUFF)), "+10%");
    EXPECT_EQ(UserBuffType::GetBonusString(*Buff(PAUSE_BUFF)), "-30%");
    EXPECT_EQ(UserBuffType::GetIdByString("searchcarfree"), UserBuffType::DELIVERY);
    // The career kind has no string in either direction: its name reads as NONE, and its id gives
    // an empty text.
    EXPECT_EQ(UserBuffType::GetIdByString("career"), UserBuffType::NONE);
    EXPECT_EQ(UserBuffType::GetStringById(UserBuffType::CAREER), "");
}

TEST_F(UserBuffsTest, FillingTheTrainBoxesWaitsForTheAnswerAndAppliesItsBuffs)
{
    // The answer must be scripted before the command goes out. Its store holds 104, the id of
    // MINE_BUFF, so the store check shows that the answer was applied by the time the promise
    // resolved.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "buff": {"store": [104]}}}})"});
    bool done = false;
    Buffs().BuffTrainFillBox(*UserBuff::Of(Buff(MONEY_BUFF), Now + 60)).Done([&done] { done = true; });

    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(StoreIds(), std::vector<int>{MINE_BUFF});
    ASSERT_EQ(_server.Requests().size(), 1U);
    const engine::json::Value sent = SentJson(_server.Requests()[0]);
    EXPECT_EQ(sent["action"], "buffuse");
    EXPECT_EQ(sent["id"], MONEY_BUFF);
}

} // namespace
