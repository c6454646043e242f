// The census of the windows of the party island.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area PARTY_AREA{
    {},
    {
        {"BeautySaloonBuyStepsWindow", census::NOT_PLAYED_YET},
        {"BeautySaloonEndWindow", census::NOT_PLAYED_YET},
        {"BeautySaloonPlayWindow", census::NOT_PLAYED_YET},
        {"PartyBuyPremiumPassWindow", census::NOT_PLAYED_YET},
        {"PartyBuyPremiumPersonalWindow", census::NOT_PLAYED_YET},
        {"PartyConfirmWindow", census::NOT_PLAYED_YET},
        {"PartyDressWindow", census::NOT_PLAYED_YET},
        {"PartyDrinkWindow", census::NOT_PLAYED_YET},
        {"PartyEndTimerWindow", census::NOT_PLAYED_YET},
        {"PartyEndWindow", census::NOT_PLAYED_YET},
        {"PartyForestWindow", census::NOT_PLAYED_YET},
        {"PartyGlobalRatingRewardWindow", census::NOT_PLAYED_YET},
        {"PartyGuestHelpWindow", census::NOT_PLAYED_YET},
        {"PartyGuestHouseTutorWindow", census::NOT_PLAYED_YET},
        {"PartyInviteWindow", census::NOT_PLAYED_YET},
        {"PartyKitchenWindow", census::NOT_PLAYED_YET},
        {"PartyMiniGameNotEnoughWindow", census::NOT_PLAYED_YET},
        {"PartyPremiumPassWindow",
            "opens from the party panel, but a prize's count is drawn over its take button's text"},
        {"PartyRoomRewardWindow", census::NOT_PLAYED_YET},
        {"PartySPAWindow", census::NOT_PLAYED_YET},
        {"PartyStorageUpgradeWindow", census::NOT_PLAYED_YET},
        {"PartyStorageWindow", census::NOT_PLAYED_YET},
        {"PartySubmarineEndGameWindow", census::NOT_PLAYED_YET},
        {"PartySubmarineExitGameWindow", census::NOT_PLAYED_YET},
        {"PartySubmarineGameAnimTutorWindow", census::NOT_PLAYED_YET},
        {"PartySubmarineGameWindow", census::NOT_PLAYED_YET},
        {"PartySubmarineStorageRemoveWindow", census::NOT_PLAYED_YET},
        {"PartySubmarineWindow", census::NOT_PLAYED_YET},
    }};

} // namespace
