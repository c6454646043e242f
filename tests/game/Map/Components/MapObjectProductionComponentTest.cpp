// The production component on the farm's bakery: its tap opens the panel or
// collects on the owner's map and passes on a friend's, its one-second timer
// stays one however often the panels are set up, and the sleep bubble's rule.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/Components/MapObjectProductionComponent.h"
#include "Map/MapObjectFactory.h"
#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contract.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include <gtest/gtest.h>

namespace {

// Counts its timer's calls instead of animating.
class CountingProductionComponent : public MapObjectProductionComponent {
public:
    void OnTimer() override { ++Ticks; }
    int Ticks = 0;
};

class MapObjectProductionComponentTest : public test::ProductionSceneFixture {
protected:
    static UserMapObjectProduction& Bakery() { return dynamic_cast<UserMapObjectProduction&>(*Farm()[BAKERY_ID]); }
    static MapObjectProductionComponent& Production()
    {
        return Shown(BAKERY_ID).AddMapComponent<MapObjectProductionComponent>();
    }
    static void Bake(int seconds)
    {
        auto bread = std::make_shared<Contract>();
        bread->Id = 7;
        bread->Time = seconds;
        ASSERT_TRUE(Bakery().RunContract(bread, nullptr));
    }
};

TEST_F(MapObjectProductionComponentTest, ATapOpensThePanelUntilAContractIsDoneThenCollectsIt)
{
    EXPECT_FALSE(Production().OnClick()) << "the tap is consumed";
    Bake(60);
    EXPECT_FALSE(Production().OnClick());
    EXPECT_EQ(Panels->Panels->size(), 2U) << "the panel opens while contracts run";

    Later(61);
    EXPECT_FALSE(Production().OnClick());
    EXPECT_EQ(Panels->Panels->size(), 2U);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrend"}));
    EXPECT_EQ(Panels->Panels->front().Type, "ProductionComp");
}

TEST_F(MapObjectProductionComponentTest, ATapOnAFriendsBuildingIsPassedOnAndDoesNothing)
{
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    auto model = std::make_shared<UserMapObjectProduction>(70, EntityOf(200), friendsFarm.get());
    model->SetPosition({34, 60});
    MapObject* bakery = Game::Map()->Factory->Create(model);
    ASSERT_NE(bakery, nullptr);

    EXPECT_TRUE(bakery->AddMapComponent<MapObjectProductionComponent>().OnClick());
    EXPECT_TRUE(Panels->Panels->empty());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MapObjectProductionComponentTest, SettingUpThePanelsAgainKeepsOneTimer)
{
    auto& counting = Shown(BAKERY_ID).AddMapComponent<CountingProductionComponent>();
    for (int call = 0; call < 3; ++call) {
        counting.SetupPanels();
    }
    Frames(55);
    EXPECT_EQ(counting.Ticks, 1);
}

TEST_F(MapObjectProductionComponentTest, TheSleepBubbleIsForIdleBuildingsOfTheHomeMapOnly)
{
    EXPECT_TRUE(Production().NeedSleepIcon());
    Bakery().Entity->Type = "cote";
    EXPECT_FALSE(Production().NeedSleepIcon());
}

} // namespace
