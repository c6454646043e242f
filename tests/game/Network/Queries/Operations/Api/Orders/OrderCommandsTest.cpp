/*
 * Checks the commands and keys written by the order, train, delivery, market, estate and grill bar
 * operations. One parameterized body serves five instantiations, and their prefixes keep the
 * groups apart, so labels such as Info, SpeedUp and Remove can recur between them. Small helpers
 * build the arguments that are too long for a row. The market request for several players is
 * tested separately, by writing the request itself and reading single keys from the result.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Delivery/DeliveryBuyOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryFindOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryGetOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryInitOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliveryRemoveOperation.h"
#include "Network/Queries/Operations/Api/Delivery/DeliverySpeedUpOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersActivationOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersBuyOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersDeleteOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersEndOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersFreeOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersRewardOperation.h"
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/GrillBar/GrillBarCompleteSlotOperation.h"
#include "Network/Queries/Operations/Api/GrillBar/GrillBarSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketAddAdToSlotOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketAddSlotOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketBuyAdOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketBuyItemsOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketClearSlotOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketGetInfoOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Market/MarketSellItemsOperation.h"
#include "Network/Queries/Operations/Api/Market/TeletypeRefreshOperation.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderRemoveOperation.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderRewardOperation.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderSendOperation.h"
#include "Network/Queries/Operations/Api/Orders/CarOrderSpeedupOperation.h"
#include "Network/Queries/Operations/Api/Orders/PersOrderRemoveOperation.h"
#include "Network/Queries/Operations/Api/Orders/PersOrderRewardOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainBoxCompleteFriendOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainBoxCompleteOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainInfoFriendOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainInfoOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainOrderAskHelpOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainOrderSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainRemoveOperation.h"

#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Value;
using std::make_shared;
using std::nullopt;

// A second advert whose values are easy to tell from those of ADVERT. Of the three fields set, the
// point id 44 is the one the train rows expect to see, as "adp_reward_id":44; the time and the
// parameters must not show up in the written keys.
AdOptions DoublingAdvert()
{
    AdOptions options;
    options.Adp_id = 44;
    options.Stm = 1'699'999'000;
    options.AdvertParams = AdOptions::Params{{"value", 0.5}};
    return options;
}

// The braces fill the fields by position: item 5, count 10, then 40 for the price. The sell rows
// expect them as "it":5, "cnt":10 and "rcnt":40, so changing a number here means changing both
// rows.
ItemCountPrice Listing()
{
    return ItemCountPrice{{5, 10}, 40};
}

using OrderCommandsTest = CommandTableTest;

// Runs for the rows of all five instantiations below, because they name this same suite.
// GoogleTest requires the names produced by CaseName to be unique within one instantiation.
TEST_P(OrderCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Crystals appear as c when the amount is 5 and are left out when it is 0, as in the advert row.
// The one-argument speed-up writes the id alone, the same as a speed-up with neither crystals nor
// advert would. The car reward is addressed by x and y instead of an id.
INSTANTIATE_TEST_SUITE_P(CarAndCharacterOrders, OrderCommandsTest,
    ::testing::Values(
        CommandCase{"Send", "carorderend2", [] { return make_shared<CarOrderSendOperation>(3, nullptr); }, R"("id":3)"},
        CommandCase{"SendForAnAdvert", "carorderend2", [] { return make_shared<CarOrderSendOperation>(3, &ADVERT); },
            WithAdvert(R"("id":3)")},
        CommandCase{"Remove", "carorderdel2", [] { return make_shared<CarOrderRemoveOperation>(3); }, R"("id":3)"},
        CommandCase{"SpeedUpForCrystals", "carorderup2",
            [] { return make_shared<CarOrderSpeedupOperation>(12, 5, nullptr); },
            R"("id":12,"c":5)"},
        CommandCase{"SpeedUpForAnAdvertSendsNoCrystals", "carorderup2",
            [] { return make_shared<CarOrderSpeedupOperation>(12, 0, &ADVERT); }, WithAdvert(R"("id":12)")},
        CommandCase{"SpeedUpByOrderOnly", "carorderup2", [] { return make_shared<CarOrderSpeedupOperation>(12); },
            R"("id":12)"},
        CommandCase{"CarReward", "carorderrwrd2", [] { return make_shared<CarOrderRewardOperation>(4, 9, nullptr); },
            R"("x":4,"y":9)"},
        CommandCase{"CharacterReward", "guestorderend",
            [] { return make_shared<PersOrderRewardOperation>(6, &ADVERT); },
            WithAdvert(R"("id":6)")},
        CommandCase{"CharacterRemove", "guestorderdel", [] { return make_shared<PersOrderRemoveOperation>(6); },
            R"("id":6)"}),
    CaseName);

// The ticket flag is written as 1 when true and left out when false, not sent as 0. The two
// adverts of a box are independent: the first adds the usual advert keys, the second adds just
// adp_reward_id, and the second must work when the first is null.
INSTANTIATE_TEST_SUITE_P(Train, OrderCommandsTest,
    ::testing::Values(
        CommandCase{"Info", "infotrainorders", [] { return make_shared<TrainInfoOperation>(); }, ""},
        CommandCase{"BoxWritesOnlyItsId", "trainorderend",
            [] { return make_shared<TrainBoxCompleteOperation>(2, false, nullptr, nullptr); }, R"("id":2)"},
        CommandCase{"BoxWithATicket", "trainorderend",
            [] { return make_shared<TrainBoxCompleteOperation>(2, true, nullptr, nullptr); }, R"("id":2,"ticket":1)"},
        CommandCase{"BoxWithBothAdverts", "trainorderend",
            [] {
                // A named local is needed because the constructor takes a pointer. It ends with
                // the lambda, before the returned operation is used, so the constructor has to
                // take over the id at once; keeping the pointer would leave it dangling. ADVERT
                // has static storage and needs no such care.
                AdOptions doubling = DoublingAdvert();
                return make_shared<TrainBoxCompleteOperation>(2, false, &ADVERT, &doubling);
            },
            WithAdvert(R"("id":2,"adp_reward_id":44)")},
        CommandCase{"BoxWithOnlyTheDoublingAdvert", "trainorderend",
            [] {
                AdOptions doubling = DoublingAdvert();
                return make_shared<TrainBoxCompleteOperation>(2, false, nullptr, &doubling);
            },
            R"("id":2,"adp_reward_id":44)"},
        CommandCase{"Reward", "trainorderrwrd", [] { return make_shared<TrainGetRewardOperation>(nullptr); }, ""},
        CommandCase{"SpeedUp", "trainorderup", [] { return make_shared<TrainOrderSpeedUpOperation>(8, nullptr); },
            R"("c":8)"},
        CommandCase{"Remove", "trainorderdel", [] { return make_shared<TrainRemoveOperation>(); }, ""},
        CommandCase{"AskHelp", "trainorderhelp",
            [] { return make_shared<TrainOrderAskHelpOperation>(2); }, R"("id":2)"},
        CommandCase{"FriendsTrain", "frndtraininfo", [] { return make_shared<TrainInfoFriendOperation>("f7"); },
            R"("fid":"f7")"},
        CommandCase{"FriendsBox", "frndtrainhelp",
            [] { return make_shared<TrainBoxCompleteFriendOperation>(2, "f7", true); },
            R"("id":2,"fid":"f7","ticket":1)"}),
    CaseName);

// A sale adds "offer":1, while an ordinary delivery leaves offer out. Get, Cancel and SpeedUp take
// no arguments and expect empty key text, so the command name is what distinguishes them.
INSTANTIATE_TEST_SUITE_P(Delivery, OrderCommandsTest,
    ::testing::Values(
        CommandCase{"Init", "scarinit", [] { return make_shared<DeliveryInitOperation>(55, false); }, R"("pid":55)"},
        CommandCase{"InitASale", "scarinit", [] { return make_shared<DeliveryInitOperation>(55, true); },
            R"("pid":55,"offer":1)"},
        CommandCase{"Find", "scarfind", [] { return make_shared<DeliveryFindOperation>(5); }, R"("id":5)"},
        CommandCase{"Buy", "scarbuyit", [] { return make_shared<DeliveryBuyOperation>(3); }, R"("id":3)"},
        CommandCase{"Get", "scargetit", [] { return make_shared<DeliveryGetOperation>(); }, ""},
        CommandCase{"Cancel", "scarcancel", [] { return make_shared<DeliveryRemoveOperation>(); }, ""},
        CommandCase{"SpeedUp", "scarup", [] { return make_shared<DeliverySpeedUpOperation>(); }, ""}),
    CaseName);

// Selling differs from the flags elsewhere in this table: tp and need_place are written as 0 when
// false, so dropping zeros there would break the unadvertised row. The teletype does the opposite
// and omits buy for 0. An absent owner removes id from the info request. BuyListing takes the
// owner first and the slot second, yet the expected text has slot before id. BuyAdvert has no keys
// of its own, hence WithAdvert with empty text.
INSTANTIATE_TEST_SUITE_P(Market, OrderCommandsTest,
    ::testing::Values(
        CommandCase{"Info", "rsshopinfo", [] { return make_shared<MarketGetInfoOperation>("u9"); }, R"("id":"u9")"},
        CommandCase{"InfoWithoutOwner", "rsshopinfo", [] { return make_shared<MarketGetInfoOperation>(nullopt); }, ""},
        CommandCase{"AddSlot", "rsshopaddslot", [] { return make_shared<MarketAddSlotOperation>(2); }, R"("k":2)"},
        CommandCase{"SellUnadvertisedWritesTypeZero", "rsshopaddit",
            [] { return make_shared<MarketSellItemsOperation>(1, Listing(), false, false); },
            R"("id":1,"it":5,"cnt":10,"rcnt":40,"tp":0,"need_place":0)"},
        CommandCase{"SellAdvertisedFromTheStorageWindow", "rsshopaddit",
            [] { return make_shared<MarketSellItemsOperation>(1, Listing(), true, true); },
            R"("id":1,"it":5,"cnt":10,"rcnt":40,"tp":1,"need_place":1)"},
        CommandCase{"AdvertiseSlot", "rsshopadadd", [] { return make_shared<MarketAddAdToSlotOperation>(1, &ADVERT); },
            WithAdvert(R"("id":1)")},
        CommandCase{"BuyAdvert", "rsshopadbuy", [] { return make_shared<MarketBuyAdOperation>(&ADVERT); },
            WithAdvert("")},
        CommandCase{"BuyListing", "rsshopbuy", [] { return make_shared<MarketBuyItemsOperation>("u9", 2); },
            R"("slot":2,"id":"u9")"},
        CommandCase{"ClearSlot", "rsshopclnslot", [] { return make_shared<MarketClearSlotOperation>(1, nullptr); },
            R"("id":1)"},
        CommandCase{"TakeMoney", "rsshoprwrd", [] { return make_shared<MarketGetRewardOperation>(1); }, R"("id":1)"},
        CommandCase{"TeletypeFree", "teletypeup", [] { return make_shared<TeletypeRefreshOperation>(0, nullptr); }, ""},
        CommandCase{"TeletypePaid", "teletypeup", [] { return make_shared<TeletypeRefreshOperation>(1, nullptr); },
            R"("buy":1)"}),
    CaseName);

// Slot 0 is not treated alike: activation writes "slot":0 and the grill bar writes "slot_id":0,
// but deletion omits the slot for 0 and for -1. The estate speed-up keeps "c":15 next to the
// advert keys, so an advert does not by itself suppress the price.
INSTANTIATE_TEST_SUITE_P(EstateOrdersAndGrillBar, OrderCommandsTest,
    ::testing::Values(
        CommandCase{"Activate", "estate_order_activation",
            [] { return make_shared<EstateOrdersActivationOperation>(0); },
            R"("slot":0)"},
        CommandCase{"Buy", "estate_order_buy", [] { return make_shared<EstateOrdersBuyOperation>(2, 15, nullptr); },
            R"("slot":2,"c":15)"},
        CommandCase{"Delete", "estate_order_delete", [] { return make_shared<EstateOrdersDeleteOperation>(2); },
            R"("slot":2)"},
        CommandCase{"DeleteSlotZero", "estate_order_delete", [] { return make_shared<EstateOrdersDeleteOperation>(0); },
            ""},
        CommandCase{"DeleteNegativeSlot", "estate_order_delete",
            [] { return make_shared<EstateOrdersDeleteOperation>(-1); }, ""},
        CommandCase{"End", "estate_order_end", [] { return make_shared<EstateOrdersEndOperation>(); }, ""},
        CommandCase{"Free", "estate_order_free", [] { return make_shared<EstateOrdersFreeOperation>(); }, ""},
        CommandCase{"Reward", "estate_order_reward", [] { return make_shared<EstateOrdersRewardOperation>(); }, ""},
        CommandCase{"SpeedUpForAnAdvert", "estate_order_speedup",
            [] { return make_shared<EstateOrdersSpeedUpOperation>(2, 15, &ADVERT); }, WithAdvert(R"("slot":2,"c":15)")},
        CommandCase{"GrillBarComplete", "grillbar_order_end",
            [] { return make_shared<GrillBarCompleteSlotOperation>(1); },
            R"("slot_id":1)"},
        CommandCase{"GrillBarSpeedUp", "grillbar_order_speedup",
            [] { return make_shared<GrillBarSpeedUpOperation>(0); },
            R"("slot_id":0)"}),
    CaseName);

using MarketInfoTest = EnvelopeFixture;

// Uses a plain fixture test because it builds a request object directly, not an operation made by
// a row's lambda. The checks are EXPECT ones, so a wrong action does not hide a wrong uids value.
TEST_F(MarketInfoTest, TheFormForSeveralPlayersJoinsTheirUids)
{
    // The empty uid in the middle is deliberate input for the join: it must keep its place, giving
    // "u1,,u3" with two commas in a row. Skipping empty entries would yield "u1,u3" and fail.
    MarketGetInfoRequest request(std::vector<std::string>{"u1", "", "u3"});

    Value json = request.Write();
    EXPECT_EQ(json["action"], "rsshopinfo2");
    EXPECT_EQ(json["uids"], "u1,,u3");
    // The form for one player sends id under rsshopinfo; this one must send uids in its place, not
    // both.
    EXPECT_FALSE(json.contains("id"));
}

} // namespace
