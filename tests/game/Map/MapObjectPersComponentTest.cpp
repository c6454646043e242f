// The player's figure on the own farm: it is the map's player component, it
// runs to a tapped free cell on its movement logic, is put on the cell where
// no path leads and the map can take it, ignores taps it may not follow, and every character leaves the
// game's list when its map goes. In the editor a mark keeps the start on its cell.

#include "game/Map/MapSceneFixture.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/Components/MapObjectHomePersComponent.h"
#include "Map/Components/MapPersMarkComponent.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Both coordinates are negative, so no map cell can match it. One test taps it and another passes
// it straight to MoveTo.
constexpr IsoCell OFF_MAP{-100, -100};
constexpr IsoCell NEAR_START{24, 70}; // ground, off the farm's road

// Each test loads the farm and reaches the figure through the map's Player. Movement starts either
// from a tile event raised on the touch controller or from a direct MoveTo call, and the result is
// read from the figure's Position. The figure starts on MapHome::START_POSITION, which is what the
// tests expect wherever it must not move.
class MapObjectPersComponentTest : public test::MapSceneFixture {
protected:
    // The farm's data is set here because the map is built from it when a test calls Load, which
    // comes after the constructor.
    MapObjectPersComponentTest() { SetFarm(R"({"map":[[1,100,20,66,0]]})"); }

    // Looks the player up again on each call, so it needs a loaded map and follows whatever figure
    // that map holds.
    static MapObject& Figure() { return *Game::Map()->Player; }
    static MapObjectHomePersComponent& Character()
    {
        // The result is dereferenced unchecked, so this must not be called after the component has
        // been removed. A test that removes it keeps its own pointer or adds a new component
        // first.
        return *Figure().GetMapComponent<MapObjectHomePersComponent>();
    }
    // The figure stands on one ground cell and walks on a plain movement logic,
    // as the model's character settings would give it.
    static IsoMovableLogic& GiveLegs()
    {
        Figure().SetSize({1, 1});
        Figure().AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
        Figure().SetMovableLogic(std::make_unique<PlayerMoveLogic>(40.0f, 80.0f));
        // The figure owns the logic. The reference lets a test change it, for example its
        // CanMoveFunction, and holds only until another logic is set.
        return *Figure().MovableLogic();
    }
    // The tile type passed is Ground for every cell, OFF_MAP included, so the cell itself is what
    // tells the cases apart.
    static void TapCell(IsoCell cell) { Game::Map()->TouchController->OnTileUpEvent.Invoke(cell, TileBaseType::Ground); }
    static bool Listed(const MapObjectPersComponent* component)
    {
        // Only addresses are compared and the component is never read, so the question can still
        // be asked about one that was just removed.
        const auto& all = MapObjectPersComponent::AllComponents;
        return std::find(all.begin(), all.end(), component) != all.end();
    }
};

TEST_F(MapObjectPersComponentTest, TheOwnFarmsFigureIsThePlayerComponentUntilItGoes)
{
    ASSERT_TRUE(Load(Farm()));
    MapObjectPersComponent* player = Game::Map()->PlayerComponent();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player, &Character());
    EXPECT_EQ(player->PathLengthToPortal, MapObjectHomePersComponent::HOME_PATH_LENGTH_TO_PORTAL);
    EXPECT_TRUE(Listed(player));

    Figure().RemoveMapComponent<MapObjectHomePersComponent>();
    EXPECT_EQ(Game::Map()->PlayerComponent(), nullptr);
    EXPECT_FALSE(Listed(player));
}

TEST_F(MapObjectPersComponentTest, AnUnloadedMapsCharactersLeaveTheList)
{
    ASSERT_TRUE(Load(Farm()));
    // Exactly one character before the unload, so the empty list afterwards is the unload's doing.
    ASSERT_EQ(MapObjectPersComponent::AllComponents.size(), 1u);
    Settle(Game::MapLoader->UnloadCurrentMap());
    EXPECT_TRUE(MapObjectPersComponent::AllComponents.empty());
}

TEST_F(MapObjectPersComponentTest, ATapOnAFreeCellWalksTheFigureThere)
{
    ASSERT_TRUE(Load(Farm()));
    GiveLegs();
    TapCell(NEAR_START);
    Frames(120);
    EXPECT_EQ(Figure().Position(), NEAR_START);
}

