// The beauty salon's model: the catalogue and the record applied, the board
// built from the saved ids with the max tiles' extra rewards in row order,
// the board's rewards, the next tile by chance, the moves spent and given
// back, and the three commands.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Network/Queries/ServerObjects/Party/BeautySaloonData.h"
#include "Network/Queries/ServerObjects/Party/PartyBeautySaloonStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Static/Items/Item.h"
#include "User/Offers/Party/BeautySaloon.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The two ids must match items.json below: 1900 is also the item named under "move" in CATALOGUE,
// and 1901 is the second item used in rewards.
constexpr int MOVE = 1900;
constexpr int GEM = 1901;

// Tests the salon of a Hawaii party that this class creates itself, beside the plain Party of the
// base fixture; both carry the id OFFER. A test feeds the model through Apply, as a server record
// would, and then reads the model, the item counts and the commands in Queued.
class BeautySaloonTest : public test::PartyFixture {
protected:
    BeautySaloonTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "1732": {"id": 1732, "#id": "party_coupon"}, "1900": {"id": 1900, "#id": "bs_move"},
            "1901": {"id": 1901, "#id": "bs_gem"}}})"}});
        // Static has to exist before LoadWithCrc is called through it. The move item is looked up
        // by the id in CATALOGUE, so items.json is loaded first.
        Hawaii->Static = std::make_shared<PartyStaticData>();
        Hawaii->Static->LoadWithCrc(*test::AnswerPart({{"party_beauty_saloon.json", CATALOGUE}}));
        // Both handlers capture this and only count, so a test can tell one raise from two. Events
        // owns the subscriptions.
        Events.Add(Saloon().OnSaloonUpdate.Subscribe([this] { ++SaloonUpdates; }));
        Events.Add(Saloon().RewardUpdated.Subscribe([this] { ++RewardUpdates; }));
    }
    // The handlers write to members of this object, so they are dropped before any member is
    // destroyed.
    ~BeautySaloonTest() override { Events.Clear(); }

    BeautySaloon& Saloon() { return *Hawaii->BeautySaloon; }
    void Apply(const std::string& section) { Saloon().Update(Record<BeautySaloonData>(section)); }
    // The 1 matches the second argument that Hold passes to Update, so this reads the same counts
    // that Hold writes.
    static int Held(int item) { return Items().Get(item, 1); }

    // Ids of the board's squares, 0 for empty.
    std::vector<int> Ids(const BeautySaloon::Tiles& tiles)
    {
        std::vector<int> ids;
        for (const auto& tile : tiles) {
            ids.push_back(tile != nullptr ? tile->Id() : 0);
        }
        return ids;
    }
    static std::vector<ItemCount> Reward(const std::shared_ptr<ICell>& tile)
    {
        // An empty square gives an empty list, so a missing tile fails the comparison instead of
        // dereferencing null.
        return tile != nullptr ? tile->Reward() : std::vector<ItemCount>{};
    }

    // A 2 × 2 board; kind 3 is the max kind, listed before 2 in the file.
    static constexpr const char* CATALOGUE = R"({"sizex": 2, "sizey": 2, "adp_id": 77,
        "cells": {"1": {"reward": [{"id": 1732, "cnt": 1}], "probability": 2},
                  "3": {"reward": [{"id": 1732, "cnt": 5}], "probability": 0},
                  "2": {"reward": [{"id": 1732, "cnt": 2}, {"id": 1901, "cnt": 1}], "probability": 1}},
        "move": {"item": 1900}, "start_moves": 20})";

    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(OFFER);
    engine::CompositeDisposable Events;
    int SaloonUpdates = 0;
    int RewardUpdates = 0;
};

