// The production component on a farm object whose production lives in its
// record's component, as a story island's building: its tap opens the panel
// or collects on the owner's map and passes on a friend's, its one-second
// timer stays one however often the panels are set up, and the sleep
// bubble's rule.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/Components/MapObjectProductionComponent.h"
#include "Map/MapObjectFactory.h"
#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"
#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AnimationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Art that writes down which parts were shown or hidden by their names' start.
class PatternRecordingAnimations : public AnimationController {
public:
    // Keeps calls in order, repeats included, so a test can compare the whole history or just the
    // latest entry.
    void SetChildVisibleByPattern(std::string_view prefix, bool visible) override
    {
        Shown.emplace_back(std::string(prefix), visible);
    }
    std::vector<std::pair<std::string, bool>> Shown;
};

// Counts its timer's calls instead of animating.
class CountingProductionComponent : public MapObjectProductionComponent {
public:
    // Does not call the base method, so a tick changes nothing except the count.
    void OnTimer() override { ++Ticks; }
    int Ticks = 0;
};

class MapObjectProductionComponentTest : public test::ProductionSceneFixture {
protected:
    static constexpr int WORKSHOP_ID = 70;

    // Runs before each test's body, so the workshop already stands on the farm when Production()
    // looks it up.
    MapObjectProductionComponentTest() { ShowComponentProduction(WORKSHOP_ID, 200, {34, 60}, R"({"c": 2})"); }

    static MapObjectProductionComponent& Production()
    {
        return Shown(WORKSHOP_ID).AddMapComponent<MapObjectProductionComponent>();
    }
    static void Bake(int seconds)
    {
        auto bread = std::make_shared<Contract>();
        bread->Id = 7;
        bread->Time = seconds;
        // A failed ASSERT leaves only this helper, and the calling test carries on. Bake must also
        // stay void for the macro to compile.
        ASSERT_TRUE(Production().RunContract(bread, nullptr));
    }
};

TEST_F(MapObjectProductionComponentTest, ATapOpensThePanelUntilAContractIsDoneThenCollectsIt)
{
    EXPECT_FALSE(Production().OnClick()) << "the tap is consumed";
    EXPECT_EQ(Panels->Panels->size(), 1U) << "the panel opens on a plain record with a production component";
    Bake(60);
    EXPECT_FALSE(Production().OnClick());
    EXPECT_EQ(Panels->Panels->size(), 2U) << "the panel opens while contracts run";

    // One second more than the 60 the contract takes, so it is done when the third tap comes.
    Later(61);
    EXPECT_FALSE(Production().OnClick());
    EXPECT_EQ(Panels->Panels->size(), 2U);
    // The start command comes from Bake and the end command from the third tap. The two taps that
    // opened panels sent nothing.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrend"}));
    EXPECT_EQ(Panels->Panels->front(), (test::RecordingMapObjectPanels::Opened{WORKSHOP_ID, "ProductionComp", 0}));
    EXPECT_TRUE(ProductionOf(WORKSHOP_ID).GetFreeSlots().size() == 2U) << "the collected slot is free again";
}

TEST_F(MapObjectProductionComponentTest, ATapOnAFriendsObjectIsPassedOnAndDoesNothing)
{
    // The model below gets only a plain pointer to this map, so the local shared pointer has to
    // outlive its use.
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    auto model = std::make_shared<UserMapObject>(71, EntityOf(200), friendsFarm.get());
    model->SetPosition({34, 64});
    // With a production component in place, whose map it is remains the difference from the
    // workshop that consumes its taps.
    model->AddUserMapComponent<UserMapObjectProductionComponent>();
    MapObject* workshop = Game::Map()->Factory->Create(model);
    ASSERT_NE(workshop, nullptr);

    // True passes the tap on, the reverse of the false that means consumed on the player's own
    // farm.
    EXPECT_TRUE(workshop->AddMapComponent<MapObjectProductionComponent>().OnClick());
    EXPECT_TRUE(Panels->Panels->empty());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MapObjectProductionComponentTest, SettingUpThePanelsAgainKeepsOneTimer)
{
    // The workshop's step after its art, which shows its state once, is behind it.
    Frames(2);
    auto& counting = Shown(WORKSHOP_ID).AddMapComponent<CountingProductionComponent>();
    // If each call started its own timer, the single period below would count 3 ticks and not 1.
    for (int call = 0; call < 3; ++call) {
        counting.SetupPanels();
    }
    // Long enough for one period of the one-second timer and too short for a second one.
    Frames(55);
    EXPECT_EQ(counting.Ticks, 1);
}

TEST_F(MapObjectProductionComponentTest, TheLuxuryPartsShowOnceEveryStarOfTheEntityIsEarned)
{
    MapObject& workshop = Shown(WORKSHOP_ID);
    auto& art = workshop.GetGameObject().AddComponent<PatternRecordingAnimations>();
    // The recorder has to be in place before UpdateAfterContent, which shows or hides the parts
    // through this pointer.
    workshop.AnimationController = &art;
    MapObjectProductionComponent& production = Production();
    production.UpdateAfterContent();
    EXPECT_EQ(art.Shown, (std::vector<std::pair<std::string, bool>>{{"lux_", false}}));

    // The entity gets exactly as many stars as the player is then given, so every one of them
    // counts as earned.
    std::dynamic_pointer_cast<EntityProduction>(EntityOf(200))->Stars.resize(UserMapObjectProduction::LUXURY_STARS);
    Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
    const ServerEntityStars all{std::nullopt, UserMapObjectProduction::LUXURY_STARS};
    ASSERT_TRUE(Game::User->EntitiesStars->GetByEntity(EntityOf(200).get())->Update(&all));
    // The same call is made again because earning stars does not refresh the art here. The first,
    // hidden entry stays in the list, so only the last one is checked.
    production.UpdateAfterContent();
    EXPECT_EQ(art.Shown.back(), (std::pair<std::string, bool>{"lux_", true}));
}

TEST_F(MapObjectProductionComponentTest, TheSleepBubbleIsForIdleObjectsOfTheHomeMapOnly)
{
    EXPECT_TRUE(Production().NeedSleepIcon());
    // The map stays the same and only the entity's type changes: the same idle workshop loses its
    // bubble once it is a "cote".
    Farm()[WORKSHOP_ID]->Entity->Type = "cote";
    EXPECT_FALSE(Production().NeedSleepIcon());
}

} // namespace
