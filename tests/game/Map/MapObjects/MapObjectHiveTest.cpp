// The bee hive on the farm scene: its bees share the active honey flowers,
// fly out and home with no rest, are sent home when their flower is used up,
// and stay home while the hive is full; stepped by the fake clock.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/Bee.h"
#include "Map/MapObjects/MapObjectHive.h"
#include "Map/MapObjects/MapObjectHoneyFlower.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "User/Map/AnimalCollectors/UserMapObjectHoneyFlower.h"
#include "Map/MapPlaceholders.h"
#include "User/UserData.h"

#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BeeState = Bee::BeeState;
using HiveOpened = test::RecordingMapObjectPanels::Opened;

// The fixture places one hive and one active flower six cells apart in x and four in y, and the
// tests watch bees travel between them. SetBees changes the player's count and makes the hive
// match it, and StatesUntil then steps the clock and records the states a bee passes through. The
// bees live in the hive's list, so a reference to one stays good only while the count is not
// lowered.
class MapObjectHiveTest : public test::ProductionSceneFixture {
protected:
    static constexpr int HIVE_ID = 9;
    static constexpr int FLOWER_ID = 8;
    // Both cells must match the rows given to SetFarm, because the tests compare a bee's position
    // with them exactly.
    static constexpr IsoCell HIVE_CELL{36, 64};
    static constexpr IsoCell FLOWER_CELL{30, 60};

    MapObjectHiveTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"beetrees": {"500": {"id": 500, "#id": "flower", "lvls": {"1": {}}}},
            "production": {"240": {"id": 240, "#id": "BeeHiveTree", "lvls": {"1": {}}}}})"}});
        Game::User->Bees = std::make_shared<UserBees>(*Game::User);
        SetFarm(R"({"map":[[8,500,30,60,0],[9,240,36,64,0]]})");
        // A hive without slots counts as full and sends no bee out, so the slot is needed for any
        // of the flights below.
        HiveModel().UpdateSlots(1);
        Frames(3);
    }

    static MapObjectHive& Hive()
    {
        auto* hive = dynamic_cast<MapObjectHive*>(&Shown(HIVE_ID));
        EXPECT_NE(hive, nullptr) << "the factory made no hive";
        return *hive;
    }
    static UserMapObjectHive& HiveModel() { return dynamic_cast<UserMapObjectHive&>(*Farm()[HIVE_ID]); }
    static MapObjectHoneyFlower& Flower() { return dynamic_cast<MapObjectHoneyFlower&>(Shown(FLOWER_ID)); }
    // Only the model is changed and nothing in the scene is called, so a bee on its way has to
    // find out by itself in the frames that follow.
    static void UsedUp()
    {
        auto& model = dynamic_cast<UserMapObjectHoneyFlower&>(*Farm()[FLOWER_ID]);
        model.Value = 0;
        model.Time = 0;
    }
    // The count is set first because UpdateAnimals brings the hive's bees in line with it, adding
    // or removing as needed.
    static void SetBees(int count)
    {
        Game::User->Bees->AnimalsCount = count;
        Hive().UpdateAnimals();
    }
    // Steps frames until the bee's state changed `count - 1` times; the states seen.
    std::vector<BeeState> StatesUntil(const Bee& bee, std::size_t count, int maxFrames = 3000)
    {
        // The current state is the first entry, so a count of 2 waits for one change. If the
        // change never comes, the loop ends at maxFrames and returns a shorter list, which fails
        // the comparison instead of hanging.
        std::vector<BeeState> seen{bee.State};
        for (int frame = 0; frame < maxFrames && seen.size() < count; ++frame) {
            Frame();
            // States are sampled once a frame and repeats are skipped, so a state that came and
            // went within one frame would not be listed.
            if (bee.State != seen.back()) {
                seen.push_back(bee.State);
            }
        }
        return seen;
    }
};

// Unlike an animal that claims its target, a bee leaves the flower open to others. All five are
// already flying right after the update, with no frame stepped.
TEST_F(MapObjectHiveTest, FiveBeesMayAllFlyToTheOnlyFlower)
{
    SetBees(5);
    EXPECT_EQ(Hive().SceneClass, "MapObjectHive");
    ASSERT_EQ(Hive().BeesCount(), 5);
    EXPECT_EQ(Hive().PlantsCount(), 1);
    for (const auto& bee : Hive().bees) {
        EXPECT_EQ(bee->State, BeeState::ToFlower);
        EXPECT_EQ(bee->CurrentFlower(), &Flower());
    }
    SetBees(2);
    EXPECT_EQ(Hive().BeesCount(), 2) << "the extra bees leave from the end";
}

