// Zones of the farm locked by story scripts: which cells a zone locks, that
// a tap inside shows the zone's message over those very cells, overlapping
// zones freed by either unlock, and the objects standing inside.

#include "game/Map/Components/BenchFarmFixture.h"
#include "game/UI/FloatingTextHud.h"

#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectLockedComponent.h"
#include "Static/Story/Quests/LockZoneAction.h"
#include "Static/Story/Quests/UnlockZoneAction.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Unranked, so listed after the lock zones: counts the taps they let through.
class TileTapCounter : public MapAbstractComponent {
public:
    int Taps = 0;
    bool onTileUp(IsoCell) override
    {
        ++Taps;
        return true;
    }
};

// Adds the zones component to the home map and keeps a reference to it, so each test talks to the
// same component that map taps and story actions reach. The HUD installed beside it does nothing
// but count the floating texts in FloatingTexts, which is how a test sees that a message was
// shown.
class MapLockZonesComponentTest : public test::BenchFarmFixture {
protected:
    MapLockZonesComponentTest() : Zones(Home().AddMapComponent<MapLockZonesComponent>())
    {
        InstallFloatingTextHud(engine::GameObject::Create("HudCanvas"), FloatingTexts);
    }
    // Game::HUD is global and would outlive the HUD made for this test, so it is cleared before
    // the next one.
    ~MapLockZonesComponentTest() override { Game::HUD = nullptr; }

    // The locked cells of the square from -1 to 6 on both axes, x before y.
    std::vector<IsoCell> LockedAround() const
    {
        // Cells come out with x as the outer loop and y as the inner, and vectors compare in
        // order, so an expected list must be written the same way: (1, 1), (1, 2), (2, 1).
        std::vector<IsoCell> locked;
        for (int x = -1; x <= 6; ++x) {
            for (int y = -1; y <= 6; ++y) {
                if (Zones.IsPointLocked({x, y})) {
                    locked.push_back({x, y});
                }
            }
        }
        return locked;
    }

    MapLockZonesComponent& Zones;
    int FloatingTexts = 0;
};

} // namespace

TEST_F(MapLockZonesComponentTest, AZoneLocksTheCellsAboveItsLowerCornerUpToItsUpperOne)
{
    struct Case {
        const char* Name;
        IsoCell Start;
        IsoCell End;
        std::vector<IsoCell> Locked;
    };
    // On each axis a cell is locked when it lies above the smaller corner value and not above the
    // larger. For (0, 3) to (3, 4) that gives x from 1 to 3 and y of 4 alone, so three cells.
    // Corners equal on one axis leave no value between them there, and the zone locks nothing.
    const std::vector<Case> cases = {
        {"(0, 0) to (2, 2)", {0, 0}, {2, 2}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"corners in either order", {2, 2}, {0, 0}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"a row", {0, 3}, {3, 4}, {{1, 4}, {2, 4}, {3, 4}}},
        {"equal in x", {1, 0}, {1, 4}, {}},
        {"equal in y", {0, 2}, {4, 2}, {}},
        {"equal corners", {3, 3}, {3, 3}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Zones.LockZone(test.Start, test.End, false, "");
        EXPECT_EQ(LockedAround(), test.Locked);
        // One component serves all the cases, so a zone left locked here would show up in the next
        // case's cells.
        Zones.UnlockZone(test.Start, test.End);
        EXPECT_TRUE(LockedAround().empty());
    }
}

TEST_F(MapLockZonesComponentTest, EveryLockedCellAndNoOtherShowsTheZoneMessage)
{
    // x from 1 to 3 and y from 1 to 2 make six cells; the second zone, (4, 4) to (5, 5), locks
    // only (5, 5).
    Zones.LockZone({0, 0}, {3, 2}, false, "zone_closed");
    Zones.LockZone({4, 4}, {5, 5}, false, "");
    for (int x = -1; x <= 6; ++x) {
        for (int y = -1; y <= 6; ++y) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            const bool inFirst = x >= 1 && x <= 3 && y >= 1 && y <= 2;
            // No message is the answer both for a free cell and for a locked cell whose zone has
            // an empty one, as at (5, 5), so GetMessage alone can't tell whether a cell is locked.
            EXPECT_EQ(Zones.GetMessage({x, y}), inFirst ? std::optional<std::string>("zone_closed") : std::nullopt);
            if (inFirst) {
                EXPECT_TRUE(Zones.IsPointLocked({x, y}));
            }
        }
    }
    EXPECT_EQ(LockedAround().size(), 7u) << "six cells with the message and one without";
}

