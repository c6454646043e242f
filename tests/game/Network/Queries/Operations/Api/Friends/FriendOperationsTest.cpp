/*
 * Checks the exact JSON text of the commands for friends, neighbours and mutual help. Each row
 * builds its command when its test runs, and the result is compared with the common envelope
 * followed by the row's keys. The rows concentrate on values that could easily be dropped by
 * mistake, such as empty lists, zeros and false flags, and on the optional advert.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Friends/AddNeighbourOperation.h"
#include "Network/Queries/Operations/Api/Friends/AddNeighboursSlotOperation.h"
#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTrainOperation.h"
#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTreeOperation.h"
#include "Network/Queries/Operations/Api/Friends/FriendHelpTrainOperation.h"
#include "Network/Queries/Operations/Api/Friends/FriendHelpTreeOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetFriendInfoOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetFriendRewardOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetFriendsOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetNeighboursOperation.h"
#include "Network/Queries/Operations/Api/Friends/RemoveNeighbourOperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Uids = std::vector<std::string>;
using FriendCommandsTest = CommandTableTest;

TEST_P(FriendCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Lists of ids go under "fids" for friends but "nghbrs" for neighbours, and an empty list is still
// written as []. Zeros are kept too: slot step 0 gives "k":0, and tree id 0 gives "id":0. Helping
// with a train writes "ticket" as 0 or 1, so the key is present either way. The advert is the
// exception: a null pointer adds no key at all, while a given one puts its keys ahead of "id":3.
INSTANTIATE_TEST_SUITE_P(Friends, FriendCommandsTest,
    ::testing::Values(
        CommandCase{"FriendsTravelUnderFids", "frnd", [] { return std::make_shared<GetFriendsOperation>(Uids{"a", "b"}); },
            R"("fids":["a","b"])"},
        CommandCase{"NoFriendsIsAnEmptyList", "frnd", [] { return std::make_shared<GetFriendsOperation>(Uids{}); },
            R"("fids":[])"},
        CommandCase{"Neighbours", "nghbrs", [] { return std::make_shared<GetNeighboursOperation>(Uids{"x"}); },
            R"("nghbrs":["x"])"},
        CommandCase{"FriendInfo", "frndinfo", [] { return std::make_shared<GetFriendInfoOperation>("f1"); },
            R"("fid":"f1")"},
        CommandCase{"AddNeighbour", "nghbradd", [] { return std::make_shared<AddNeighbourOperation>("f1"); },
            R"("fid":"f1")"},
        CommandCase{"RemoveNeighbour", "nghbrdel", [] { return std::make_shared<RemoveNeighbourOperation>("f1"); },
            R"("fid":"f1")"},
        CommandCase{"NeighbourSlotStepZeroIsSent", "nghbrbuyslot",
            [] { return std::make_shared<AddNeighboursSlotOperation>(0); }, R"("k":0)"},
        CommandCase{"FriendReward", "friendreward", [] { return std::make_shared<GetFriendRewardOperation>(5, "f1", 2); },
            R"("id":5,"fid":"f1","areaid":2)"},
        CommandCase{"HelpWithAllTrees", "frndobjhelp", [] { return std::make_shared<FriendHelpTreeOperation>(0, "f1", 1); },
            R"("id":0,"fid":"f1","areaid":1)"},
        CommandCase{"AskHelpForATree", "objhelp", [] { return std::make_shared<FriendAskHelpTreeOperation>(5, 2); },
            R"("id":5,"areaid":2)"},
        CommandCase{"TrainHelpWritesTicketZero", "frndtrainhelp",
            [] { return std::make_shared<FriendHelpTrainOperation>(3, "f1", false); },
            R"("id":3,"fid":"f1","ticket":0)"},
        CommandCase{"TrainHelpWithATicket", "frndtrainhelp",
            [] { return std::make_shared<FriendHelpTrainOperation>(3, "f1", true); },
            R"("id":3,"fid":"f1","ticket":1)"},
        CommandCase{"AskTrainHelp", "trainorderhelp",
            [] { return std::make_shared<FriendAskHelpTrainOperation>(3, nullptr); }, R"("id":3)"},
        CommandCase{"AskTrainHelpForAnAdvert", "trainorderhelp",
            [] { return std::make_shared<FriendAskHelpTrainOperation>(3, &ADVERT); }, WithAdvert(R"("id":3)")}),
    CaseName);

} // namespace
