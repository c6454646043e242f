/*
 * Checks the exact JSON text of the community commands, then how the community is found in the
 * answer to an info request. Each row builds its command inside the test body and compares the
 * whole text, so a renamed, reordered or dropped key fails it. The last test needs no player or
 * server: it feeds answer lines straight to the operation and looks at the record that comes back.
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Community/CommunitiesListOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityEnterOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityExitOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityGetRequestItemOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityGiveRequestItemOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInfoOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInitOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInviteAnswerOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInviteOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestAnswerOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestItemOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestSpeedUp.h"
#include "Network/Queries/Operations/Api/Community/CommunitySetParticipantRoleOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityUpdateOperation.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One description shared by the create and change rows. The id is filled in for both, yet only the
// change command writes it; creating leaves it out. Each field has a distinct value, apart from
// the small numbers, so a swapped pair shows up in the text.
CommunityData Farmers()
{
    CommunityData community;
    community.Id = "c1";
    community.Name = "Farmers";
    community.Description = "We grow";
    community.Type = 1;
    community.MinLevel = 10;
    community.Emblem = "3:0:7:2";
    community.Lang = "en";
    community.Protocol = 0;
    return community;
}

using CommunityCommandsTest = CommandTableTest;

// Runs once for each row of the table below, and the row's name becomes part of the test's name.
// Names must therefore be unique within the table.
TEST_P(CommunityCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Another player's id travels under a different key depending on the command: "ruid" in answers to
// requests and invitations, "fuid" in an invitation, "fid" for roles and gifts. The answer
// commands take the id first but write "r" first, so ("u7", 1) becomes "r":1,"ruid":"u7". The
// second price adds "price":2, and without it the key is absent. The token flag is different: it
// is written as 0 or 1 in both cases. A request id of -1 goes out as 0 when giving and when
// taking.
INSTANTIATE_TEST_SUITE_P(Community, CommunityCommandsTest,
    ::testing::Values(
        CommandCase{"Search", "cmmntlist", [] { return std::make_shared<CommunitiesListOperation>("farm", "en"); },
            R"("str":"farm","lang":"en")"},
        CommandCase{"Info", "cmmntinfo", [] { return std::make_shared<CommunityInfoOperation>("c1"); }, R"("id":"c1")"},
        CommandCase{"CreateWithoutTheSecondPriceHasNoPrice", "cmmntinit",
            [] { return std::make_shared<CommunityInitOperation>(Farmers(), false); },
            R"("name":"Farmers","desc":"We grow","type":1,"level":10,"img":"3:0:7:2","lang":"en","prt":0)"},
        CommandCase{"CreateForTheSecondPrice", "cmmntinit",
            [] { return std::make_shared<CommunityInitOperation>(Farmers(), true); },
            R"("name":"Farmers","desc":"We grow","type":1,"level":10,"img":"3:0:7:2","lang":"en","prt":0,"price":2)"},
        CommandCase{"Change", "cmmntupd", [] { return std::make_shared<CommunityUpdateOperation>(Farmers()); },
            R"("id":"c1","name":"Farmers","desc":"We grow","type":1,"level":10,"img":"3:0:7:2","lang":"en","prt":0)"},
        CommandCase{"Enter", "cmmntenter", [] { return std::make_shared<CommunityEnterOperation>("c1"); },
            R"("id":"c1")"},
        CommandCase{"Exit", "cmmntexit", [] { return std::make_shared<CommunityExitOperation>("c1"); }, R"("id":"c1")"},
        CommandCase{"AskToJoin", "cmmntsndrqst", [] { return std::make_shared<CommunityRequestOperation>("c1"); },
            R"("id":"c1")"},
        CommandCase{"AnswerARequest", "cmmntrqst",
            [] { return std::make_shared<CommunityRequestAnswerOperation>("u7", 1); }, R"("r":1,"ruid":"u7")"},
        CommandCase{"AnswerAnInvitation", "cmmntinvt",
            [] { return std::make_shared<CommunityInviteAnswerOperation>("u7", 0); }, R"("r":0,"ruid":"u7")"},
        CommandCase{"Invite", "cmmntsndinvt", [] { return std::make_shared<CommunityInviteOperation>("u7"); },
            R"("fuid":"u7")"},
        CommandCase{"RemoveAMember", "cmmntrole",
            [] {
                // Removing a member has no command of its own here: it is a role change whose role
                // is written as -1.
                return std::make_shared<CommunitySetParticipantRoleOperation>(
                    "u7", CommunityParticipantRole::ROLE_REMOVED);
            },
            R"("fid":"u7","role":-1)"},
        CommandCase{"MakeAnElder", "cmmntrole",
            [] {
                // The same command as for removal, with the role written as 3. The two rows
                // together pin the numbers that the role names stand for on the wire.
                return std::make_shared<CommunitySetParticipantRoleOperation>("u7", CommunityParticipantRole::ROLE_ELDER);
            },
            R"("fid":"u7","role":3)"},
        CommandCase{"RequestItemsWritesTokenZero", "cmmnt_request_send",
            [] { return std::make_shared<CommunityRequestItemOperation>(10, 5, false); },
            R"("item_id":10,"item_cnt":5,"token":0)"},
        CommandCase{"RequestItemsForAToken", "cmmnt_request_send",
            [] { return std::make_shared<CommunityRequestItemOperation>(10, 5, true); },
            R"("item_id":10,"item_cnt":5,"token":1)"},
        CommandCase{"GiveToARequest", "cmmnt_request_add_items",
            [] { return std::make_shared<CommunityGiveRequestItemOperation>("u7", 1, 12); },
            R"("fid":"u7","item_cnt":1,"request_id":12)"},
        CommandCase{"GiveToANegativeRequestIdSendsZero", "cmmnt_request_add_items",
            [] { return std::make_shared<CommunityGiveRequestItemOperation>("u7", 1, -1); },
            R"("fid":"u7","item_cnt":1,"request_id":0)"},
        CommandCase{"TakeGivenItems", "cmmnt_request_get_items",
            [] { return std::make_shared<CommunityGetRequestItemOperation>(9); }, R"("request_id":9)"},
        CommandCase{"TakeGivenItemsOfANegativeRequestIdSendsZero", "cmmnt_request_get_items",
            [] { return std::make_shared<CommunityGetRequestItemOperation>(-1); }, R"("request_id":0)"},
        CommandCase{"SpeedUpTheRequestForAnAdvert", "cmmnt_request_speedup",
            [] { return std::make_shared<CommunityRequestSpeedUp>(&ADVERT); }, WithAdvert("")}),
    CaseName);

// The community is nested two levels down, under "global" and then "cmmnt", and Community()
// reaches it for the caller. The pointer is checked with ASSERT_NE first, since the next line
// dereferences it.
TEST(CommunityInfoResponseTest, TheCommunityIsTheOneOfTheGlobalSection)
{
    CommunityInfoOperation operation("c1");
    auto answer = std::static_pointer_cast<CommunityInfoResponse>(
        operation.ReadResponse(R"({"global":{"cmmnt":{"lid":"L3"}}})"));
    ASSERT_NE(answer->Community(), nullptr);
    EXPECT_EQ(answer->Community()->Lid, "L3");

    // Covers both ways the community can be missing: a global section without it, and no global
    // section at all. Both must give a null pointer, so callers have to test for null before using
    // the result.
    for (const char* line : {R"({"global":{}})", "{}"}) {
        // Adds the answer line to a failure message, which otherwise would not tell which of the
        // two inputs failed.
        SCOPED_TRACE(line);
        auto empty = std::static_pointer_cast<CommunityInfoResponse>(operation.ReadResponse(line));
        EXPECT_EQ(empty->Community(), nullptr);
    }
}

} // namespace
