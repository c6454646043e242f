// The census of the windows of rewards, the tutorials' dialogs, the HUD's pop-ups and the flower weeks.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area REWARDS_AND_TUTORS_AREA{
    {},
    {
        {"BankTipWindow", census::NOT_PLAYED_YET},
        {"BubbleWindowTutor", census::NOT_PLAYED_YET},
        {"BuySuperEnergyWindow", census::NOT_PLAYED_YET},
        {"ComingSoonWindow", census::NOT_PLAYED_YET},
        {"DailyRewardScreen", census::NOT_PLAYED_YET},
        {"DialogWindowTutor", census::NOT_PLAYED_YET},
        {"FW2CompleteWindow", census::NOT_PLAYED_YET},
        {"FW2FrameTutor", census::NOT_PLAYED_YET},
        {"FW3FrameTutor", census::NOT_PLAYED_YET},
        {"FW4FrameTutor", census::NOT_PLAYED_YET},
        {"FW5FrameTutor", census::NOT_PLAYED_YET},
        {"FW6FrameTutor", census::NOT_PLAYED_YET},
        {"LevelUpScreen", census::NOT_PLAYED_YET},
        {"LineTutorWindow", census::NOT_PLAYED_YET},
        {"Marathon2Window", census::NOT_PLAYED_YET},
        {"NewspaperWindow", census::NOT_PLAYED_YET},
        {"OfferFlowersHelpWindow", census::NOT_PLAYED_YET},
        {"OfferFlowersNeedEntityWindow", census::NOT_PLAYED_YET},
        {"OfferFlowersWeekRewardWindow", census::NOT_PLAYED_YET},
        {"OfferFlowersWindow", "opens from its HUD icon, but its bookmarks' and task's pictures are empty boxes"},
        {"OfferRewardWindow", census::NOT_PLAYED_YET},
        {"OfferUniversalTutor", census::NOT_PLAYED_YET},
        {"OfferWindowFW2", census::NOT_PLAYED_YET},
        {"OfferWindowFW3", census::NOT_PLAYED_YET},
        {"OfferWindowFW4", census::NOT_PLAYED_YET},
        {"OfferWindowFW5", census::NOT_PLAYED_YET},
        {"OfferWindowFW6", census::NOT_PLAYED_YET},
        {"OnlineBonusWindow", census::NOT_PLAYED_YET},
        {"QuestRewardScreen", census::NOT_PLAYED_YET},
        {"RateUsWindow", census::NOT_PLAYED_YET},
        {"ResourcesAlertOfferWindow", census::NOT_PLAYED_YET},
        {"ResourcesAlertWindow", census::NOT_PLAYED_YET},
        {"ReturnRewardWindow", census::NOT_PLAYED_YET},
        {"RewardItemsWindow", census::NOT_PLAYED_YET},
        {"YouGotItemsNewWindow", census::NOT_PLAYED_YET},
    }};

} // namespace
