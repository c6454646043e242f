// The census of the windows of the farm's attractions, its editor, the train,
// the helicopter, the market, the delivery and the airship fair.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area FARM_ATTRACTIONS_AREA{
    {},
    {
        {"BalloonWindow", census::NOT_PLAYED_YET},
        {"BuyExpansionNewWindow", census::NOT_PLAYED_YET},
        {"BuyExpansionWindow", census::NOT_PLAYED_YET},
        {"CinemaScreen", census::NOT_PLAYED_YET},
        {"DeliveryChooseItemWindow", census::NOT_PLAYED_YET},
        {"DeliveryChooseResultWindow", census::NOT_PLAYED_YET},
        {"DeliveryChooseWindow", census::NOT_PLAYED_YET},
        {"DeliveryRestWindow", census::NOT_PLAYED_YET},
        {"EditActionWindow", census::NOT_PLAYED_YET},
        {"GrillBarHelpWindow", census::NOT_PLAYED_YET},
        {"GrillBarWindow", census::NOT_PLAYED_YET},
        {"LotteryScreen", census::NOT_PLAYED_YET},
        {"MainMenuWindow", census::NOT_PLAYED_YET},
        {"MarketAddScreen", census::NOT_PLAYED_YET},
        {"MarketScreen", census::NOT_PLAYED_YET},
        {"MarketUpdateSlotWindow", census::NOT_PLAYED_YET},
        {"MuseumScreen", census::NOT_PLAYED_YET},
        {"NewAreaWindow", census::NOT_PLAYED_YET},
        {"OrderBoardInfoScreen", census::NOT_PLAYED_YET},
        {"OrdersHelicopterHelpWindow", census::NOT_PLAYED_YET},
        {"OrdersHelicopterWindow", census::NOT_PLAYED_YET},
        {"PVPAirshipWindowTutor",
            "opens from the HUD's airship, but the check takes its guide's figure (plain boxes) for empty ones"},
        {"PvpAirRewardhWindow", census::NOT_PLAYED_YET},
        {"PvpAirshipBuyWindow", census::NOT_PLAYED_YET},
        {"PvpAirshipWindow", census::NOT_PLAYED_YET},
        {"PvpEnterInfoWindow", census::NOT_PLAYED_YET},
        {"PvpEnterWithPrizeWindow", census::NOT_PLAYED_YET},
        {"PvpFinishWindow", census::NOT_PLAYED_YET},
        {"PvpRatingWindow", census::NOT_PLAYED_YET},
        {"RunningWheelWindow", census::NOT_PLAYED_YET},
        {"TeletypeBuyOfferWindow", census::NOT_PLAYED_YET},
        {"TeletypeWindow", census::NOT_PLAYED_YET},
        {"TrainInfoScreen", census::NOT_PLAYED_YET},
        {"TrainItemSearchWindowTutor", census::NOT_PLAYED_YET},
        {"TrainOrdersScreen", census::NOT_PLAYED_YET},
        {"TrainSendScreen", census::NOT_PLAYED_YET},
        {"TrainingBaseTipWindow", census::NOT_PLAYED_YET},
        {"TrainingBaseWindow", census::NOT_PLAYED_YET},
        {"WishTreeWindow", census::NOT_PLAYED_YET},
        {"WishTreeWindowTutor", census::NOT_PLAYED_YET},
    }};

} // namespace
