// The census of the windows of the farm's production buildings, storages, workers, boosts and the airship.

#include "integration/census/WindowCensus.h"

#include <gtest/gtest.h>

namespace {

const census::Area PRODUCTION_BUILDINGS_AREA{
    {
        // The stock farm: the unbought mine's build bubble opens its purchase
        // gate; the silo holds its upgrade ticket, so a tap opens its upgrade;
        // the farm is then zoomed out so the academy and the mill are in reach.
        {"", {
            {"mine_need_buy", "NeedBuyWindow", "wait-ui BuildBubble/back\ntap-ui BuildBubble/back\n", 1,
                "tap-ui NeedBuyWindow/Content/_mainPanel/btnClose\n"},
            {"silo_upgrade", "StorageUpgradeWindow", "wait-object Silo\ntap-object Silo\n", 0},
            {"silo_upgrade_help", "StorageUpgradeHelpWindow", "tap-ui helpButton\n", 2,
                "tap-ui StorageUpgradeHelpWindow/Content/Panel/okBtn\n"},
            {"academy", "AcademyWindow",
                "pinch 640 360 600 200 1\n"
                "wait 1\n"
                "tap-cell 34 68\n",
                0},
            {"academy_help", "AcademyHelpWindow", "tap-ui helpBtn\n", 1},
            {"academy_research", "AcademyUpgradeWindow", "tap-ui nodeBtn\n", 2},
            {"mill_stars", "EntityStarsWindow",
                "tap-cell 27 73\n"
                "wait-ui StarsView\n"
                "wait 1\n"
                "tap-ui StarsView\n",
                1},
            // The sample player is a level below the farm's expansions.
            {"need_level_expansion", "NeedLevelWindow", "tap-cell 35 77\n", 1, "tap-ui NeedLevelWindow/Content/Panel/btn\n"},
        }},
        // The boosters' scenario: a booster waits for a place in a full
        // storage after loading, and one more is running.
        {"buildings-buffs", {
            {"buffs_store_full", "BuffsStoreFullWindow", "", 0},
            // The player gives up a stored booster of another kind than the one won.
            {"buffs_replace", "BuffsReplaceWindow",
                "tap-ui btnToStoreChange\n"
                "wait-ui BuffsStoreWindow\n"
                "wait 1\n"
                "tap-ui storeContainer/BuffCard[2]\n",
                1},
            {"buffs_store", "BuffsStoreWindow",
                "tap-ui BuffsStoreFullWindow/Content/Panel/btnClose\n"
                "wait 1\n"
                "tap-ui btnBuffs\n",
                0},
            {"buffs_tutor", "BuffsTutorWindow", "tap-ui btnInfo\n", 1},
            {"buffs_activate", "BuffsActivateWindow", "tap-ui storeContainer/BuffCard\n", 1},
            {"buffs_remove_active", "BuffsRemoveActiveWindow", "tap-ui activeContainer/BuffCard\n", 1},
        }},
        // The silo without its upgrade ticket, a pump house with a level
        // ahead and a workers house.
        {"buildings-storage", {
            {"silo_storage", "StorageWindow", "wait-object Silo\ntap-object Silo\n", 1},
            {"pump_house_upgrade", "BoostUpgradeScreen",
                census::WEST_IN_SIGHT + "tap-cell 14 70\n"
                "wait-ui btnUpgrade\n"
                "wait 1\n"
                "tap-ui btnUpgrade\n",
                1},
            {"workers_house", "WorkersWindow", "tap-cell 18 68\n", 0},
            {"workers_house_help", "WorkersHelpWindow", "tap-ui WorkersWindow/Content/Panel/helpButton\n", 2},
        }},
        // The same farm zoomed out: the community house is not built yet and
        // the dogs house stands empty, its repair bubble over it, so a tap on
        // the house or on the bubble asks for its repair.
        {"buildings-storage", {
            {"community_need_buy", "NeedBuyWindow",
                "pinch 640 360 600 200 1\n"
                "wait 1\n"
                "tap-object Community\n",
                1},
            // The repair's rows fade in one after another for about two seconds.
            {"dogs_house_repair", "RepairWindow", "tap-cell 30 66\nwait 2\n", 1},
            {"dogs_house_repair_bubble", "RepairWindow", "wait-ui ItemBubble/btn\nwait 1\ntap-ui ItemBubble/btn\nwait 2\n", 1},
        }},
        // The first story island, reached from the story map, with its first
        // energy slot bought and the shovel it takes: the HUD's plane button
        // opens the energy processing, a slot to start and the next to buy.
        {"story-energy-contracts", {
            {"process_energy", "ProcessEnergyWindow",
                "tap-ui btnMap\n"
                "wait 1.5\n"
                "tap-ui story_chapter_1/buttons/pin_1\n"
                "wait-ui btnPlane\n"
                "wait 1\n"
                "tap-ui btnPlane\n",
                1},
        }, census::Run::Ends::Away},
        // The bench holds a decoration reward: a long press moves it, and
        // the placement menu's stash asks whether to put it away.
        {"buildings-decor-reward", {
            {"bench_store", "StoreDecorWindow",
                "drag-cells 21 71 21 71 1.5\n"
                "wait-ui panelWithButtons/stash\n"
                "wait 1\n"
                "tap-ui panelWithButtons/stash\n",
                1},
        }},
        // The airship fair without the contest: the farm's airship is not
        // bought yet, so its first tap offers it; once bought it opens the fair.
        {"buildings-airship", {
            {"airship_buy", "AirshipBuyWindow", "tap-ui btnAirship\n", 0},
            {"airship", "AirshipWindow",
                "tap-ui _mainPanel/face/buyButton\n"
                "wait 3\n"
                "tap-ui btnAirship\n",
                0},
            {"airship_help", "AirshipHelpWindow", "tap-ui AirshipWindow/Content/Panel/helpBtn\n", 1},
            {"airship_upgrade", "AirshipUpgradeWindow", "tap-ui _upgradeButton\n", 2},
        }},
        {"buildings-airship-ended", {
            {"airship_reward", "AirshipRewardWindow", "tap-ui btnAirship\n", 2},
        }},
        // The airship's level is above the player's, so the HUD hides its button.
        {"buildings-airship-locked", {
            {"airship_not_available", "AirshipNotAvailableWindow",
                "pinch 640 360 600 200 1\n"
                "wait 1\n"
                "tap-cell 11 61\n",
                1},
        }},
        // The academy's guide opens after loading while its tutorial is not yet seen.
        {"buildings-academy-tutorial", {
            {"academy_tutor", "AcademyWindowTutor", "", 0},
        }},
        // The energy pet waits by the road for its treats, its tutorial not yet
        // seen: the bubble over it opens the energy window under the tutorial,
        // which ends once two treats fill the first slot.
        {"buildings-energy-pet", {
            {"energy_pet_tutor", "EnergyContractWindowTutor",
                "wait-ui ItemBubble/btn\n"
                "wait 1\n"
                "tap-ui ItemBubble/btn\n",
                0},
            {"energy_pet", "EnergyContractWindow",
                "tap-ui feed1\n"
                "wait 1\n"
                "tap-ui feed1\n"
                "wait 3.5\n"
                "tap-ui backBtn\n",
                1},
        }},
        // The mill needs workers and the farm has no workers house: its
        // contract cannot start, and closing the notice opens the shop.
        {"buildings-workers", {
            {"mill_need_workers", "NeedWorkersWindow",
                "tap-cell 27 73\nwait-ui contracts/contract0\nwait 1\ntap-ui contracts/contract0\n", 2},
        }},
        // A reward box opened with the silo full: once its coins have landed,
        // the sawmill offers the goods the silo had no room for, and only a
        // choice of the player closes it.
        {"buildings-sawmill", {
            {"sawmill", "SawMillWindow", "tap-cell 19 69\nwait 2\nkey Escape\nwait-ui sellButton\nwait 1\n", 0},
        }},
    },
    {
        {"AirshipItemSearchWindowTutor",
            "opens when a search for an item leads to the airship, and no item of the sample is got on the airship "
            "(\"can_take_on\")"},
        {"AnimalUpgraderWindow", "nothing opens it: the animal upgrader building opens the training base"},
        {"SiloAndShedWindow", "the older storage window: nothing opens it, the storage window serves instead"},
    }};

} // namespace