TEST_F(MapObjectPersComponentTest, TapsTheFigureMayNotFollowLeaveItWhereItIs)
{
    struct Case {
        const char* name;
        IsoCell cell;
        bool moveOnClick;
        bool touchAvailable;
    };
    // Each row breaks one condition and keeps the other two good, so a row that fails points to a
    // single rule.
    const Case cases[] = {
        {"a cell off the map", OFF_MAP, true, true},
        {"moving on taps switched off", NEAR_START, false, true},
        {"a figure that takes no touches", NEAR_START, true, false},
    };
    ASSERT_TRUE(Load(Farm()));
    GiveLegs();
    for (const Case& c : cases) {
        // The map and figure are shared by all rows, so both flags are set on each pass. The third
        // row turns moving on taps back on after the second switched it off, leaving only the
        // touch flag to stop the figure.
        Character().IsMoveOnClickAvailable = c.moveOnClick;
        Figure().SetIsTouchAvailable(c.touchAvailable);
        TapCell(c.cell);
        // The same number of frames is enough for the whole walk in the test above, so a walk
        // begun by mistake would show here.
        Frames(120);
        EXPECT_EQ(Figure().Position(), MapHome::START_POSITION) << c.name;
    }
}

TEST_F(MapObjectPersComponentTest, WhereNoPathLeadsTheFigureIsPutOnTheCellAndTheMoveSettles)
{
    ASSERT_TRUE(Load(Farm()));
    // Every step is refused, so there is no path even to a free cell close by.
    GiveLegs().CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell, bool) { return false; };
    engine::Promise<void> move = Character().MoveTo(NEAR_START);
    // No frame has run since MoveTo, so the figure must be placed within the call itself and not
    // by a walk.
    EXPECT_TRUE(move.IsResolved());
    EXPECT_EQ(Figure().Position(), NEAR_START);

    engine::Promise<void> blocked = Character().MoveTo(OFF_MAP);
    EXPECT_TRUE(blocked.IsResolved()) << "a cell the map cannot take it on is no error either";
    // The figure stays where the first move put it, so the expected cell is NEAR_START and not the
    // start position.
    EXPECT_EQ(Figure().Position(), NEAR_START);
}

TEST_F(MapObjectPersComponentTest, AFigureWithoutMovementLogicIgnoresTaps)
{
    ASSERT_TRUE(Load(Farm()));
    Figure().SetMovableLogic(nullptr);
    EXPECT_TRUE(Character().MoveTo(NEAR_START).IsResolved());
    EXPECT_EQ(Figure().Position(), MapHome::START_POSITION);
}

TEST_F(MapObjectPersComponentTest, AWanderingFigureStaysHalfTheTime)
{
    ASSERT_TRUE(Load(Farm()));
    auto& figure = Figure();
    // The component is taken off and added again around the change of logic, so that the new one
    // is attached to a figure that already has a random logic. The wandering and the stay
    // probability checked below are set up on attaching.
    figure.RemoveMapComponent<MapObjectHomePersComponent>();
    figure.SetMovableLogic(std::make_unique<IsoRandomMovableLogic>(40.0f, false));
    figure.AddMapComponent<MapObjectHomePersComponent>();
    auto* logic = dynamic_cast<IsoRandomMovableLogic*>(figure.MovableLogic());
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->IsRandomMoving());
    EXPECT_FLOAT_EQ(logic->StayProbability, MapObjectHomePersComponent::HOME_STAY_PROBABILITY);
}

TEST_F(MapObjectPersComponentTest, TheEditorsMarkKeepsTheStartOnTheFiguresCell)
{
    ASSERT_TRUE(Load(Farm()));
    auto& mark = Figure().AddMapComponent<MapPersMarkComponent>();
    // The mark is already attached, so this move is the one it has to write to the farm's model.
    Figure().SetPosition(NEAR_START, true, true);
    ASSERT_NE(mark.Static(), nullptr);
    EXPECT_EQ(mark.Static()->StartPosition.x, NEAR_START.x);
    EXPECT_EQ(mark.Static()->StartPosition.y, NEAR_START.y);

    Figure().RemoveMapComponent<MapPersMarkComponent>();
    Figure().SetPosition(MapHome::START_POSITION, true, true);
    // The figure is back on its start cell, yet the model still holds the cell from the marked
    // move. It is read from the farm because the mark went with its component.
    EXPECT_EQ(Farm().GetUserMapComponent<UserMapLocationStatic>()->StartPosition.x, NEAR_START.x) << "no mark, no change";
}

} // namespace
