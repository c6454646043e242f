#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Academy/AcademyUpgradeOperation.h"
#include "Network/Queries/Operations/Api/Expedition/ExpeditionBuySlotOperation.h"
#include "Network/Queries/Operations/Api/Museum/MuseumCollectionRewardOperation.h"
#include "Network/Queries/Operations/Api/Quests/QuestEndOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryBalloonCancelOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryBuyDecorOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryBuySlotOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryContractCollectOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryContractRunOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryContractSpeedUpOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryDecorUnlockOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryEndOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryEnergyEndContract.h"
#include "Network/Queries/Operations/Api/Story/StoryEnergySpeedupContract.h"
#include "Network/Queries/Operations/Api/Story/StoryEnergyStartContract.h"
#include "Network/Queries/Operations/Api/Story/StoryInitOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryObjectBlowOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryObjectFireworkOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryObjectRemoveOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryQuestEndOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryTaskEndOperation.h"
#include "Network/Queries/Operations/Api/Story/TaskEndOperation.h"
#include "Network/Queries/Operations/Api/Zoo/ZooAviaryUnlockOperation.h"
#include "Network/Queries/Operations/Api/Zoo/ZooGetDailyRewardOperation.h"
#include "Network/Queries/Operations/Api/Zoo/ZooGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Zoo/ZooProductionInitOperation.h"
#include "Network/Queries/Operations/Api/Zoo/ZooSpeedUpProductionOperation.h"
#include "Network/Queries/Operations/MultiRequestOperation.h"

#include "Core/GameTime.h"

#include "engine/json/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::json::Value;
using std::make_shared;
using Energies = StoryBombObject::Energies;

// The advert that pays for a removal.
AdOptions RemovalAdvert()
{
    AdOptions options;
    options.Adp_id = 50;
    options.Stm = 1'699'999'900;
    options.AdvertParams = AdOptions::Params{{"value", 0.5}};
    return options;
}

const std::string REMOVAL_KEYS = R"("tp_rm":1,"adp_id_rm":50,"stm_rm":1699999900)";
const std::string REMOVED = R"("id":12,"object_id":17,"energy":3,"x":4,"y":5,"it_p":1)";
const std::string TMS = R"("tms":1700000000)";

std::shared_ptr<IOperation> Removal(const AdOptions* doubling, const AdOptions* removal)
{
    return make_shared<StoryObjectRemoveOperation>(12, 17, 3, 4, 5, 1, doubling, removal);
}

using StoryCommandsTest = CommandTableTest;