using ProductionBuildingsCensusScriptTest = census::ScreenTest;

TEST_P(ProductionBuildingsCensusScriptTest, TheMineSiloAcademyAndMillWindowsReadWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[0], "production-buildings-farm", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheBoostersWindowsReadWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[1], "production-buildings-buffs", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheStorageBoostAndWorkersHousesWindowsReadWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[2], "production-buildings-storage", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheUnbuiltCommunityAndEmptyDogsHousesWindowsReadWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[3], "production-buildings-unbuilt", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheStoryIslandsEnergyProcessingReadsWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[4], "production-buildings-story-island", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheDecorationStoreQuestionReadsWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[5], "production-buildings-decor-reward", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheAirshipsWindowsReadWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[6], "production-buildings-airship", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheEndedAirshipFairsRewardReadsWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[7], "production-buildings-airship-ended", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheLockedAirshipsWindowReadsWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[8], "production-buildings-airship-locked", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheAcademysGuideReadsWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[9], "production-buildings-academy-tutorial", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheEnergyPetsWindowAndItsTutorialReadWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[10], "production-buildings-energy-pet", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheMillsNeedForWorkersReadsWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[11], "production-buildings-workers", GetParam());
}

TEST_P(ProductionBuildingsCensusScriptTest, TheSawmillsWindowReadsWhole)
{
    census::Play(PRODUCTION_BUILDINGS_AREA.Runs()[12], "production-buildings-sawmill", GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ProductionBuildingsCensusScriptTest, ::testing::ValuesIn(census::SCREENS), census::ScreenTest::ScreenName);
