#include "game/GameLoopFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Static/Areas/Areas.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "Utils/TypeName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

class UserMapStoryMapsTest : public test::MapFixture {
protected:
    UserMapStoryMapsTest() { Game::User->Offers = std::make_shared<UserOffers>(); }

    static std::vector<std::string> ComponentNames(const UserMap& map)
    {
        std::vector<std::string> names;
        for (const auto& component : map.GetAllMapComponents()) {
            names.push_back(ShortTypeName(typeid(*component)));
        }
        return names;
    }

    static std::vector<float> PreloadProgress(UserMap& map)
    {
        std::vector<float> reported;
        bool done = false;
        map.PreloadAllEntities([&reported](float p) { reported.push_back(p); }).Then([&done] { done = true; }).Done();
        EXPECT_TRUE(done);
        return reported;
    }
};

TEST_F(UserMapStoryMapsTest, TheIslandHasABeagleAndThePartyNone)
{
    const std::vector<std::string> party = {"UserMapItemsStatisticComponent", "UserMapPersComponent",
        "UserMapQuestComponent", "UserMapEnergyContractsComponent", "UserMapBalloonComponent", "UserMapRegexComponent"};
    std::vector<std::string> island = party;
    island.push_back("UserMapBeagleComponent");
    EXPECT_EQ(ComponentNames(UserMapStory("me", Game::Static->Areas->Get(STORY_AREA))), island);
    EXPECT_EQ(ComponentNames(UserMapParty("me", Game::Static->Areas->Get(PARTY_AREA))), party);
}

TEST_F(UserMapStoryMapsTest, APartyMapMadeWithoutARunningPartyPreloadsNoIconsAndSaysSo)
{
    LogRecord log;
    UserMapParty without("me", Game::Static->Areas->Get(PARTY_AREA));
    EXPECT_EQ(without.Party, nullptr);
    EXPECT_EQ(PreloadProgress(without), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"[UserMapParty] No party offer runs: no party item icons to preload"});

    auto running = std::make_shared<UserStoryOfferParty>(3);
    running->Type = "party";
    Game::User->Offers->All.push_back(running);
    UserMapParty with("me", Game::Static->Areas->Get(PARTY_AREA));
    EXPECT_EQ(with.Party, running);
    EXPECT_EQ(PreloadProgress(with), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1U);
}

TEST_F(UserMapStoryMapsTest, CloudPathsListTheMainCloudsThenEachRegionsAndStayTheSame)
{
    UserMapStory island("me", Game::Static->Areas->Get(STORY_AREA));
    auto& location = island.LocationStatic();
    location.Clouds = {"cloud_a", "cloud_b"};
    location.CloudsByRegion = {{2, {"cloud_c"}}, {5, {"cloud_d", "cloud_e"}}};
    const std::vector<std::string> expected = {
        "Entities/cloud_a", "Entities/cloud_b", "Entities/cloud_c", "Entities/cloud_d", "Entities/cloud_e"};
    EXPECT_EQ(island.GetCloudsAssetsPaths(), expected);
    EXPECT_EQ(island.GetCloudsAssetsPaths(), expected);
    EXPECT_EQ(location.Clouds, (std::vector<std::string>{"cloud_a", "cloud_b"})) << "the names are kept as they are";
}

} // namespace
