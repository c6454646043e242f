/*
 * Checks the exact JSON text of the commands of both estates. Two tables feed one parameterised
 * test: the first sets the paired commands side by side, where the action differs by "estate_"
 * against "estate2_", and the second holds commands that appear only under "estate2_". Each row's
 * factory runs inside the test body, and its text is compared with the common envelope followed by
 * the row's keys. Rows for an advert pass a pointer to the shared ADVERT, a global that outlives
 * every test, and expect the advert's keys before the command's own.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Estate/Estate2BattlePathGetReward.h"
#include "Network/Queries/Operations/Api/Estate/Estate2QuestEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetInteractiveStateOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetKeyOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetLevelOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetViewedRegionsOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetViewedSkinsOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2TaskEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2UnlockLevelOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateLevelUpOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderCancelOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderGlobalSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderRestartOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderTakeRewardOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateQuestEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateRestorerOrderEnd.h"
#include "Network/Queries/Operations/Api/Estate/EstateRestorerOrdersInit.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetInteractiveStateOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetKeyOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetLevelOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetViewedRegionsOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetViewedSkinsOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateTaskEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateUnlockLevelOperation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using std::make_shared;
using std::nullopt;
using Ids = std::vector<std::int32_t>;

using EstateCommandsTest = CommandTableTest;

// Runs for the rows of both tables below. Argument order and key order are not the same thing
// here: the level command built from (17, 3, 20, 4, 2) writes object_level 3, object_id 17,
// area_id 20, task_id 4 and quest_id 2. With nullopt for the last two, both keys are left out.
// Empty values are treated differently, as an empty region list is written as [] and an empty
// string as "". A null advert adds nothing, so the speed-up then writes only its object_id.
TEST_P(EstateCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// The twin commands of the two estates, in the order of the first estate's.
INSTANTIATE_TEST_SUITE_P(Estates, EstateCommandsTest,
    ::testing::Values(
        CommandCase{"QuestEnd", "estate_quest_end", [] { return make_shared<EstateQuestEndOperation>(20, 3); },
            R"("id":20,"quest_id":3)"},
        CommandCase{"QuestEnd2", "estate2_quest_end", [] { return make_shared<Estate2QuestEndOperation>(20, 3); },
            R"("id":20,"quest_id":3)"},
        CommandCase{"TaskEnd", "estate_task_end", [] { return make_shared<EstateTaskEndOperation>(20, 3, 4); },
            R"("id":20,"quest_id":3,"task_id":4)"},
        CommandCase{"TaskEnd2", "estate2_task_end", [] { return make_shared<Estate2TaskEndOperation>(20, 3, 4); },
            R"("id":20,"quest_id":3,"task_id":4)"},
        CommandCase{"State", "estate_set_state",
            [] { return make_shared<EstateSetInteractiveStateOperation>(17, 2, 20); },
            R"("object_id":17,"state":2,"area_id":20)"},
        CommandCase{"State2", "estate2_set_state",
            [] { return make_shared<Estate2SetInteractiveStateOperation>(17, 2, 20); },
            R"("object_id":17,"state":2,"area_id":20)"},
        CommandCase{"Key", "estate_set_key", [] { return make_shared<EstateSetKeyOperation>("door", "open"); },
            R"("key":"door","value":"open")"},
        CommandCase{"Key2", "estate2_set_key", [] { return make_shared<Estate2SetKeyOperation>("door", ""); },
            R"("key":"door","value":"")"},
        CommandCase{"LevelOutsideATask", "estate_object_set_level",
            [] { return make_shared<EstateSetLevelOperation>(17, 3, 20, nullopt, nullopt); },
            R"("object_level":3,"object_id":17,"area_id":20)"},
        CommandCase{"LevelForATask", "estate_object_set_level",
            [] { return make_shared<EstateSetLevelOperation>(17, 3, 20, 4, 2); },
            R"("object_level":3,"object_id":17,"area_id":20,"task_id":4,"quest_id":2)"},
        CommandCase{"Level2", "estate2_object_set_level",
            [] { return make_shared<Estate2SetLevelOperation>(17, 3, 20); },
            R"("object_level":3,"object_id":17,"area_id":20)"},
        CommandCase{"Regions", "estate_view_reg",
            [] { return make_shared<EstateSetViewedRegionsOperation>(Ids{1, 2}, 20); },
            R"("regions":[1,2],"area_id":20)"},
        CommandCase{"Regions2", "estate2_view_reg",
            [] { return make_shared<Estate2SetViewedRegionsOperation>(Ids{}, 20); }, R"("regions":[],"area_id":20)"},
        CommandCase{"Skins", "estate_view_obj",
            [] { return make_shared<EstateSetViewedSkinsOperation>(17, Ids{5, 6}, 20); },
            R"("object_id":17,"skins":[5,6],"area_id":20)"},
        CommandCase{"Skins2", "estate2_view_obj",
            [] { return make_shared<Estate2SetViewedSkinsOperation>(17, Ids{5}, 20); },
            R"("object_id":17,"skins":[5],"area_id":20)"},
        CommandCase{"Unlock", "estate_unlock_level", [] { return make_shared<EstateUnlockLevelOperation>(300, 2, 20); },
            R"("e":300,"lvl":2,"area_id":20)"},
        CommandCase{"Unlock2", "estate2_unlock_level",
            [] { return make_shared<Estate2UnlockLevelOperation>(300, 2, 20); }, R"("e":300,"lvl":2,"area_id":20)"},
        CommandCase{"SpeedUp", "estate_speed_up", [] { return make_shared<EstateSpeedUpOperation>(17, nullptr); },
            R"("object_id":17)"},
        CommandCase{"SpeedUpForAnAdvert", "estate_speed_up",
            [] { return make_shared<EstateSpeedUpOperation>(17, &ADVERT); },
            WithAdvert(R"("object_id":17)")},
        CommandCase{"LevelUpReward", "estate_levelup_reward",
            [] { return make_shared<EstateLevelUpOperation>(nullptr); },
            ""},
        CommandCase{"LevelUpRewardForAnAdvert", "estate_levelup_reward",
            [] { return make_shared<EstateLevelUpOperation>(&ADVERT); }, WithAdvert("")}),
    CaseName);

// A second instantiation of the same test needs its own prefix, which keeps the names of the two
// tables apart. The class name does not tell the estate: the postman and restorer operations have
// no 2 in their names, yet their actions all start with "estate2_". The rows with an empty key
// text expect the object to close right after "ver", with no trailing comma. The postman reward
// has no keys of its own, so with an advert the text ends with "adp_params".
INSTANTIATE_TEST_SUITE_P(SecondEstate, EstateCommandsTest,
    ::testing::Values(
        CommandCase{"PassThreshold", "estate2_battlepass", [] { return make_shared<Estate2BattlePathGetReward>(5); },
            R"("tid":5)"},
        CommandCase{"PostmanEnd", "estate2_order_end", [] { return make_shared<EstatePostmanOrderEndOperation>(2); },
            R"("slot_id":2)"},
        CommandCase{"PostmanCancel", "estate2_order_cancel",
            [] { return make_shared<EstatePostmanOrderCancelOperation>(); }, ""},
        CommandCase{"PostmanSpeedUpAll", "estate2_order_global_speedup",
            [] { return make_shared<EstatePostmanOrderGlobalSpeedUpOperation>(30); }, R"("global_speed_up":30)"},
        CommandCase{"PostmanRestart", "estate2_order_restart",
            [] { return make_shared<EstatePostmanOrderRestartOperation>(); }, ""},
        CommandCase{"PostmanRewardForAnAdvert", "estate2_order_reward",
            [] { return make_shared<EstatePostmanOrderTakeRewardOperation>(&ADVERT); }, WithAdvert("")},
        CommandCase{"RestorerInit", "estate2_restorer_orders_init",
            [] { return make_shared<EstateRestorerOrdersInit>(); }, ""},
        CommandCase{"RestorerEnd", "estate2_restorer_order_end", [] { return make_shared<EstateRestorerOrderEnd>(7); },
            R"("id":7)"}),
    CaseName);

} // namespace
