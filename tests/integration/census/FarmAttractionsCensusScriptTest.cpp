// The census of the windows of the farm's attractions, its editor, the train,
// the helicopter, the market, the delivery and the airship fair.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* FARM_ATTRACTIONS_EDITOR_ONLY =
    "a window of the farm editor: only the editor's build opens it, and this client always runs as the farm";

// One touch on each of the lottery card's nine covers, as a player scratches them.
std::string LotteryCoversTouched()
{
    std::string taps;
    for (int slot = 1; slot <= 9; ++slot) {
        taps += "tap-ui fridgeContainer/LotteryFridgeSlot[" + std::to_string(slot) + "]/fridgeMask\n";
    }
    return taps;
}

const census::Area FARM_ATTRACTIONS_AREA{
    {
        // The teletype, the roadside market and the wish tree of the home farm.
        {"", {
            {"teletype", "TeletypeWindow",
                "tap-cell 24 74\n",
                1},
            {"market", "MarketScreen",
                "tap-cell 21 73\n"
                "wait-ui slots/slot0\n",
                1},
            {"market_add", "MarketAddScreen",
                "tap-cell 21 73\n"
                "wait-ui slots/slot2\n"
                "wait 1\n"
                "tap-ui slots/slot2/slotButton\n"
                // It opens on the shed, which the sample farm has not built.
                "wait-ui SiloButton\n"
                "wait 1\n"
                "tap-ui SiloButton\n",
                2},
            {"market_update", "MarketUpdateSlotWindow",
                "tap-cell 21 73\n"
                "wait-ui slots/slot0\n"
                "wait 1\n"
                "tap-ui slots/slot0/slotButton\n",
                2},
            // The guide's first word on the tree, which its back button takes to the tree.
            {"wish_tree_tutor", "WishTreeWindowTutor",
                "tap-object wish_tree\n"
                "wait 3\n",
                0},
            {"wish_tree", "WishTreeWindow",
                "tap-ui WishTreeWindowTutor/Content/Panel/backBtn\n",
                1},
        }},
        // The order board's help, the airship fair and the training base.
        {"", {
            {"order_info", "OrderBoardInfoScreen",
                "tap-ui buttons/btnCar\n"
                "wait-ui buttonInfo\n"
                "wait 1\n"
                "tap-ui buttonInfo\n",
                2},
            // The guide's word over the fair's rating, which the back key leaves.
            {"pvp_tutor", "PVPAirshipWindowTutor",
                "tap-ui buttons/btnAirship\n"
                "wait 1\n",
                0},
            {"pvp_rating", "PvpRatingWindow",
                "key Escape\n"
                "wait 1\n",
                1},
            {"pvp_airship", "PvpAirshipWindow",
                "tap-ui buttons/btnAirship\n"
                "wait-ui PVPAirshipWindowTutor\n"
                "wait 1\n"
                "key Escape\n"
                "wait 1\n"
                "tap-ui nextBtn\n"
                "wait 1\n"
                "tap-ui btnLoad\n",
                2},
            {"training_base", "TrainingBaseWindow",
                "pinch 640 360 600 100 1\n"
                "wait 1\n"
                "tap-cell 30 73\n"
                // Its first visit shows the animals' clothes bonus, which holds the window a few seconds.
                "wait-ui TrainingBaseWindow\n"
                "wait 10\n",
                1},
            {"training_tip", "TrainingBaseTipWindow",
                "tap-cell 30 73\n"
                "wait-ui TrainingBaseWindow\n"
                "wait 1\n"
                "tap-ui helpButton\n",
                2},
        }},
        // The delivery truck through a whole search: hired, sent out, back with offers, then resting.
        {"", {
            {"delivery_choose", "DeliveryChooseWindow",
                "pinch 640 400 600 100 1\n"
                "wait 1\n"
                "tap-cell 14 76\n",
                1},
            {"delivery_item", "DeliveryChooseItemWindow",
                "tap-cell 14 76\n"
                "wait-ui DeliveryChooseWindow\n"
                "wait 1\n"
                "tap-ui button\n"
                "wait 0.5\n"
                "tap-ui button\n"
                "wait 2\n"
                "tap-cell 14 76\n"
                "wait 2\n"
                "tap-ui SiloButton\n"
                "wait 1\n"
                "tap-ui SiloAndShedItemView/btn\n",
                1},
            {"delivery_result", "DeliveryChooseResultWindow",
                "tap-cell 14 76\n"
                "wait-ui DeliveryChooseItemWindow\n"
                "wait 1\n"
                "tap-ui SiloButton\n"
                "wait 1\n"
                "tap-ui SiloAndShedItemView/btn\n"
                "wait 1\n"
                "tap-ui FindButton\n"
                "wait 2\n"
                "tap-cell 14 76\n",
                1},
            {"delivery_rest", "DeliveryRestWindow",
                "tap-cell 14 76\n"
                "wait-ui DeliveryChooseResultWindow\n"
                "wait 1\n"
                "tap-ui buttonBuy\n"
                "wait 2\n"
                "tap-cell 14 76\n"
                "wait 3\n"
                "tap-cell 14 76\n",
                1},
        }},
        // The station's train, the grill bar and, at the scenario's level, the land beyond the farm's edge.
        {"attractions-grill-bar-and-train", {
            {"train_orders", "TrainOrdersScreen",
                "tap-ui buttons/btnTrain\n"
                "wait-text TrainOrdersScreen/Content/Panel/fpContainer/fpBuyFakeButton 5\n",
                1},
            {"train_info", "TrainInfoScreen",
                "tap-ui buttons/btnTrain\n"
                "wait-ui TrainOrdersScreen\n"
                "wait 1\n"
                "tap-ui tutorButton\n",
                2},
            {"train_send", "TrainSendScreen",
                "tap-ui buttons/btnTrain\n"
                "wait-ui TrainOrdersScreen\n"
                "wait 1\n"
                "tap-ui row0/wagons/box0/btn\n"
                "wait 0.5\n"
                "tap-ui infoPanel/btnSend\n"
                "wait 1.5\n"
                "tap-ui arrivedContainer/btnSend\n",
                1},
            {"grill_bar", "GrillBarWindow",
                "tap-cell 37 64\n"
                "wait 2\n"
                "tap-ui btnContinue\n"
                "wait 1\n",
                1},
            {"grill_bar_help", "GrillBarHelpWindow",
                "tap-cell 37 64\n"
                "wait-ui GrillBarWindow\n"
                "wait 1\n"
                "tap-ui helpBtn\n",
                2},
            {"expansion", "BuyExpansionNewWindow",
                "pinch 640 400 500 100 1\n"
                "wait 1\n"
                "tap-cell 35 77\n",
                1},
        }},
        // The airship fair before it starts, over with its prize waiting, and the next one on.
        {"attractions-fair-ahead", {
            {"pvp_enter_info", "PvpEnterInfoWindow",
                "tap-ui buttons/btnAirship\n",
                1},
        }},
        {"attractions-fair-over", {
            {"pvp_finish", "PvpFinishWindow",
                "tap-ui buttons/btnAirship\n",
                1},
            {"pvp_enter_prize", "PvpEnterWithPrizeWindow",
                "tap-ui buttons/btnAirship\n"
                "wait-ui PvpFinishWindow\n"
                "wait 1\n"
                "tap-ui PvpFinishWindow/Content/Panel/btn\n"
                "wait 3\n"
                "tap-ui buttons/btnAirship\n",
                1},
        }},
        // The airship back with its load, over the fair's rating; then the airship still to be built.
        {"attractions-fair-landed", {
            {"pvp_reward", "PvpAirRewardhWindow",
                "tap-ui buttons/btnAirship\n"
                "wait-ui PVPRatingWindow\n"
                "wait 2\n",
                2},
        }},
        {"attractions-airship-unbuilt", {
            {"pvp_airship_buy", "PvpAirshipBuyWindow",
                "tap-ui buttons/btnAirship\n",
                1},
        }},
        {"attractions-teletype-offer", {
            {"teletype_offer", "TeletypeBuyOfferWindow",
                "tap-cell 24 74\n"
                "wait-ui TeletypeOfferView\n"
                "wait 1\n"
                "tap-ui TeletypeOfferView\n",
                2},
        }},
        {"attractions-running-wheel", {
            {"running_wheel", "RunningWheelWindow",
                census::WEST_IN_SIGHT + "tap-cell 21 77\n",
                1},
        }},
        {"attractions-cinema", {
            {"cinema", "CinemaScreen",
                census::WEST_IN_SIGHT + "tap-cell 21 77\n",
                1},
        }},
        {"attractions-museum", {
            {"museum", "MuseumScreen",
                census::WEST_IN_SIGHT + "tap-cell 21 77\n",
                1},
        }},
        // The helicopter's orders of a first-estate player, whose first visit brings their help over them.
        {"attractions-helicopter", {
            {"helicopter_help", "OrdersHelicopterHelpWindow",
                "tap-ui buttons/btnHelicopter\n",
                1, "tap-ui OrdersHelicopterHelpWindow/Content/Panel/btnClose\n"},
            {"helicopter", "OrdersHelicopterWindow",
                "",
                1},
        }},
        // The lottery's postman, who wanders by his two waiting cells: the player taps him where he stops;
        // a touch on each cover then claims the card, and its prize shows over it.
        {"attractions-lottery", {
            {"lottery", "LotteryScreen",
                "wait-object Postman\n"
                "tap-object Postman\n",
                0},
            {"lottery_prize", "LotteryScreen", LotteryCoversTouched() + "wait-ui prizeWindow/grabBtn\nwait 1\n", 1},
        }},
        // A search for an order's goods that only the train brings: it leads to the station, whose
        // screen the guide's word comes over once its picture is in.
        {"attractions-train-search", {
            {"train_search_tutor", "TrainItemSearchWindowTutor",
                "tap-ui buttons/btnCar\n"
                "wait-ui row0\n"
                "wait 1\n"
                "tap-ui row0\n"
                "wait-ui TrainItemSearchWindowTutor\n"
                "wait-text TrainOrdersScreen/Content/Panel/fpContainer/fpBuyFakeButton 5\n"
                "wait 2\n",
                2},
        }},
        // The balloon over the sample's story island, which comes some seconds after the player lands
        // there: the player taps it where it has come to rest.
        {"attractions-balloon", {
            {"balloon", "BalloonWindow",
                "tap-ui btnMap\n"
                "wait 1.5\n"
                "tap-ui story_chapter_1/buttons/pin_1\n"
                "wait-object Balloon\n"
                "tap-object Balloon\n",
                // Closed, the balloon lands and opens its window once more.
                1, "key Escape\nwait-ui BalloonWindow\nwait 1\nkey Escape\n"},
        }, census::Run::Ends::Away},
    },
    {
        {"BuyExpansionWindow",
            "an older variant of the expansion window, still registered: every expansion opens BuyExpansionNewWindow"},
        {"EditActionWindow", FARM_ATTRACTIONS_EDITOR_ONLY},
        {"MainMenuWindow", FARM_ATTRACTIONS_EDITOR_ONLY},
        {"NewAreaWindow", FARM_ATTRACTIONS_EDITOR_ONLY},
    }};

