/*
 * Pins the command names and JSON members written by map, contract and animal house operations.
 * One parameterised test serves four tables, grouped as placed objects, whole maps, contracts and
 * animal houses. A row gives a case name, the command, a lambda that makes the operation and the
 * expected members without outer braces. Many rows differ from a neighbour in a single argument,
 * so reading them together shows which arguments are written even when zero and which are left out
 * under some condition. The rows depend on no order among themselves; what some of them share is
 * the ADVERT sample, passed by address.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/AnimalCollectors/BeeBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractCollectOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupByBoostOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractStartOperation.h"
#include "Network/Queries/Operations/Api/Contracts/DynamicContractStartOperation.h"
#include "Network/Queries/Operations/Api/Contracts/RemoveContractOperation.h"
#include "Network/Queries/Operations/Api/Map/DecorGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Map/GetMapDataOperation.h"
#include "Network/Queries/Operations/Api/Map/MapChangeIntentOperation.h"
#include "Network/Queries/Operations/Api/Map/MapExpansionBuyOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectAddFromStoreOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectAddOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectBuySlotOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectGetStarOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectMoveOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectRemoveOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectSpeedupAdvertOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectSpeedupOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectToStoreOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectUpgradeOperation.h"
#include "Network/Queries/Operations/Api/Map/ObjectRewardOperation.h"
#include "Network/Queries/Operations/Api/Map/WishObjectSelectBoxOperation.h"
#include "Network/Queries/Operations/Api/Map/WishTreeRestartOperation.h"
#include "Network/Queries/Operations/Api/Map/WoodStoreMoveItems.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

using std::make_shared;
using std::nullopt;

using MapCommandsTest = CommandTableTest;

// Each row runs as a test of its own, so one wrong command does not hide the result of the others.
// MapCommandsTest is just another name for CommandTableTest, which means that a change to that
// fixture reaches every table built on it, here and in the other command tests. CaseName supplies
// the test names, and googletest requires those to be non-empty and unique within one
// instantiation. The prefixes Objects, Maps, Contracts and AnimalHouses keep the tables apart, so
// two tables could use the same case name without a clash.
TEST_P(MapCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Argument order differs from key order: MapObjectAddOperation(1, 55, 90, 17, 4, -2, true, 3) must
// give areaid 1, shopid 55, eid 90, id 17, x 4, y -2, r 1 and k 3. An unrotated object omits "r"
// instead of sending 0, but a count of 0 is sent, and -1 is raised to 0. Zero wish box arguments,
// by contrast, are all dropped. Removing for an advert expects bare "adp_params" with "adp_id" 9,
// not the WithAdvert form. A missing energy or ticket has no key, and a free build sends "c" as 0
// beside "free".
INSTANTIATE_TEST_SUITE_P(Objects, MapCommandsTest,
    ::testing::Values(
        CommandCase{"AddWritesACountOfZero", "objadd",
            [] { return make_shared<MapObjectAddOperation>(1, 55, 90, 17, 4, -2, false, 0); },
            R"("obj":{"id":17,"x":4,"y":-2,"k":0,"eid":90},"areaid":1,"shopid":55)"},
        CommandCase{"AddRotated", "objadd",
            [] { return make_shared<MapObjectAddOperation>(1, 55, 90, 17, 4, -2, true, 3); },
            R"("obj":{"id":17,"x":4,"y":-2,"k":3,"eid":90,"r":1},"areaid":1,"shopid":55)"},
        CommandCase{"AddNeverCountsBelowZero", "objadd",
            [] { return make_shared<MapObjectAddOperation>(1, 55, 90, 17, 4, -2, false, -1); },
            R"("obj":{"id":17,"x":4,"y":-2,"k":0,"eid":90},"areaid":1,"shopid":55)"},
        CommandCase{"FromStoreHasNoCount", "objgetstore",
            [] { return make_shared<MapObjectAddFromStoreOperation>(1, 90, 17, 4, 5, true); },
            R"("obj":{"id":17,"x":4,"y":5,"eid":90,"r":1},"areaid":1)"},
        CommandCase{"MoveUnrotated", "objmove", [] { return make_shared<MapObjectMoveOperation>(1, 17, 4, 5, false); },
            R"("obj":{"id":17,"x":4,"y":5},"areaid":1)"},
        CommandCase{"MoveRotated", "objmove", [] { return make_shared<MapObjectMoveOperation>(1, 17, 4, 5, true); },
            R"("obj":{"id":17,"x":4,"y":5,"r":1},"areaid":1)"},
        CommandCase{"RemovePlainly", "objdel",
            [] { return make_shared<MapObjectRemoveOperation>(1, 17, nullopt, nullopt, nullptr); },
            R"("areaid":1,"id":17)"},
        CommandCase{"RemoveForEnergy", "objdel",
            [] { return make_shared<MapObjectRemoveOperation>(1, 17, 25, nullopt, nullptr); },
            R"("areaid":1,"id":17,"energy":25)"},
        CommandCase{"RemoveForAnAdvertSendsOnlyItsParameters", "objdel",
            [] { return make_shared<MapObjectRemoveOperation>(1, 17, nullopt, 9, &ADVERT); },
            R"("adp_params":{"value":0.25,"currencyCode":"USD"},"areaid":1,"id":17,"adp_id":9)"},
        CommandCase{"ToStore", "objputstore", [] { return make_shared<MapObjectToStoreOperation>(1, 17); },
            R"("areaid":1,"id":17)"},
        CommandCase{"BuySlotForCrystals", "objaddslot",
            [] { return make_shared<MapObjectBuySlotOperation>(1, 17, 2, nullopt); }, R"("areaid":1,"id":17,"k":2)"},
        CommandCase{"BuySlotWithATicket", "objaddslot",
            [] { return make_shared<MapObjectBuySlotOperation>(1, 17, 2, 700); },
            R"("areaid":1,"id":17,"k":2,"ticket":700)"},
        CommandCase{"BuildForCrystals", "objbuild",
            [] { return make_shared<MapObjectSpeedupOperation>(1, 17, 5, false); },
            R"("areaid":1,"id":17,"c":5)"},
        CommandCase{"BuildForFree", "objbuild", [] { return make_shared<MapObjectSpeedupOperation>(1, 17, 0, true); },
            R"("areaid":1,"id":17,"c":0,"free":true)"},
        CommandCase{"BuildForAnAdvert", "objbuild_speedup",
            [] { return make_shared<MapObjectSpeedupAdvertOperation>(1, 17, &ADVERT); },
            WithAdvert(R"("areaid":1,"id":17)")},
        CommandCase{"UpgradeForItsPrice", "objupgr",
            [] { return make_shared<MapObjectUpgradeOperation>(1, 17, false, false); }, R"("areaid":1,"id":17)"},
        CommandCase{"UpgradeWithTheWateringCan", "objupgr",
            [] { return make_shared<MapObjectUpgradeOperation>(1, 17, true, false); },
            R"("areaid":1,"id":17,"watering_can":1)"},
        CommandCase{"UpgradeWithATicket", "objupgr",
            [] { return make_shared<MapObjectUpgradeOperation>(1, 17, false, true); },
            R"("areaid":1,"id":17,"ticket":1)"},
        CommandCase{"Star", "objgetstar", [] { return make_shared<MapObjectGetStarOperation>(90, 12); },
            R"("eid":90,"c":12)"},
        CommandCase{"RewardBox", "objreward", [] { return make_shared<ObjectRewardOperation>(1, 17); },
            R"("areaid":1,"id":17)"},
        CommandCase{"DecorReward", "decor_reward", [] { return make_shared<DecorGetRewardOperation>(17, 1, nullptr); },
            R"("id":17,"areaid":1)"},
        CommandCase{"DecorRewardForAnAdvert", "decor_reward",
            [] { return make_shared<DecorGetRewardOperation>(17, 1, &ADVERT); }, WithAdvert(R"("id":17,"areaid":1)")},
        CommandCase{"WishBox", "wish_tree_select", [] { return make_shared<WishObjectSelectBoxOperation>(1, 17, 2); },
            R"("areaid":1,"id":17,"box":2)"},
        CommandCase{"WishBoxZerosLeftOut", "wish_tree_select",
            [] { return make_shared<WishObjectSelectBoxOperation>(0, 0, 0); }, ""},
        CommandCase{"WishTreeRestart", "wish_tree_restart",
            [] { return make_shared<WishTreeRestartOperation>(1, 17, &ADVERT); }, WithAdvert(R"("areaid":1,"id":17)")}),
    CaseName);

// Optional arguments leave no key when unset, so an own map sends only its id and a friend's map
// adds "fuid". MapChangeIntentOperation treats its four values separately: with only the third
// given, just "to_area" is written. Its areas are texts, "12" and not 12, whereas
// GetMapDataOperation writes its id as a number. The ticket flag of an expansion becomes the
// number 1 when true and is left out when false. For the sawmill, "clear_type" 2 moves goods and 1
// sells them, and "its" appears only when a list of goods is passed.
INSTANTIATE_TEST_SUITE_P(Maps, MapCommandsTest,
    ::testing::Values(
        CommandCase{"Expansion", "expansion", [] { return make_shared<MapExpansionBuyOperation>(3, false); },
            R"("id":3)"},
        CommandCase{"ExpansionWithATicket", "expansion", [] { return make_shared<MapExpansionBuyOperation>(3, true); },
            R"("id":3,"ticket":1)"},
        CommandCase{"OwnMap", "getmap", [] { return make_shared<GetMapDataOperation>(1, nullopt); }, R"("id":1)"},
        CommandCase{"FriendsMap", "getmap", [] { return make_shared<GetMapDataOperation>(5, "f7"); },
            R"("id":5,"fuid":"f7")"},
        CommandCase{"ChangeArea", "change_area",
            [] { return make_shared<MapChangeIntentOperation>("1", "u42", "12", "u9"); },
            R"("from_area":"1","from_uid":"u42","to_area":"12","to_uid":"u9")"},
        CommandCase{"ChangeAreaLeavesOutWhatIsUnset", "change_area",
            [] { return make_shared<MapChangeIntentOperation>(nullopt, nullopt, "1", nullopt); }, R"("to_area":"1")"},
        CommandCase{"SawmillMovesGoods", "woodclrstore", [] { return make_shared<WoodStoreMoveItems>(2, nullopt); },
            R"("clear_type":2)"},
        CommandCase{"SawmillSellsGoods", "woodclrstore", [] { return make_shared<WoodStoreMoveItems>(1, nullopt); },
            R"("clear_type":1)"},
        CommandCase{"SawmillWithGoods", "woodclrstore",
            [] { return make_shared<WoodStoreMoveItems>(2, std::vector<ItemCount>{ItemCount(5, 3)}); },
            R"("clear_type":2,"its":[{"id":5,"cnt":3}])"}),
    CaseName);

// Starting and collecting nest the object under "obj", while speeding up, boosting and cancelling
// put "id" and "sid" at the top level. Watch the argument order: ContractStartOperation(1, 2, 204,
// 17) takes the slot second and the object last, but ContractCollectOperation(1, 17, 2) takes the
// object second. A dynamic start uses the same contrstrt command with a text "cid", so "dyn_7"
// stays quoted. "ticket" also has two meanings: for a speed up it is a flag written as 1 beside a
// price of 0, and for a boost it is the item id, here 801. "tutor" is written only in the tutorial
// case.
INSTANTIATE_TEST_SUITE_P(Contracts, MapCommandsTest,
    ::testing::Values(
        CommandCase{"Start", "contrstrt", [] { return make_shared<ContractStartOperation>(1, 2, 204, 17); },
            R"("areaid":1,"obj":{"id":17,"sid":2,"cid":204})"},
        CommandCase{"StartDynamicWritesATextId", "contrstrt",
            [] { return make_shared<DynamicContractStartOperation>(1, 2, "dyn_7", 17); },
            R"("areaid":1,"obj":{"id":17,"sid":2,"cid":"dyn_7"})"},
        CommandCase{"Collect", "contrend", [] { return make_shared<ContractCollectOperation>(1, 17, 2); },
            R"("areaid":1,"obj":{"id":17,"sid":2})"},
        CommandCase{"SpeedUpForCrystals", "contrendforce",
            [] { return make_shared<ContractSpeedupOperation>(1, 17, 2, 6, false); },
            R"("areaid":1,"id":17,"sid":2,"c":6)"},
        CommandCase{"SpeedUpWithATicket", "contrendforce",
            [] { return make_shared<ContractSpeedupOperation>(1, 17, 2, 0, true); },
            R"("areaid":1,"id":17,"sid":2,"c":0,"ticket":1)"},
        CommandCase{"BoostWithoutItemOrTutorial", "contrspeedup",
            [] { return make_shared<ContractSpeedupByBoostOperation>(1, 17, 2, false, nullopt); },
            R"("areaid":1,"id":17,"sid":2)"},
        CommandCase{"BoostInATutorial", "contrspeedup",
            [] { return make_shared<ContractSpeedupByBoostOperation>(1, 17, 1, true, 801); },
            R"("areaid":1,"id":17,"sid":1,"ticket":801,"tutor":1)"},
        CommandCase{"Cancel", "contrdel", [] { return make_shared<RemoveContractOperation>(1, 17, 2); },
            R"("areaid":1,"id":17,"sid":2)"}),
    CaseName);

// Four animals with three actions each give twelve rows, and their command names follow no single
// pattern, so they cannot be assembled from an animal and an action. Hedgehogs and squirrels are
// bought with a singular name (hedgehogbuy, squirrelbuy) but collected and sped up with a plural
// one, bees stay singular throughout and dogs plural. Collecting names the product, as in
// beegethoneycomb or dogstruffels. Buying and collecting send just the area; speeding up adds its
// second argument as "c", so BeeSpeedUpOperation(1, 4) expects areaid 1 and c 4. Keep the spelling
// of each command exactly as written here.
INSTANTIATE_TEST_SUITE_P(AnimalHouses, MapCommandsTest,
    ::testing::Values(
        CommandCase{"BeeBuy", "beebuy", [] { return make_shared<BeeBuyOperation>(1); }, R"("areaid":1)"},
        CommandCase{"BeeCollect", "beegethoneycomb", [] { return make_shared<BeeCollectOperation>(1); },
            R"("areaid":1)"},
        CommandCase{"BeeSpeedUp", "beeforce", [] { return make_shared<BeeSpeedUpOperation>(1, 4); },
            R"("areaid":1,"c":4)"},
        CommandCase{"DogsBuy", "dogsbuy", [] { return make_shared<DogsBuyOperation>(1); }, R"("areaid":1)"},
        CommandCase{"DogsCollect", "dogstruffels", [] { return make_shared<DogsCollectOperation>(1); },
            R"("areaid":1)"},
        CommandCase{"DogsSpeedUp", "dogsforce", [] { return make_shared<DogsSpeedUpOperation>(1, 4); },
            R"("areaid":1,"c":4)"},
        CommandCase{"HedgehogBuy", "hedgehogbuy", [] { return make_shared<HedgehogBuyOperation>(1); },
            R"("areaid":1)"},
        CommandCase{"HedgehogCollect", "hedgehogsmushrooms", [] { return make_shared<HedgehogCollectOperation>(1); },
            R"("areaid":1)"},
        CommandCase{"HedgehogSpeedUp", "hedgehogsforce", [] { return make_shared<HedgehogSpeedUpOperation>(1, 4); },
            R"("areaid":1,"c":4)"},
        CommandCase{"SquirrelBuy", "squirrelbuy", [] { return make_shared<SquirrelBuyOperation>(1); },
            R"("areaid":1)"},
        CommandCase{"SquirrelCollect", "squirrelspeanuts", [] { return make_shared<SquirrelCollectOperation>(1); },
            R"("areaid":1)"},
        CommandCase{"SquirrelSpeedUp", "squirrelsforce", [] { return make_shared<SquirrelSpeedUpOperation>(1, 4); },
            R"("areaid":1,"c":4)"}),
    CaseName);

} // namespace
