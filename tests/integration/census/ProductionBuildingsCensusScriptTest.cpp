// The census of the windows of the farm's production buildings, storages, workers, boosts and the airship.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area PRODUCTION_BUILDINGS_AREA{
    {},
    {
        {"AcademyHelpWindow", census::NOT_PLAYED_YET},
        {"AcademyUpgradeWindow", census::NOT_PLAYED_YET},
        {"AcademyWindow", census::NOT_PLAYED_YET},
        {"AcademyWindowTutor", census::NOT_PLAYED_YET},
        {"AirshipBuyWindow", census::NOT_PLAYED_YET},
        {"AirshipHelpWindow", census::NOT_PLAYED_YET},
        {"AirshipItemSearchWindowTutor", census::NOT_PLAYED_YET},
        {"AirshipNotAvailableWindow", census::NOT_PLAYED_YET},
        {"AirshipRewardWindow", census::NOT_PLAYED_YET},
        {"AirshipUpgradeWindow", census::NOT_PLAYED_YET},
        {"AirshipWindow", census::NOT_PLAYED_YET},
        {"AnimalUpgraderWindow", census::NOT_PLAYED_YET},
        {"BoostUpgradeScreen", census::NOT_PLAYED_YET},
        {"BuffsActivateWindow", census::NOT_PLAYED_YET},
        {"BuffsRemoveActiveWindow", census::NOT_PLAYED_YET},
        {"BuffsReplaceWindow", census::NOT_PLAYED_YET},
        {"BuffsStoreFullWindow", census::NOT_PLAYED_YET},
        {"BuffsStoreWindow", census::NOT_PLAYED_YET},
        {"BuffsTutorWindow", census::NOT_PLAYED_YET},
        {"EnergyContractWindow", census::NOT_PLAYED_YET},
        {"EnergyContractWindowTutor", census::NOT_PLAYED_YET},
        {"EntityStarsWindow", census::NOT_PLAYED_YET},
        {"NeedBuyWindow", census::NOT_PLAYED_YET},
        {"NeedLevelWindow", census::NOT_PLAYED_YET},
        {"NeedWorkersWindow", census::NOT_PLAYED_YET},
        {"ProcessEnergyWindow", census::NOT_PLAYED_YET},
        {"RepairWindow", census::NOT_PLAYED_YET},
        {"SawMillWindow", census::NOT_PLAYED_YET},
        {"SiloAndShedWindow", census::NOT_PLAYED_YET},
        {"StorageUpgradeHelpWindow", census::NOT_PLAYED_YET},
        {"StorageUpgradeWindow", census::NOT_PLAYED_YET},
        {"StorageWindow", census::NOT_PLAYED_YET},
        {"StoreDecorWindow", census::NOT_PLAYED_YET},
        {"WorkersHelpWindow", census::NOT_PLAYED_YET},
        {"WorkersWindow", census::NOT_PLAYED_YET},
    }};

} // namespace
