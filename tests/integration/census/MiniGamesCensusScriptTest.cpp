// The census of the windows of the mini-games (forest, submarine) and the farmer pass.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area MINI_GAMES_AREA{
    {},
    {
        {"FarmerPassBoardTutor", census::NOT_PLAYED_YET},
        {"FarmerPassBoardTutor1", census::NOT_PLAYED_YET},
        {"FarmerPassBoardTutor2", census::NOT_PLAYED_YET},
        {"FarmerPassContinueWindow", census::NOT_PLAYED_YET},
        {"FarmerPassEnterWindow", census::NOT_PLAYED_YET},
        {"FarmerPassPremiumThresholdsWindow", census::NOT_PLAYED_YET},
        {"FarmerPassPremiumWindow", census::NOT_PLAYED_YET},
        {"FarmerPassTutorWindow", census::NOT_PLAYED_YET},
        {"FarmerPassWindow", "opens from the HUD, but its prizes, lock, clock and token pictures are empty boxes"},
        {"FarmerPassWindowTutor", census::NOT_PLAYED_YET},
        {"ForestChestUnlockWindow", census::NOT_PLAYED_YET},
        {"ForestGameAnimTutorWindow", census::NOT_PLAYED_YET},
        {"ForestGameHelpWindow", census::NOT_PLAYED_YET},
        {"ForestGameRatingWindow", census::NOT_PLAYED_YET},
        {"ForestMainWindow", census::NOT_PLAYED_YET},
        {"MiniGameCapDetailedWindow", census::NOT_PLAYED_YET},
        {"MiniGameEndEventWindow", census::NOT_PLAYED_YET},
        {"MiniGameNotEnoughWindow", census::NOT_PLAYED_YET},
        {"MiniGamePassMainPremiumWindow", census::NOT_PLAYED_YET},
        {"MiniGamePremiumHelpWindow", census::NOT_PLAYED_YET},
        {"MiniGameRatingWindow", census::NOT_PLAYED_YET},
        {"MiniGameRewardGlobalRatingWindow", census::NOT_PLAYED_YET},
        {"MiniGameRoomRewardWindow", census::NOT_PLAYED_YET},
        {"MiniGameSkipTutorWindow", census::NOT_PLAYED_YET},
        {"SubmarineEndGameWindow", census::NOT_PLAYED_YET},
        {"SubmarineExitGameWindow", census::NOT_PLAYED_YET},
        {"SubmarineGameAnimTutorWindow", census::NOT_PLAYED_YET},
        {"SubmarineGameHelpWindow", census::NOT_PLAYED_YET},
        {"SubmarineGameRatingWindow", census::NOT_PLAYED_YET},
        {"SubmarineGameWindow", census::NOT_PLAYED_YET},
        {"SubmarineMainWindow", census::NOT_PLAYED_YET},
        {"SubmarineUpgradeWindow", census::NOT_PLAYED_YET},
    }};

} // namespace
