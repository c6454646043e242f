// The census of the windows of the offers.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area OFFERS_AREA{
    {},
    {
        {"BeagleHelpWindow", census::NOT_PLAYED_YET},
        {"BeagleIslandRewardWindow", census::NOT_PLAYED_YET},
        {"BeagleRewardWindow", census::NOT_PLAYED_YET},
        {"CommunityGiftWindow", census::NOT_PLAYED_YET},
        {"IADWindow", census::NOT_PLAYED_YET},
        {"IADWindowNew", census::NOT_PLAYED_YET},
        {"MoneyboxCoinHelpWindow", census::NOT_PLAYED_YET},
        {"MoneyboxHelpWindow", census::NOT_PLAYED_YET},
        {"NewDecorRewardWindow", census::NOT_PLAYED_YET},
        {"OfferAchievExtencionWindow", "opens from its HUD icon, but its item group's box shows nothing"},
        {"OfferBankPackBonusWindow", census::NOT_PLAYED_YET},
        {"OfferBeagleWindow", census::NOT_PLAYED_YET},
        {"OfferBoardSkinWindow", census::NOT_PLAYED_YET},
        {"OfferBomber2Window", census::NOT_PLAYED_YET},
        {"OfferBomberWindow", census::NOT_PLAYED_YET},
        {"OfferChapterDecorWindow", census::NOT_PLAYED_YET},
        {"OfferDOGiftWindow",
            "opens from its HUD icon, but the check takes the vendor's table (a plain box) for an empty one"},
        {"OfferDecorStoryWindow", census::NOT_PLAYED_YET},
        {"OfferDynBank3HelpWindow", census::NOT_PLAYED_YET},
        {"OfferEnergyStormWindow", census::NOT_PLAYED_YET},
        {"OfferInviteFriendsWindow", census::NOT_PLAYED_YET},
        {"OfferInviteFriendsWindow2",
            "opens after the invitation's reward window, but its reward chest is an empty box"},
        {"OfferMoneyboxCoinWindow", census::NOT_PLAYED_YET},
        {"OfferMoneyboxCrystalWindow", census::NOT_PLAYED_YET},
        {"OfferMoneyboxEnergyWindow", census::NOT_PLAYED_YET},
        {"OfferNewDecorWindow", census::NOT_PLAYED_YET},
        {"OfferNewEventWindow", census::NOT_PLAYED_YET},
        {"OfferOfFewBankItemsWindow", census::NOT_PLAYED_YET},
        {"OfferPassWindow", census::NOT_PLAYED_YET},
        {"OfferPiggyBankWindow",
            "opens from its HUD icon, but the check takes the jar's flask (a plain box) for an empty one"},
        {"OfferPreviewVipWindowSN", census::NOT_PLAYED_YET},
        {"OfferProdHelpWindow", census::NOT_PLAYED_YET},
        {"OfferSocialGroupWindow", census::NOT_PLAYED_YET},
        {"OfferTutorRewardWindow", census::NOT_PLAYED_YET},
        {"OfferVipWindowSN", census::NOT_PLAYED_YET},
        {"PiggyBankHelpWindow", census::NOT_PLAYED_YET},
    }};

} // namespace
