// The census of the windows of start-up, the account and the device, chat,
// the community, ratings, racing, settings, achievements, videos and the estate.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area ACCOUNT_AND_SOCIAL_AREA{
    {},
    {
        {"AchievementsScreen", census::NOT_PLAYED_YET},
        {"BankScreen", census::NOT_PLAYED_YET},
        {"BuyEnergyDynamiteWindow", census::NOT_PLAYED_YET},
        {"CarouselHelpWindow", census::NOT_PLAYED_YET},
        {"CharacterChooseWindow", census::NOT_PLAYED_YET},
        {"ChatRequestItemWindow", census::NOT_PLAYED_YET},
        {"ChooseFarmInfoScreen", census::NOT_PLAYED_YET},
        {"ChooseFarmWindow", census::NOT_PLAYED_YET},
        {"ChooseNameWindow", census::NOT_PLAYED_YET},
        {"CommunityWindow", census::NOT_PLAYED_YET},
        {"CrossPromoScreen", census::NOT_PLAYED_YET},
        {"CustomizeCharacterWindow", census::NOT_PLAYED_YET},
        {"DeleteUidConfirmScreen", census::NOT_PLAYED_YET},
        {"DialogueWindow", census::NOT_PLAYED_YET},
        {"EstateCompleteWindow", census::NOT_PLAYED_YET},
        {"EstateNeedLevelWindow", census::NOT_PLAYED_YET},
        {"EstatePostmanNeedTelegramWindow", census::NOT_PLAYED_YET},
        {"EstatePostmanRewardWindow", census::NOT_PLAYED_YET},
        {"EstateQuestsScreen", census::NOT_PLAYED_YET},
        {"EstateRestorerWindow", census::NOT_PLAYED_YET},
        {"EstateRoomSelector", census::NOT_PLAYED_YET},
        {"EstateSkinSelector", census::NOT_PLAYED_YET},
        {"EstateSpeedUpScreen", census::NOT_PLAYED_YET},
        {"EstateTreasuryHelpWindow", census::NOT_PLAYED_YET},
        {"EstateTreasuryWindow", census::NOT_PLAYED_YET},
        {"EventEnterWindow", census::NOT_PLAYED_YET},
        {"ExitWindow", census::NOT_PLAYED_YET},
        {"GDPRWindow", census::NOT_PLAYED_YET},
        {"InfoImageScreen", census::NOT_PLAYED_YET},
        {"InfoScreen", census::NOT_PLAYED_YET},
        {"InternalRatingWindow", census::NOT_PLAYED_YET},
        {"LetterboxScreen", census::NOT_PLAYED_YET},
        {"MobileCodeDeviceWindow", census::NOT_PLAYED_YET},
        {"MobileCodeWindow", census::NOT_PLAYED_YET},
        {"NewGameVideoScreen", census::NOT_PLAYED_YET},
        {"NotEnoughDiskSpaceWindow", census::NOT_PLAYED_YET},
        {"PuzzleBookHelpWindow", census::NOT_PLAYED_YET},
        {"PuzzleBookWindow", census::NOT_PLAYED_YET},
        {"PuzzleCollectWindow", census::NOT_PLAYED_YET},
        {"RacingInfoScreen", census::NOT_PLAYED_YET},
        {"RacingJournalLogWindow", census::NOT_PLAYED_YET},
        {"RacingResultRewardWindow", census::NOT_PLAYED_YET},
        {"RatingResultWindow", census::NOT_PLAYED_YET},
        {"RestorerHelpWindow", census::NOT_PLAYED_YET},
        {"SettingsLanguageWindow", census::NOT_PLAYED_YET},
        {"SettingsNotifyWindow", census::NOT_PLAYED_YET},
        {"UpdateAvailableWindow", census::NOT_PLAYED_YET},
    }};

} // namespace
