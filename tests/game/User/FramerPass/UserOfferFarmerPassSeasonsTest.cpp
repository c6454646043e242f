// The farmer pass beyond the current pass: which seasons were played and can
// be continued or started, the marks of the order board, the free orders'
// timers, the ticket hint and the layout values of the pass window.

#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserItems.h"

#include "engine/core/Random.h"
#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Fixes the clock at NOW and loads a small season table in which seasons 1 to 3 point to offers
// 101 to 103 and season 4 has no offer. Seen() then feeds records to passes, which enter the
// static history that the season questions read. Running() gives the board and ticket tests a
// started pass of season 3 that is also the current one. Constructor and destructor both empty the
// static pass state, so no test depends on the one before it.
class UserOfferFarmerPassSeasonsTest : public test::CatalogueFixture {
public:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int TOKEN = 40;
    static constexpr int CAR_TICKET = 42;
    static constexpr int TRAIN_TICKET = 43;

protected:
    UserOfferFarmerPassSeasonsTest()
    {
        // The season table reads every pass seen so far: start from none.
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        // A server offset an earlier test left would move the clock away from NOW.
        GameTime::Reset();
        // A fixed clock makes time left an exact number, so NOW + 3661 can be compared with 3661.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        // 42 and 43 are the car and train tickets. 44 is an ordinary item, there to show that it
        // gets no ticket hint.
        Load({{"items.json", R"({"items": {"40": {"id": 40, "#id": "FarmerToken"},
                "42": {"id": 42, "#id": "FarmerCarOrder"}, "43": {"id": 43, "#id": "FarmerTrain"},
                "44": {"id": 44, "#id": "Egg"}}})"},
            {"fp_seasons.json", R"({"1": {"id": 1, "action": 101}, "2": {"id": 2, "action": 102},
                "3": {"id": 3, "action": 103}, "4": {"id": 4}})"}});
        PlayerWith({});
    }

    ~UserOfferFarmerPassSeasonsTest() override
    {
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        GameTime::Reset();
    }

    // A pass seen with the given record fields; it becomes current with stages.
    static std::shared_ptr<UserOfferFarmerPass> Seen(int offerId, const std::string& fields)
    {
        auto pass = std::make_shared<UserOfferFarmerPass>(offerId);
        // The fields are spliced into the record as raw JSON text. Without a "stage" among them
        // the pass enters the history but does not become current. The history keeps it alive, so
        // callers may ignore the returned pointer.
        pass->Update(*engine::json::FromText<ServerOfferFarmPass>(R"({"id": )" + std::to_string(offerId) + ", " + fields + "}"));
        return pass;
    }

    // A started, running current pass of season 3 whose need is far from reached.
    static std::shared_ptr<UserOfferFarmerPass> Running()
    {
        // The only stage needs 100 tokens and the player starts with none, so the pass does not
        // complete by itself.
        auto pass = Seen(103, R"("ttl": 1, "res_need": 60, "season": 3, "stp": 1, "stage": {"1": {"t": 100}})");
        pass->TimeEnd = NOW + 3600;
        return pass;
    }

    static void Hold(int itemId, int count)
    {
        const std::map<int, int> counts{{itemId, count}};
        Game::User->Items->Update(&counts, 1);
    }
};

