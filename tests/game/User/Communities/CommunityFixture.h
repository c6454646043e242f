/*
 * Sets up the global game state that community tests share and takes it down again after each
 * test. The constructor fixes the clock, loads a small catalogue, creates the user registry and
 * only then initialises the player. Tests feed JSON text through Own for the player's own record
 * and through Apply for a community's record, then read the results from Communities and Chat. The
 * registry of communities is static, so the destructor must empty it or objects would carry over
 * into the next test.
 */
#pragma once
// The signed-in player "u42" with a request manager, two racing leagues and a
// community catalogue, and helpers that apply community records as the answer
// dispatcher does.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

class CommunityFixture : public QueryManagerFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int APPLE = 20;

    explicit CommunityFixture(const std::string& communities = R"({"max_users": 2, "init_price": {"id": 1, "cnt": 1000}})")
    {
        // With a fixed clock, times written as an offset from NOW stay exact however long a test
        // runs.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        LoadCatalogue(communities);
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
    }

    ~CommunityFixture() override
    {
        // The members include the player, whose model holds the community: let go of both.
        for (const auto& community : UserCommunities::All()) {
            community->Participants.clear();
            community->Users.clear();
        }
        // GetCommunityById hands out one shared object per id from this registry, so a "c1" left
        // here would come back in the next test with its old name and members.
        UserCommunities::All().clear();
        Game::AllUsers.reset();
        Game::Static.reset();
    }

    // The argument becomes the whole community part of the catalogue, which lets a derived fixture
    // choose the member limit and the prices. The two leagues decide how many trophy entries a
    // community has.
    static void LoadCatalogue(const std::string& communities)
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "20": {"id": 20, "#id": "Apple"}}})"},
            {"races_leagues.json", R"({"1": {"id": 1, "#id": "bronze"}, "2": {"id": 2, "#id": "silver"}})"},
            {"cmmnt.json", communities}}));
    }

    static UserCommunities& Communities() { return *Game::User->Communities; }
    static UserChat& Chat() { return *Game::User->Communities->Chat; }

    // The parsed record is a local, so the pointer passed on is good only during the call. A
    // failed ASSERT leaves this helper but not the calling test.
    static void Own(const std::string& record)
    {
        const auto own = engine::json::FromText<ServerUserCommunity>(record);
        ASSERT_TRUE(own.has_value()) << record;
        Communities().UpdateUserCommunity(&*own);
    }

    static void Apply(const std::string& record)
    {
        const auto community = engine::json::FromText<ServerCommunity>(record);
        ASSERT_TRUE(community.has_value()) << record;
        Communities().Update(&*community);
    }

    // The player in community "c1" since `enterTime`.
    static void Enter(std::int64_t enterTime = NOW - 1000)
    {
        Own(R"({"id": "c1", "tm": )" + std::to_string(enterTime) + "}");
    }
};

} // namespace test