TEST_F(MapLockZonesComponentTest, EitherOfTwoOverlappingZonesFreesTheSharedCellsAndOnlyItsOwnMessageGoes)
{
    Zones.LockZone({0, 0}, {3, 3}, false, "first");
    Zones.LockZone({2, 2}, {5, 5}, false, "second");
    EXPECT_EQ(Zones.GetMessage({3, 3}), "first") << "the earlier zone answers first";

    // The corners are given in the opposite order to the lock's and still find the first zone, so
    // its message goes too.
    Zones.UnlockZone({3, 3}, {0, 0});
    EXPECT_FALSE(Zones.IsPointLocked({3, 3})) << "shared with the second zone, freed all the same";
    EXPECT_FALSE(Zones.IsPointLocked({0, 1})) << "unlocking reaches one column below the lock";
    EXPECT_TRUE(Zones.IsPointLocked({3, 4})) << "the second zone's cells outside the first stay locked";
    EXPECT_TRUE(Zones.IsPointLocked({4, 4}));
    EXPECT_EQ(Zones.GetMessage({4, 4}), "second");
    EXPECT_EQ(Zones.GetMessage({1, 1}), std::nullopt);

    // These corners belong to neither zone. Locks are lifted cell by cell, while a message goes
    // only with the zone whose corners match, so a free cell may still answer with a message.
    Zones.UnlockZone({3, 3}, {6, 6});
    EXPECT_FALSE(Zones.IsPointLocked({4, 4})) << "corners matching no zone still free the cells";
    EXPECT_EQ(Zones.GetMessage({4, 4}), "second") << "but leave the message";
}

TEST_F(MapLockZonesComponentTest, ALockedCellSwallowsTheTapShowingTheMessageWhenTheZoneHasOne)
{
    struct Case {
        const char* Name;
        IsoCell Cell;
        int Passed;
        int Texts;
    };
    // (0, 0) is a corner of the first zone and yet lies outside it, because the lower corner
    // itself is not locked.
    const std::vector<Case> cases = {
        {"outside every zone", {0, 0}, 1, 0},
        {"with a message, on the upper corner", {2, 2}, 0, 1},
        {"with a message, on the lower edge", {1, 2}, 0, 1},
        {"without a message", {5, 5}, 0, 0},
    };
    auto& counter = Home().AddMapComponent<TileTapCounter>();
    Zones.LockZone({0, 0}, {2, 2}, false, "zone_closed");
    Zones.LockZone({4, 4}, {5, 5}, false, "");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Both counters run on through all the cases, so each case checks only what its own tap
        // added.
        const int taps = counter.Taps;
        const int texts = FloatingTexts;
        Home().DispatchTileUp(test.Cell);
        EXPECT_EQ(counter.Taps - taps, test.Passed);
        EXPECT_EQ(FloatingTexts - texts, test.Texts);
    }
}

TEST_F(MapLockZonesComponentTest, ObjectsInsideAZoneAreLockedWithTheZoneLookUntilItIsUnlocked)
{
    MapObject& bench = Shown(1);
    GiveFootprint(bench, {2, 2});
    const IsoCell at = bench.Position();
    // The corners one cell apart on both axes lock a single cell, the object's own position. The
    // third argument asks for the zone look that NeedFilter reports.
    Zones.LockZone(at - IsoCell{1, 1}, at, true, "");
    auto* locked = bench.GetMapComponent<MapObjectLockedComponent>();
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->NeedFilter());
    EXPECT_FALSE(bench.IsTouchAvailable());

    Zones.UnlockZone(at - IsoCell{1, 1}, at);
    EXPECT_EQ(bench.GetMapComponent<MapObjectLockedComponent>(), nullptr);
    EXPECT_TRUE(bench.IsTouchAvailable());
}

TEST_F(MapLockZonesComponentTest, TheStoryActionsLockAndUnlockZonesOfTheCurrentMap)
{
    LockZoneAction lock;
    lock.SetStart({4, 4});
    lock.SetEnd({6, 6});
    // The message travels as parameter 4 of the action.
    lock.SetParam(4, "zone_closed");
    lock.Execute().Done();
    EXPECT_EQ(Zones.GetMessage({6, 6}), "zone_closed");

    UnlockZoneAction unlock;
    // Swapped corners must match the zone here as well, or its message would stay behind.
    unlock.SetStart({6, 6});
    unlock.SetEnd({4, 4});
    unlock.Execute().Done();
    EXPECT_FALSE(Zones.IsPointLocked({6, 6}));
    EXPECT_EQ(Zones.GetMessage({6, 6}), std::nullopt);
}