TEST_F(UserOfferFarmerPassSeasonsTest, TheSeasonTableFollowsThePassesPlayed)
{
    using P = UserOfferFarmerPass;
    // With an empty history season 1 is open at once, while a later season has to wait until the
    // one before it has been played.
    EXPECT_TRUE(P::isSeasonNewToPlay(1)) << "there is no season 0";
    EXPECT_FALSE(P::isSeasonNewToPlay(2));
    EXPECT_EQ(P::getLastAvailableSeason(), 1);
    EXPECT_TRUE(P::isSeasonLastAvailable(1)) << "season 2 waits for season 1";

    // A time to live above 0 makes season 1 played. 45 of the 60 tokens are done, and "init_tm"
    // and "init_its" are the time and price of continuing.
    Seen(101, R"("ttl": 5, "res_need": 60, "res_last": 45, "init_tm": 300, "init_its": {"id": 40, "cnt": 2})");
    // This pass is in the history, but its time to live of 0 keeps season 2 unplayed and therefore
    // still new.
    Seen(102, R"("ttl": 0, "res_need": 10)");
    struct Case {
        int Season;
        bool Played;
        bool New;
        bool Continue;
        bool Finished;
        int Percent;
    };
    // Season 1 shows 45 * 100 / 60 = 75 percent. The other rows each give a different reason for a
    // season not to count as played, and all of them yield 0 percent.
    const Case cases[] = {
        {1, true, false, true, false, 75},
        {2, false, true, false, false, 0}, // its pass has no time to live: not played
        {3, false, false, false, false, 0}, // its pass was never seen
        {4, false, false, false, false, 0}, // no offer id
        {9, false, false, false, false, 0}, // not in the catalogue
    };
    // The season number is printed with each failure, which tells the table rows apart.
    for (const Case& c : cases) {
        EXPECT_EQ(P::isSeasonPlayed(c.Season), c.Played) << c.Season;
        EXPECT_EQ(P::isSeasonNewToPlay(c.Season), c.New) << c.Season;
        EXPECT_EQ(P::isSeasonAvailableToContinue(c.Season), c.Continue) << c.Season;
        EXPECT_EQ(P::isSeasonFinished(c.Season), c.Finished) << c.Season;
        EXPECT_EQ(P::getSeasonContinuePrc(c.Season), c.Percent) << c.Season;
    }
    EXPECT_EQ(P::getSeasonContinueTime(1), 300);
    ASSERT_TRUE(P::getSeasonContinuePrice(1).has_value());
    EXPECT_EQ(P::getSeasonContinuePrice(1)->Count, 2);
    // A season without a pass has no price at all, so callers have to check the optional before
    // reading it.
    EXPECT_FALSE(P::getSeasonContinuePrice(3).has_value());
    EXPECT_TRUE(P::isSomeSeasonAvailableToContinue());
    // Playing season 1 opened season 2, and the chain stops there because season 2 is unplayed.
    EXPECT_EQ(P::getLastAvailableSeason(), 2);
    EXPECT_TRUE(P::isSeasonLastAvailable(2)) << "season 3 is not to play until season 2 is played";
    EXPECT_EQ(P::getCurrentSeason(), 2);
}

TEST_F(UserOfferFarmerPassSeasonsTest, ASeasonWithoutTokensLeftIsFinishedOnlyOnceItsTimeIsOver)
{
    using P = UserOfferFarmerPass;
    // The stage makes this pass current. No end time is set, so its time already counts as over.
    auto pass = Seen(101, R"("ttl": 5, "res_need": 0, "season": 1, "stage": {"1": {"t": 5}})");
    ASSERT_EQ(P::CUR_FARMER_PASS, pass);
    EXPECT_EQ(P::getSeasonContinuePrc(1), 0) << "no division by a need of 0";
    EXPECT_TRUE(P::isSeasonFinished(1)) << "the current pass's time is over";
    EXPECT_EQ(P::getActiveSeasonId(), 0);

    // Only the end time changes here, and it turns the season from finished to active.
    pass->TimeEnd = NOW + 60;
    EXPECT_FALSE(P::isSeasonFinished(1)) << "still running";
    EXPECT_EQ(P::getActiveSeasonId(), 1);
    // Season 1 is played even while it runs, so the last available and the current season are both
    // 2 although the active one is 1.
    EXPECT_EQ(P::getLastAvailableSeason(), 2);
    EXPECT_EQ(P::getCurrentSeason(), 2);
    // Starts again from an empty history. The three passes that follow carry no stages, so none of
    // them becomes current.
    P::CUR_FARMER_PASS.reset();
    P::ALL_FARMER_PASS.clear();
    Seen(101, R"("ttl": 5, "res_need": 0)");
    Seen(102, R"("ttl": 5, "res_need": 0)");
    Seen(103, R"("ttl": 5, "res_need": 0)");
    // Season 4 is returned although it has no offer id, since the answer is simply the season that
    // follows the last one played.
    EXPECT_EQ(P::getLastAvailableSeason(), 4) << "the season after the last one played";
    EXPECT_FALSE(P::isSeasonLastAvailable(4)) << "there is no season 5";
    P::ALL_FARMER_PASS.clear();
    // An empty season table gives -1 for the last available season but 0 for the current one, so
    // the two "none" values differ.
    Game::Static->FarmerPass = std::make_shared<FarmerPass>();
    EXPECT_EQ(P::getLastAvailableSeason(), -1);
    EXPECT_EQ(P::getCurrentSeason(), 0);
}