using FarmAttractionsCensusScriptTest = census::ScreenTest;

TEST_P(FarmAttractionsCensusScriptTest, TheTeletypeMarketAndWishTreeReadWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[0], "attractions-market", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheOrderBoardHelpAirshipFairAndTrainingBaseReadWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[1], "attractions-fair", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheDeliveryTruckReadsWholeThroughASearch)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[2], "attractions-delivery", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheTrainGrillBarAndExpansionReadWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[3], "attractions-train", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheAirshipFairBeforeItStartsReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[4], "attractions-fair-ahead", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheAirshipFairsResultAndTheNextFairReadWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[5], "attractions-fair-over", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheLandedAirshipsRewardReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[6], "attractions-fair-landed", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheAirshipToBuildReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[7], "attractions-airship-unbuilt", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheTeletypesRareOfferReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[8], "attractions-teletype-offer", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheRunningWheelReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[9], "attractions-running-wheel", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheCinemaReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[10], "attractions-cinema", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheMuseumReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[11], "attractions-museum", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheHelicoptersOrdersAndTheirHelpReadWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[12], "attractions-helicopter", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheLotteryCardReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[13], "attractions-lottery", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheTrainSearchsGuideReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[14], "attractions-train-search", GetParam());
}

TEST_P(FarmAttractionsCensusScriptTest, TheStoryIslandsBalloonReadsWhole)
{
    census::Play(FARM_ATTRACTIONS_AREA.Runs()[15], "attractions-balloon", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FarmAttractionsCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);

} // namespace