TEST_F(MapObjectHiveTest, ABeeWithoutItsArtIsDrawnAsAYellowFigureOverTheMap)
{
    SetBees(1);
    // These frames give the bee's art time to be looked for and found missing.
    Frames(3);
    const auto* figure = Hive().bees.front()->GetGameObject().GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(figure, nullptr) << "the missing art leaves the bee unseen";
    ASSERT_FALSE(figure->Polygons.empty());
    // The polygons are drawn in order, so index 1 is the body and the one before it the shadow.
    EXPECT_EQ(figure->Polygons[1].Fill, MapPlaceholders::BeeBody) << "its body, above its shadow";
    EXPECT_EQ(figure->SortingOrder(), Bee::SORTING_ORDER);
}

TEST_F(MapObjectHiveTest, ABeeFliesToTheFlowerAndHomeAndOutAgainWithNoRest)
{
    SetBees(1);
    Bee& bee = *Hive().bees.front();
    EXPECT_EQ(StatesUntil(bee, 2), (std::vector<BeeState>{BeeState::ToFlower, BeeState::ToHome}));
    // StatesUntil stops on the frame of the change, so the bee is still exactly on the flower's
    // cell here.
    EXPECT_EQ(bee.Position(), FLOWER_CELL);
    EXPECT_TRUE(bee.WithHoney());

    // The second call begins with the ToHome state where the first one ended. A rest at home
    // lasting a frame or more would show up as AtHome in place of ToFlower.
    EXPECT_EQ(StatesUntil(bee, 2), (std::vector<BeeState>{BeeState::ToHome, BeeState::ToFlower}));
    EXPECT_EQ(bee.Position(), HIVE_CELL);
    EXPECT_FALSE(bee.WithHoney());
}

// The flower runs out while the bee is still on its way, so it must turn round before arriving and
// come back without honey.
TEST_F(MapObjectHiveTest, ABeeWhoseFlowerIsUsedUpTurnsHomeWithinASecondAndStaysThere)
{
    SetBees(1);
    Bee& bee = *Hive().bees.front();
    Frames(5);
    ASSERT_EQ(bee.State, BeeState::ToFlower);
    UsedUp();
    Frames(55);
    EXPECT_EQ(bee.State, BeeState::ToHome);
    EXPECT_FALSE(bee.WithHoney());

    // This time the trip ends in AtHome, since there is no active flower to leave for.
    EXPECT_EQ(StatesUntil(bee, 2), (std::vector<BeeState>{BeeState::ToHome, BeeState::AtHome}));
    Frames(200);
    EXPECT_EQ(bee.State, BeeState::AtHome) << "no active flower: the bee stays home";
    EXPECT_EQ(bee.Position(), HIVE_CELL);
}

TEST_F(MapObjectHiveTest, AFullHiveSendsNoBeeAndATapWithNothingReadyOpensTheHoneyPanel)
{
    // This second hive is built by hand and given no slots, which makes it count as full although
    // the flower on the farm is still active.
    auto model = std::make_shared<UserMapObjectHive>(71, EntityOf(240), &Farm());
    model->SetPosition({40, 64});
    auto* hive = dynamic_cast<MapObjectHive*>(Game::Map()->Factory->Create(model));
    ASSERT_NE(hive, nullptr);
    Game::User->Bees->AnimalsCount = 1;
    hive->UpdateAnimals();
    EXPECT_EQ(hive->TryGetRandomHoneyFlower(), nullptr) << "a hive without slots counts as full";
    ASSERT_EQ(hive->BeesCount(), 1);
    EXPECT_EQ(hive->bees[0]->State, BeeState::AtHome);

    hive->OnClick();
    EXPECT_EQ(*Panels->Panels, (std::vector<HiveOpened>{{71, "HoneyProduction", 0}})) << "the hive has no repair bubble";
    // The hand-made hive is taken off the map so that it does not stay there with the farm's own
    // objects.
    hive->RemoveFromParent();
}

} // namespace