TEST_F(UserOfferFarmerPassSeasonsTest, TheBoardMarkTellsOfPassOrdersOrOfATicketToTurnIntoOne)
{
    auto pass = Running();
    auto board = std::make_shared<UserCarOrders>();
    Game::User->CarOrders = board;
    // The argument decides whether a held ticket counts. With true, a ticket that could become an
    // order raises the mark. With false, just the pass orders already on the board do.
    EXPECT_FALSE(pass->isAlarmNeededObjectBoard(true));
    // No ticket is held yet, so this asks only whether the board lacks a pass order, not whether
    // one can be made.
    EXPECT_TRUE(UserOfferFarmerPass::needToGenerate(UserOfferFarmerPass::ORDER_CAR_2));
    Hold(CAR_TICKET, 1);
    EXPECT_TRUE(pass->isAlarmNeededObjectBoard(true)) << "a ticket can become a pass order";
    EXPECT_FALSE(pass->isAlarmNeededObjectBoard(false));

    auto order = std::make_shared<UserCarOrder>(1);
    // An order counts as a pass order because its prize includes the token item. No other flag is
    // set on it.
    order->PrizeItems = {ItemCount(TOKEN, 3)};
    board->All.emplace(1, order);
    EXPECT_TRUE(pass->isAlarmNeededObjectBoard(false));
    EXPECT_FALSE(UserOfferFarmerPass::needToGenerate(UserOfferFarmerPass::ORDER_CAR)) << "a pass order is there";
    // A number that is none of the known order sources gives false.
    EXPECT_FALSE(UserOfferFarmerPass::needToGenerate(7));
    EXPECT_FALSE(UserOfferFarmerPass::needToGenerate(UserOfferFarmerPass::ORDER_TRAIN)) << "no train has come";

    // The paying order is still on the board, so it is the completion alone that clears the mark.
    pass->markAsComplete();
    EXPECT_FALSE(pass->isAlarmNeededObjectBoard(false)) << "a completed pass shows no pass orders";
    EXPECT_FALSE(pass->isAlarmNeededObjectRailwayStation(false, true)) << "no home map is shown";
    Game::User->CarOrders.reset();
}

TEST_F(UserOfferFarmerPassSeasonsTest, TheTicketsAndTheirHint)
{
    auto pass = Running();
    // 3661 seconds are one hour, one minute and one second, which the hint below prints as
    // 01:01:01.
    pass->freeCarOrdersTm = NOW + 3661;
    pass->freeTrainOrdersTm = NOW - 5;
    EXPECT_EQ(pass->getFreeCarOrdersTimeLeft(), 3661);
    EXPECT_EQ(pass->getFreeTrainOrdersTimeLeft(), 0) << "never below 0";

    const Items& items = *Game::Static->Items;
    // The second car source leads to the same ticket item as car orders in general. A source of 0
    // gives null, and its count is 0.
    EXPECT_EQ(UserOfferFarmerPass::getOrderItemBySource(UserOfferFarmerPass::ORDER_CAR_2), items.FPCar());
    EXPECT_EQ(UserOfferFarmerPass::getOrderItemBySource(UserOfferFarmerPass::ORDER_TRAIN), items.FPTrainItem());
    EXPECT_EQ(UserOfferFarmerPass::getOrderItemBySource(0), nullptr);
    EXPECT_EQ(UserOfferFarmerPass::getOrderItemsCount(0), 0);

    // An item that is not a ticket gets an empty hint.
    EXPECT_EQ(UserOfferFarmerPass::getHintTextForItem(*items.Get(44)), "");
    // With no order to use, the hint adds the time until the next free one. Once the count is
    // above 0, as in the next check, that line is gone.
    EXPECT_EQ(UserOfferFarmerPass::getHintTextForItem(*items.FPCar()), "items_desc2_farmer_tasks 0\ntimeLeftKey 01:01:01");
    // The hint function is static and takes only the item. It sees this change because the pass is
    // the current one.
    pass->freeCarOrders = 2;
    EXPECT_EQ(UserOfferFarmerPass::getHintTextForItem(*items.FPCar()), "items_desc2_farmer_tasks 2");
    auto board = std::make_shared<UserCarOrders>();
    auto paying = std::make_shared<UserCarOrder>(1);
    paying->PrizeItems = {ItemCount(TOKEN, 1)};
    board->All.emplace(1, paying);
    // This order pays no tokens, so it is not counted: 2 free orders and 1 paying order make 3.
    board->All.emplace(2, std::make_shared<UserCarOrder>(2));
    Game::User->CarOrders = board;
    EXPECT_EQ(Game::User->Items->FPFreeCarCount(), 3) << "the order paying tokens is a pass order too";
    EXPECT_EQ(UserOfferFarmerPass::getHintTextForItem(*items.FPCar()), "items_desc2_farmer_tasks 3");
    Game::User->CarOrders.reset();
    // The train has no free orders here, so the 3 held tickets make up the whole count.
    Hold(TRAIN_TICKET, 3);
    EXPECT_EQ(UserOfferFarmerPass::getOrderItemsCount(UserOfferFarmerPass::ORDER_TRAIN), 3);
    EXPECT_EQ(UserOfferFarmerPass::getHintTextForItem(*items.FPTrainItem()),
        "items_desc2_farmer_tasks 3\nitems_desc2_farmer_train");
}

