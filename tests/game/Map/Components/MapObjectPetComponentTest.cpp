// The pet component on the farm's bakery: a pet keeps a cell the map can take,
// the nearest cell that takes it is found by a flood from a start, and a pet
// is always sent from the pets' base cell to one of its random cells.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/Components/MapObjectPetComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/PetMovableLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

class MapObjectPetComponentTest : public test::ProductionSceneFixture {
protected:
    // The object `id`, standing on `cell`, made a pet.
    static MapObject& PetOn(IsoCell cell, int id = BAKERY_ID)
    {
        MapObject& pet = Shown(id);
        pet.SetPosition(cell, true, true);
        pet.AddMapComponent<MapObjectPetComponent>();
        return pet;
    }
    static bool IsRandomCell(IsoCell cell)
    {
        const auto& poses = MapObjectPetComponent::RAND_POSES;
        return std::any_of(poses.begin(), poses.end(),
            [cell](IsoCell pose) { return pose + MapObjectPetComponent::randPosesOffset == cell; });
    }
};

TEST_F(MapObjectPetComponentTest, APetOnAFreeCellStaysAndWalksTheRoads)
{
    MapObject& pet = PetOn({27, 73});
    EXPECT_EQ(pet.Position(), (IsoCell{27, 73}));
    ASSERT_NE(pet.GetMapComponent<MapObjectPetComponent>()->GetPetMovableLogic(), nullptr);
    EXPECT_TRUE(pet.GetMapComponent<MapObjectPetComponent>()->GetPetMovableLogic()->IsRandomMoving());
    EXPECT_FALSE(pet.IsRepresentInMatrix());
}

TEST_F(MapObjectPetComponentTest, TheClosestCellToStayIsOneThatTakesThePetWithNoNearerOne)
{
    // The bakery's own cell takes it, three cells from the start.
    MapObject& pet = PetOn({27, 73});
    const IsoCell start{30, 73};
    const std::optional<IsoCell> found = pet.GetMapComponent<MapObjectPetComponent>()->GetClosestPointToStay(start);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(Game::Map()->CanAddChild(pet, *found));
    const int distance = std::max(std::abs(found->x - start.x), std::abs(found->y - start.y));
    EXPECT_LE(distance, 3);
    for (int dx = 1 - distance; dx < distance; ++dx) {
        for (int dy = 1 - distance; dy < distance; ++dy) {
            const IsoCell nearer{start.x + dx, start.y + dy};
            EXPECT_TRUE(nearer == start || !Game::Map()->CanAddChild(pet, nearer)) << nearer.x << ":" << nearer.y;
        }
    }
}

TEST_F(MapObjectPetComponentTest, APetOnTheBaseCellAlwaysGetsARandomCellAndKeepsItOnLaterUpdates)
{
    MapObject& pet = PetOn(MapObjectPetComponent::PET_BASE_POSITION);
    const IsoCell cell = pet.Position();
    EXPECT_TRUE(IsRandomCell(cell)) << cell.x << ":" << cell.y;

    pet.SetPosition(MapObjectPetComponent::PET_BASE_POSITION, true, true);
    pet.UpdateByUserMapObject(pet.UserMapObject, false, false);
    EXPECT_EQ(pet.Position(), MapObjectPetComponent::PET_BASE_POSITION) << "the pet is set up once";
}

TEST_F(MapObjectPetComponentTest, ARandomCellIsTakenEvenWhenSomethingStandsThere)
{
    MapObject& pet = Shown(BAKERY_ID);
    auto& component = pet.AddMapComponent<MapObjectPetComponent>();
    const IsoCell blocked = MapObjectPetComponent::RAND_POSES[0] + MapObjectPetComponent::randPosesOffset;
    Shown(FIELD_ID).SetPosition(blocked, true, true);
    // One draw in seven; the fixture's seed makes the draws the same every run.
    for (int round = 0; round < 400; ++round) {
        component.SetRandomPosition();
        if (pet.Position() == blocked) {
            break;
        }
    }
    EXPECT_EQ(pet.Position(), blocked) << "the first random cell, under the field, was never taken";
}

} // namespace
