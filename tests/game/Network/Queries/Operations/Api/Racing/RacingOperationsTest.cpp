/*
 * Checks what the racing operations put on the wire and how one of them reads its answer. Table
 * rows pair a command name with a factory and the keys expected from it; rows about tasks share
 * the Task builder and vary its relay number and item. The relay number decides how the unique id
 * is written, and a few constructor flags pick another command or add a key. The last test goes
 * the other way and turns answer text into a community.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Racing/RacingCommunityInfoOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingGenerateRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingGetThresholdRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingInitOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingMixRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskAddOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskInitOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskRemoveOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskSpeeupOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskTakeEndOperation.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace {

// Id, type, count and unique id stay fixed, so a row's outcome depends on relay and itemId alone.
// The unique id is filled in even for relay 0, which shows that the operations drop it themselves
// and do not merely find it empty.
RacingTaskData Task(std::int32_t relay, std::optional<std::int32_t> itemId)
{
    RacingTaskData task;
    task.Id = 5;
    task.TaskType = 2;
    task.Count = 3;
    task.ItemId = itemId;
    task.UniqueId = "u-5";
    task.Relay = relay;
    return task;
}

using RacingCommandsTest = CommandTableTest;

TEST_P(RacingCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// With relay 1 or 2 the unique id "u-5" is written. With relay 0, taking a task sends it as null,
// while speeding up and dropping leave the key out. The item text joins item and count, 101 and 3
// giving "101:3", and is empty without an item. The last flag of the remove operation selects
// cmmnttskgldel over cmmnttskdel; that of the speed-up adds "ticket":1, and without it no such key
// appears.
INSTANTIATE_TEST_SUITE_P(Racing, RacingCommandsTest,
    ::testing::Values(
        CommandCase{"Enter", "cmmntraceinit", [] { return std::make_shared<RacingInitOperation>(4, 2); },
            R"("tid":4,"aid":2)"},
        CommandCase{"CommunityRace", "cmmntraceinfo",
            [] { return std::make_shared<RacingCommunityInfoOperation>("c1", "r9"); }, R"("id":"c1","race_id":"r9")"},
        CommandCase{"TakeARelayTaskWithItsItem", "cmmnttskinit",
            [] { return std::make_shared<RacingTaskInitOperation>(Task(1, 101)); },
            R"("id":5,"uniq_id":"u-5","type":2,"its":"101:3")"},
        CommandCase{"TakeAPlainTaskWithoutItemSendsNullIdAndEmptyItems", "cmmnttskinit",
            [] { return std::make_shared<RacingTaskInitOperation>(Task(0, std::nullopt)); },
            R"("id":5,"uniq_id":null,"type":2,"its":"")"},
        CommandCase{"SpeedUpARelayTask", "cmmnttskup",
            [] { return std::make_shared<RacingTaskSpeeupOperation>(Task(2, 101), 10, false); },
            R"("id":5,"c":10,"uniq_id":"u-5")"},
        CommandCase{"SpeedUpAPlainTaskForATicket", "cmmnttskup",
            [] { return std::make_shared<RacingTaskSpeeupOperation>(Task(0, 101), 0, true); },
            R"("id":5,"c":0,"ticket":1)"},
        CommandCase{"DropARelayTaskOfTheGlobalRace", "cmmnttskgldel",
            [] { return std::make_shared<RacingTaskRemoveOperation>(Task(1, 101), true); },
            R"("id":5,"uniq_id":"u-5")"},
        CommandCase{"DropAPlainTask", "cmmnttskdel",
            [] { return std::make_shared<RacingTaskRemoveOperation>(Task(0, 101), false); }, R"("id":5)"},
        CommandCase{"BuyATask", "cmmnttskbuy", [] { return std::make_shared<RacingTaskAddOperation>(); }, ""},
        CommandCase{"EndTheTask", "cmmnttskend", [] { return std::make_shared<RacingTaskTakeEndOperation>(); }, ""},
        CommandCase{"ThresholdReward", "cmmntrwrdthr",
            [] { return std::make_shared<RacingGetThresholdRewardOperation>("101:2"); }, R"("its":"101:2")"},
        CommandCase{"GenerateRewardAsTheClientSendsIt", "cmmntgenrwrd",
            [] { return std::make_shared<RacingGenerateRewardOperation>(); }, ""},
        CommandCase{"MixRewardWithTheSkipValue", "cmmntgenrwrd2",
            [] { return std::make_shared<RacingMixRewardOperation>("2"); }, R"("skip":"2")"},
        CommandCase{"RewardAsTheClientSendsIt", "cmmntrwrd", [] { return std::make_shared<RacingGetRewardOperation>(); },
            ""},
        CommandCase{"RewardWithBothTexts", "cmmntrwrd",
            [] { return std::make_shared<RacingGetRewardOperation>("1", "101:2"); }, R"("skip":"1","its":"101:2")"}),
    CaseName);

TEST(RacingCommunityInfoOperationTest, TheAnswerCarriesTheGlobalSectionsCommunity)
{
    RacingCommunityInfoOperation operation("c1", "r9");
    // The cast is unchecked, so this relies on ReadResponse giving a CommunityInfoResponse for
    // this operation.
    auto answer = std::static_pointer_cast<CommunityInfoResponse>(
        operation.ReadResponse(R"({"global":{"cmmnt":{"lid":"L2"}}})"));
    // Stops here on null, since the next line dereferences the community.
    ASSERT_NE(answer->Community(), nullptr);
    EXPECT_EQ(answer->Community()->Lid, "L2");
}

} // namespace