TEST_F(UserOfferFarmerPassSeasonsTest, TheLayoutValuesFollowTheSeason)
{
    // A fixed seed makes the random draws below repeat from run to run.
    engine::Random::Seed(7);
    // The bounds differ in kind: TopTo can itself be drawn, while GroundTo is exclusive, so 25 to
    // 50 means 25 to 49.
    struct Case {
        int Season;
        bool Back;
        float TopFrom, TopTo;
        int GroundFrom, GroundTo;
        int TopDivider, GroundDivider, DeltaY, ThresholdsY, Scale;
    };
    // Season 42 has no layout of its own and gets the same values as season 3, which shows the
    // defaults for unlisted seasons.
    const Case cases[] = {
        {1, false, 160, 220, 25, 50, 1, 1, 20, 20, -50},
        {3, false, 160, 180, 25, 50, 1, 1, 20, 20, -50},
        {4, true, 160, 180, 25, 50, 1, 2, 20, 20, -50},
        {5, true, 160, 180, 25, 50, 1, 1, 20, 20, -50},
        {6, true, 140, 190, 210, 215, 2, 3, 20, 20, -50},
        {7, true, 130, 160, 210, 215, 1, 2, 30, 40, -110},
        {8, true, 160, 200, 25, 30, 3, 3, 10, 40, -30},
        {9, true, 180, 240, 10, 15, 5, 2, 20, 40, -30},
        {42, false, 160, 180, 25, 50, 1, 1, 20, 20, -50},
    };
    // This pass gets no record and does not become current. Setting curSeason is enough to select
    // the layout.
    UserOfferFarmerPass pass(1);
    for (const Case& c : cases) {
        pass.curSeason = c.Season;
        EXPECT_EQ(pass.needBack(), c.Back) << c.Season;
        EXPECT_EQ(pass.needReplaceChar(), c.Season < 3) << c.Season;
        EXPECT_EQ(pass.getTopObjectsDensityDivider(), c.TopDivider) << c.Season;
        EXPECT_EQ(pass.getGroundObjectsDensityDivider(), c.GroundDivider) << c.Season;
        EXPECT_EQ(pass.getTopContainerDeltaY(), c.DeltaY) << c.Season;
        EXPECT_EQ(pass.getThresholdsY(), c.ThresholdsY) << c.Season;
        // The player stands 80 above the thresholds: 20 gives 100 and 40 gives 120.
        EXPECT_EQ(pass.getPlayerY(), c.ThresholdsY + 80) << c.Season;
        EXPECT_EQ(pass.getScaleDelta(), c.Scale) << c.Season;
        // Repeated draws test the range and not one lucky value. draw % 6 stays within indexes 0
        // to 5, which belong to the first ground row in each listed season.
        for (int draw = 0; draw < 50; ++draw) {
            const float top = pass.getTopObjectsY();
            EXPECT_TRUE(top >= c.TopFrom && top <= c.TopTo) << c.Season << ": " << top;
            const int ground = pass.getGroundsObjectsY(draw % 6);
            EXPECT_TRUE(ground >= c.GroundFrom && ground < c.GroundTo) << c.Season << ": " << ground;
            // The horizontal range does not depend on the season, and its upper end of 25 is
            // excluded.
            const int x = UserOfferFarmerPass::getGroundsObjectsX();
            EXPECT_TRUE(x >= -25 && x < 25) << x;
        }
    }
    pass.curSeason = 9;
    // In season 9 indexes 6 to 8 form a second ground row at 220 to 224. The neighbours 5 and 9
    // are tested as well, to fix both ends of that range.
    for (int index = 5; index <= 9; ++index) {
        const bool second = index >= 6 && index <= 8;
        EXPECT_EQ(pass.isGroundSecondObject(index), second) << index;
        const int y = pass.getGroundsObjectsY(index);
        EXPECT_TRUE(second ? (y >= 220 && y < 225) : (y >= 10 && y < 15)) << index << ": " << y;
    }
    pass.curSeason = 8;
    EXPECT_FALSE(pass.isGroundSecondObject(7));
    // Season 8 has no second object at index 7, yet it has its own height for second objects, 210
    // to 214, apart from season 9's.
    const int second = pass.getGroundsSecondObjectsY();
    EXPECT_TRUE(second >= 210 && second < 215) << second;
}

} // namespace