TEST_P(StoryCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

INSTANTIATE_TEST_SUITE_P(IslandsAndQuests, StoryCommandsTest,
    ::testing::Values(
        CommandCase{"Init", "story_init", [] { return make_shared<StoryInitOperation>(12); }, R"("id":12)"},
        CommandCase{"End", "story_end", [] { return make_shared<StoryEndOperation>(12); }, R"("id":12)"},
        CommandCase{"QuestEnd", "story_quest_end", [] { return make_shared<StoryQuestEndOperation>(12, 3); },
            R"("id":12,"quest_id":3)"},
        CommandCase{"TaskEnd", "story_task_end", [] { return make_shared<StoryTaskEndOperation>(12, 3, 4); },
            R"("id":12,"quest_id":3,"task_id":4)"},
        CommandCase{"TaskEndUnderTheQuestName", "story_quest_end",
            [] { return make_shared<TaskEndOperation>(12, 3, 4); },
            R"("id":12,"quest_id":3,"task_id":4)"},
        CommandCase{"QuestReward", "questrwrd2", [] { return make_shared<QuestEndOperation>(40, &ADVERT); },
            WithAdvert(R"("id":40)")},
        CommandCase{"BalloonCancel", "story_air_balloon_cancel",
            [] { return make_shared<StoryBalloonCancelOperation>(12); },
            R"("id":12)"},
        CommandCase{"DecorUnlock", "story_decor_unlock", [] { return make_shared<StoryDecorUnlockOperation>(12, 3); },
            R"("id":12,"num":3)"},
        CommandCase{"DecorBuyOne", "story_decor_buy", [] { return make_shared<StoryBuyDecorOperation>(12, 0); },
            R"("id":12,"num":0)"},
        CommandCase{"DecorBuyAll", "story_decor_buy", [] { return make_shared<StoryBuyDecorOperation>(12, -1); },
            R"("id":12)"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Contracts, StoryCommandsTest,
    ::testing::Values(
        CommandCase{"Run", "story_start_contract",
            [] { return make_shared<StoryContractRunOperation>(12, 17, 204, 1); },
            R"("id":12,"object_id":17,"contract_id":204,"slot_id":1,)" + TMS},
        CommandCase{"Collect", "story_end_contract",
            [] { return make_shared<StoryContractCollectOperation>(12, 17, 1); },
            R"("id":12,"object_id":17,"slot_id":1,)" + TMS},
        CommandCase{"SpeedUp", "story_speedup_contract",
            [] { return make_shared<StoryContractSpeedUpOperation>(12, 17, 1); },
            R"("id":12,"object_id":17,"slot_id":1,)" + TMS},
        CommandCase{"BuySlot", "story_buy_slot", [] { return make_shared<StoryBuySlotOperation>(12, 17, 2); },
            R"("id":12,"object_id":17,"slot_id":2)"},
        CommandCase{"EnergyStartWritesNewGenAsNull", "story_energy_start_contract",
            [] { return make_shared<StoryEnergyStartContract>(12, 1, false); }, R"("id":12,"sid":1,"new_gen":null)"},
        CommandCase{"EnergyStartANewContract", "story_energy_start_contract",
            [] { return make_shared<StoryEnergyStartContract>(12, 1, true); }, R"("id":12,"sid":1,"new_gen":1)"},
        CommandCase{"EnergyEnd", "story_energy_end_contract",
            [] { return make_shared<StoryEnergyEndContract>(12, 1, nullptr); }, R"("id":12,"sid":1)"},
        CommandCase{"EnergyEndForAnAdvert", "story_energy_end_contract",
            [] { return make_shared<StoryEnergyEndContract>(12, 1, &ADVERT); }, WithAdvert(R"("id":12,"sid":1)")},
        CommandCase{"EnergySpeedUpSendsItsOwnPointAndTheParameters", "story_energy_speedup_contract",
            [] { return make_shared<StoryEnergySpeedupContract>(12, 1, 9, ADVERT.AdvertParams); },
            R"("adp_params":{"value":0.25,"currencyCode":"USD"},"id":12,"sid":1,"adp_id":9)"},
        CommandCase{"EnergySpeedUpWithoutAPoint", "story_energy_speedup_contract",
            [] { return make_shared<StoryEnergySpeedupContract>(12, 1, 0, std::nullopt); }, R"("id":12,"sid":1)"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Objects, StoryCommandsTest,
    ::testing::Values(
        CommandCase{"RemoveWithoutAdverts", "story_object_remove", [] { return Removal(nullptr, nullptr); }, REMOVED},
        CommandCase{"RemoveWithTheDoublingAdvert", "story_object_remove", [] { return Removal(&ADVERT, nullptr); },
            WithAdvert(REMOVED)},
        CommandCase{"RemoveWithOnlyTheRemovalAdvert", "story_object_remove",
            [] {
                AdOptions removal = RemovalAdvert();
                return Removal(nullptr, &removal);
            },
            R"("adp_params":{"value":0.5},)" + REMOVED + "," + REMOVAL_KEYS},
        CommandCase{"RemoveWithBothAdverts", "story_object_remove",
            [] {
                AdOptions removal = RemovalAdvert();
                return Removal(&ADVERT, &removal);
            },
            WithAdvert(REMOVED + "," + REMOVAL_KEYS)},
        CommandCase{"Dynamite", "story_bomb",
            [] { return make_shared<StoryObjectBlowOperation>(12, Energies{{17, 3}, {9, 1}}, 4, 5, 0, 0, nullptr); },
            R"("id":12,"x":4,"y":5,"object_id":0,"objs":{"17":{"energy":3},"9":{"energy":1}},"it_p":0)"},
        CommandCase{"DynamiteObject", "story_bomb",
            [] { return make_shared<StoryObjectBlowOperation>(12, Energies{{17, 3}}, 4, 5, 30, 2, &ADVERT); },
            WithAdvert(R"("id":12,"x":4,"y":5,"object_id":30,"objs":{"17":{"energy":3}},"it_p":2)")},
        CommandCase{"FireworkBalloon", "story_bomb",
            [] { return make_shared<StoryObjectFireworkOperation>(12, Energies{{17, 3}}, 4, 5, 2, nullptr); },
            R"("id":12,"x":4,"y":5,"air_balloon":2,"objs":{"17":{"energy":3}})"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(ZooAndCollections, StoryCommandsTest,
    ::testing::Values(
        CommandCase{"AviaryUnlock", "zoounlock", [] { return make_shared<ZooAviaryUnlockOperation>(4); }, R"("id":4)"},
        CommandCase{"AviaryUnlockWithoutAnimal", "zoounlock",
            [] { return make_shared<ZooAviaryUnlockOperation>(0); }, ""},
        CommandCase{"DailyReward", "zoodayrwrd",
            [] { return make_shared<ZooGetDailyRewardOperation>(4); }, R"("id":4)"},
        CommandCase{"AnimalReward", "zoorwrd", [] { return make_shared<ZooGetRewardOperation>(8); }, R"("id":8)"},
        CommandCase{"Breed", "zooprodinit", [] { return make_shared<ZooProductionInitOperation>(8); }, R"("id":8)"},
        CommandCase{"IncubatorSpeedUp", "zooprodforce", [] { return make_shared<ZooSpeedUpProductionOperation>(5); },
            R"("c":5)"},
        CommandCase{"IncubatorSpeedUpForNothing", "zooprodforce",
            [] { return make_shared<ZooSpeedUpProductionOperation>(0); }, ""},
        CommandCase{"ExpeditionSlot", "expdtnbuyslot", [] { return make_shared<ExpeditionBuySlotOperation>(); }, ""},
        CommandCase{"MuseumCollection", "collrwrd", [] { return make_shared<MuseumCollectionRewardOperation>(3); },
            R"("id":3)"},
        CommandCase{"AcademyNode", "academyupd", [] { return make_shared<AcademyUpgradeOperation>(8); }, R"("id":8)"}),
    CaseName);

class StoryContractTimeTest : public EnvelopeFixture {
protected:
    void MoveClockTo(std::int64_t now)
    {
        GameTime::SetDeviceClock([now] { return now; });
        GameTime::SetDirty();
    }
};

TEST_F(StoryContractTimeTest, TheTimeIsTheGameTimeWhenTheBatchIsWritten)
{
    auto run = make_shared<StoryContractRunOperation>(12, 17, 204, 1);
    auto collect = make_shared<StoryContractCollectOperation>(12, 17, 1);
    MultiRequestOperation batch({std::shared_ptr<BaseRequest>(run, run->RequestObject()),
        std::shared_ptr<BaseRequest>(collect, collect->RequestObject())});

    MoveClockTo(NOW + 42);
    Value json = batch.RequestObject()->Write();

    ASSERT_EQ(json["requests"].size(), 2U);
    for (const auto& inner : json["requests"]) {
        EXPECT_EQ(inner["tm"], NOW) << "the command keeps the time it was made at";
        EXPECT_EQ(inner["tms"], NOW + 42);
    }
}

} // namespace