TEST_F(BeautySaloonTest, TheCatalogueGivesTheKindsInFileOrderWithTheLargestIdAsTheMaxKind)
{
    const auto salon = Saloon().Static();
    ASSERT_NE(salon, nullptr);
    EXPECT_EQ(salon->AdvertId, 77);
    EXPECT_EQ(salon->StartMoves, 20);
    ASSERT_NE(Saloon().MoveItem(), nullptr);
    EXPECT_EQ(Saloon().MoveItem()->Id, MOVE);
    const auto& kinds = Saloon().GetAllCells();
    ASSERT_EQ(kinds.size(), 3u);
    // The order is that of the JSON text, 1, 3, 2, not sorted by id. Kind 3 is the max kind
    // although it stands in the middle, which shows that the largest id decides and not the last
    // place.
    EXPECT_EQ(Ids({kinds.begin(), kinds.end()}), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(std::vector<bool>({kinds[0]->IsMax(), kinds[1]->IsMax(), kinds[2]->IsMax()}),
        std::vector<bool>({false, true, false}));
    EXPECT_EQ(kinds[2]->Icon(), "img/Party/BeautySaloon/2048_2");
    // Comparing addresses shows that a second call returns the same container, so references taken
    // from it stay usable between calls.
    EXPECT_EQ(&Saloon().GetAllCells(), &kinds) << "built once";
}

TEST_F(BeautySaloonTest, TheSavedBoardFillsRowByRowAndLeavesShortAndNonPositiveEntriesEmpty)
{
    struct Case {
        const char* Field;
        std::vector<int> Board;
    };
    // The board has 2 × 2 = 4 squares. Two ids leave the last two empty, 0 and -1 are empty
    // squares, 9 is empty because CATALOGUE has no such kind, and the fifth entry of the last case
    // falls off the end.
    const Case cases[] = {
        {R"([1, 2])", {1, 2, 0, 0}},
        {R"([0, -1, 2, 9])", {0, 0, 2, 0}},
        {R"([1, 1, 1, 1, 2])", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        Apply(std::string(R"({"field": )") + c.Field + "}");
        EXPECT_EQ(Ids(Saloon().GetField()), c.Board);
    }
}

TEST_F(BeautySaloonTest, MaxTilesTakeTheExtraRewardsInRowOrderAndThenTheNextReward)
{
    struct Case {
        const char* Rewards;
        std::vector<ItemCount> First, Second;
    };
    // Both boards are [3, 1, 0, 3], with max tiles at squares 0 and 3. With two lists in "rwrds"
    // each takes its own, 1 gem and 2 gems; with one list the second max tile falls back to "rwrd"
    // and its 9 gems. The extra comes after the tile's own 5 coupons.
    const Case cases[] = {
        {R"([[{"id": 1901, "cnt": 1}], [{"id": 1901, "cnt": 2}]])", {{1732, 5}, {GEM, 1}}, {{1732, 5}, {GEM, 2}}},
        {R"([[{"id": 1901, "cnt": 1}]])", {{1732, 5}, {GEM, 1}}, {{1732, 5}, {GEM, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rewards);
        Apply(std::string(R"({"field": [3, 1, 0, 3], "rwrd": [{"id": 1901, "cnt": 9}], "rwrds": )") + c.Rewards + "}");
        const auto board = Saloon().GetField();
        EXPECT_EQ(Reward(board[0]), c.First);
        EXPECT_EQ(Reward(board[1]), (std::vector<ItemCount>{{1732, 1}})) << "an ordinary tile has no extra";
        EXPECT_EQ(Reward(board[3]), c.Second);
    }
    // The board still holds two max tiles and "rwrds" has one list from the last case, so a
    // further max tile is past the end of the lists and takes the 9 gems of "rwrd".
    EXPECT_EQ(Reward(Saloon().GetCellById(3, std::nullopt)), (std::vector<ItemCount>{{1732, 5}, {GEM, 9}}))
        << "a freshly merged max tile follows the two on the board";
    EXPECT_EQ(Saloon().GetCellById(7, std::nullopt), nullptr);
}

TEST_F(BeautySaloonTest, AMaxTileWithoutAnyExtraKeepsItsOwnReward)
{
    Apply(R"({"field": [3]})");
    EXPECT_EQ(Reward(Saloon().GetField()[0]), (std::vector<ItemCount>{{1732, 5}}));
}

TEST_F(BeautySaloonTest, TheBoardsRewardsAreSummedPerItemInOrderOfFirstAppearance)
{
    Apply(R"({"field": [2, 1, 3, 2], "rwrds": [[{"id": 1901, "cnt": 4}]]})");
    // For the board 2, 1, 3, 2 the coupons are 2 + 1 + 5 + 2 = 10 and the gems 1 + 4 + 1 = 6, the
    // 4 being the extra of the max tile. Coupons come first because the first tile lists them
    // first.
    EXPECT_EQ(Saloon().GetFieldRewards(), (std::vector<ItemCount>{{1732, 10}, {GEM, 6}}));
    // Summing into the first tile's own list would show here as more than 2 coupons.
    EXPECT_EQ(Reward(Saloon().GetField()[0]), (std::vector<ItemCount>{{1732, 2}, {GEM, 1}})) << "tiles unchanged";
}

TEST_F(BeautySaloonTest, TheNextTileIsDrawnByChanceHighestFirstAndNeverForTheLastMove)
{
    // The chances are 1, 4, 0 and 2, out of order on purpose, so that taking the kinds in list
    // order would give other results than taking the highest first.
    const std::vector<std::shared_ptr<Cell>> kinds{std::make_shared<Cell>(1, 1.0f, std::vector<ItemCount>{}, false),
        std::make_shared<Cell>(2, 4.0f, std::vector<ItemCount>{}, false),
        std::make_shared<Cell>(3, 0.0f, std::vector<ItemCount>{}, true),
        std::make_shared<Cell>(4, 2.0f, std::vector<ItemCount>{}, false)};
    struct Case {
        float R;
        int Kind;
    };
    // The chances add up to 7 and are walked as kind 2 (4), kind 4 (2), kind 1 (1). So kind 2
    // reaches to 4/7, about 0.571, kind 4 to 6/7, about 0.857, and kind 1 to the end: 0.5 gives 2,
    // 0.6 and 0.7 give 4, and 1.0 still gives a kind, 1.
    for (const Case& c : {Case{0.0f, 2}, Case{1.0f, 1}, Case{0.7f, 4}, Case{0.5f, 2}, Case{0.6f, 4}}) {
        SCOPED_TRACE(c.R);
        const auto chosen = BeautySaloon::ChooseByChance(kinds, c.R);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->Id(), c.Kind);
    }
    EXPECT_EQ(BeautySaloon::ChooseByChance({kinds[2]}, 0.5f), nullptr) << "no kind of positive chance";

    Hold({{MOVE, 1}});
    EXPECT_EQ(Saloon().GetNextCell(), nullptr) << "one move left: nothing is placed after it";
    Hold({{MOVE, 2}});
    // A fixed seed makes the 50 draws the same on every run.
    engine::Random::Seed(175);
    for (int draw = 0; draw < 50; ++draw) {
        const auto next = Saloon().GetNextCell();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next->Id(), 3) << "a kind of chance 0 never comes";
    }
}

TEST_F(BeautySaloonTest, SavingAMoveSpendsItAndSendsTheBoardWithTheNewMaxTiles)
{
    Apply(R"({"field": [3, 0, 0, 0]})");
    Hold({{MOVE, 3}});
    // The board holds ICell pointers, so the kind returned by GetCellById is cast while its
    // ownership stays shared.
    const auto tile = [this](int id) { return std::static_pointer_cast<ICell>(Saloon().GetCellById(id, 0)); };
    struct Case {
        BeautySaloon::Tiles Field;
        int Reward;
    };
    // "reward" counts the max tiles added since the board known before the save. That board has
    // one, so three max tiles send 2, and a board with one sends 0.
    const Case cases[] = {
        {{tile(3), tile(3), tile(3), nullptr}, 2},
        {{tile(3), nullptr, tile(1), nullptr}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reward);
        Queued.clear();
        // SaveField replaced fieldIds in the previous round, so the starting board is put back;
        // otherwise the second case would be counted against three max tiles.
        Apply(R"({"field": [3, 0, 0, 0]})");
        Saloon().SaveField(c.Field);
        ASSERT_EQ(Queued.size(), 1u);
        EXPECT_EQ(Queued[0].value("action", ""), "party_beauty_saloon");
        EXPECT_EQ(Queued[0].value("reward", -1), c.Reward);
        EXPECT_EQ(Queued[0]["field"], engine::json::Value(Ids(c.Field)));
        EXPECT_EQ(Saloon().fieldIds, Ids(c.Field));
    }
    // Three moves less one for each of the two saves.
    EXPECT_EQ(Held(MOVE), 1);

    Hold({{MOVE, 0}});
    Queued.clear();
    Saloon().SaveField({tile(1), nullptr, nullptr, nullptr});
    EXPECT_TRUE(Queued.empty()) << "no move, nothing saved";
    // The refused save leaves the board of the last successful one in place.
    EXPECT_EQ(Saloon().fieldIds, (std::vector<int>{3, 0, 1, 0}));
    EXPECT_FALSE(Saloon().DoMove());
}

TEST_F(BeautySaloonTest, TheGameEndGivesTheStartingMovesAtOnceAndItsAnswerRaisesTheUpdateOnce)
{
    Hold({{MOVE, 0}});
    Saloon().EndSaloonGame();
    // The 20 comes from "start_moves" in CATALOGUE and is credited locally, without waiting for
    // the server.
    EXPECT_EQ(Held(MOVE), 20) << "before any answer";
    EXPECT_TRUE(Saloon().WaitingForRequest);
    ASSERT_EQ(Actions(), (std::vector<std::string>{"party_beauty_saloon_end"}));
    EXPECT_EQ(Queued[0].value("id", 0), OFFER);

    // The clock stands at START, 1800000000, so this end time is 600 seconds away. The record also
    // ends the wait begun by EndSaloonGame, and that is what raises OnSaloonUpdate.
    Apply(R"({"field": [1, 2, 0, 0], "tm": 1800000600})");
    EXPECT_FALSE(Saloon().WaitingForRequest);
    EXPECT_EQ(SaloonUpdates, 1);
    EXPECT_EQ(Saloon().WaitTimeLeft(), 600);
    Apply(R"({"tm": 1800000900})");
    EXPECT_EQ(Saloon().EndTime, 1800000900);
    EXPECT_EQ(SaloonUpdates, 1) << "no game end pending";
    // START + 1000 is 100 seconds past the end time of 1800000900, and the difference is cut off
    // at 0.
    SetNow(START + 1000);
    EXPECT_EQ(Saloon().WaitTimeLeft(), 0) << "never below 0";
}

TEST_F(BeautySaloonTest, ARecordChangesOnlyWhatItCarries)
{
    Apply(R"({"field": [1], "rwrds": [[{"id": 1901, "cnt": 1}]], "rwrd": [{"id": 1901, "cnt": 2}], "tm": 5,
        "speed_up": {"id": 2, "cnt": 7}, "moves_pos": 1617})");
    EXPECT_EQ(RewardUpdates, 1);
    // This record has none of the fields checked below, and the null record after it must be
    // accepted as well. RewardUpdated stays at one raise, since neither carries rewards.
    Apply(R"({"steps_boughted": 3})");
    Saloon().Update(nullptr);
    EXPECT_EQ(RewardUpdates, 1);
    EXPECT_EQ(Saloon().fieldIds, (std::vector<int>{1}));
    EXPECT_EQ(Saloon().Rewards.size(), 1u);
    EXPECT_EQ(Saloon().NextReward, (std::vector<ItemCount>{{GEM, 2}}));
    EXPECT_EQ(Saloon().EndTime, 5);
    ASSERT_TRUE(Saloon().SpeedUpPrice.has_value());
    EXPECT_EQ(*Saloon().SpeedUpPrice, ItemCount(2, 7));
}

TEST_F(BeautySaloonTest, TheSpeedUpPaysTheWaitAwayAndTellsTheServer)
{
    Hold({{2, 10}});
    Apply(R"({"tm": 1800000600, "speed_up": {"id": 2, "cnt": 7}})");
    Saloon().SpeedUpSaloon();
    // The local end time is cleared at once, before any answer, and 10 - 7 = 3 of item 2 are left.
    EXPECT_EQ(Saloon().EndTime, 0);
    EXPECT_EQ(Saloon().WaitTimeLeft(), 0);
    EXPECT_EQ(Held(2), 3);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"party_beauty_saloon_speedup"}));
}

} // namespace
