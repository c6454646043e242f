// The small kinds of the farm scene: what a tap opens on the own farm and on a
// friend's, the build bubble of the kinds bought later, the barrier's first
// look, the cat's animation lists, border pieces joining their neighbours,
// and the home map's depth for the rows of the railway strip.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapHomeRenderer.h"
#include "Map/MapObjects/MapObjectAcademy.h"
#include "Map/MapObjects/MapObjectAfisha.h"
#include "Map/MapObjects/MapObjectAirPlane.h"
#include "Map/MapObjects/MapObjectAnimalUpgrader.h"
#include "Map/MapObjects/MapObjectAttraction.h"
#include "Map/MapObjects/MapObjectBarrier.h"
#include "Map/MapObjects/MapObjectBorder.h"
#include "Map/MapObjects/MapObjectCinema.h"
#include "Map/MapObjects/MapObjectCommunity.h"
#include "Map/MapObjects/MapObjectEstateCat.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;

// The constructor fills the catalogue and the art store, then a test places an object with Put,
// taps it through Shown(id).OnClick(), and reads back what the tap asked for from WindowsOpened()
// and PanelsOpened(). Those two lists keep growing within a test, so a test that compares them
// whole clears them between taps or counts on the earlier entries.
class MapObjectSmallKindsTest : public test::ServiceSceneFixture {
protected:
    static constexpr int ACADEMY = 660;
    static constexpr int AFISHA = 661;
    static constexpr int AIRPLANE = 662;
    static constexpr int UPGRADER = 663;
    static constexpr int COMMUNITY = 664;
    static constexpr int CINEMA = 665;
    static constexpr int BARRIER = 666;
    static constexpr int FENCE_PIECE = 667;
    static constexpr int CAROUSEL = 668; // a zoo attraction built for one egg
    // The first object id of a test; further objects take ID + 1, ID + 2 and so on, so that no two
    // share an id.
    static constexpr int ID = 80;
    static constexpr IsoCell CELL{26, 66};

    MapObjectSmallKindsTest()
    {
        // The ids here must agree with the constants above. The upgrader, the community and the
        // carousel have two levels because their level 1 is the unbought state. The carousel's
        // level 2 asks for one piece of item 4, which is what the attraction test hands out later.
        CatalogueFixture::Load({{"entity.json", R"({"decor": {
                "660": {"id": 660, "#id": "academy", "lvls": {"1": {}}},
                "661": {"id": 661, "#id": "afisha", "lvls": {"1": {}}},
                "662": {"id": 662, "#id": "Airplane", "lvls": {"1": {}}},
                "663": {"id": 663, "#id": "AnimalUpgrader", "lvls": {"1": {}, "2": {}}},
                "664": {"id": 664, "#id": "Community", "lvls": {"1": {}, "2": {}}},
                "665": {"id": 665, "#id": "Kino", "lvls": {"1": {}}},
                "666": {"id": 666, "#id": "barier_1", "lvls": {"1": {}}}},
            "border": {"667": {"id": 667, "#id": "fence_piece", "lvls": {"1": {}}}},
            "production": {"668": {"id": 668, "#id": "carousel", "areas": {"1": 1, "999": 1},
                "lvls": {"1": {}, "2": {"it_bld": [{"id": 4, "cnt": 1}]}}}}})"}});
        AddArt("Panels/BuildBubble", [](engine::GameObject& root) {
            root.AddComponent<BasicButton>();
            engine::GameObject::Create("build", &root);
        });
        // The path is worked out from the entity's model name, so the catalogue has to be loaded
        // before this call. The children side_0 to side_3 are the ones Sides() looks up.
        AddArt(Farm().GetAssetPath(EntityOf(FENCE_PIECE)->ModelName()), [](engine::GameObject& root) {
            for (int side = 0; side < 4; ++side) {
                engine::GameObject::Create("side_" + std::to_string(side), &root);
            }
        });
    }

    // Null means the object carries no alarm component at all, which differs from a component
    // whose icon is hidden; the tests below tell the two apart.
    static MapObjectAlarmBaseComponent* BuildBubble(const MapObject& object)
    {
        return object.GetMapComponent<MapObjectAlarmBaseComponent>();
    }
    // Reads the four sides in index order, so the fourth value belongs to side_3. The piece must
    // already have its content, since the children are looked up in it without a check.
    static std::vector<bool> Sides(const MapObject& piece)
    {
        std::vector<bool> shown;
        for (int side = 0; side < 4; ++side) {
            shown.push_back(piece.Content()->Find("side_" + std::to_string(side))->ActiveSelf());
        }
        return shown;
    }
};

TEST_F(MapObjectSmallKindsTest, OnTheOwnFarmATapOpensTheKindsWindowOnceItsLevelAllows)
{
    // With all three limits at 10, player level 9 is one short and level 10 is just enough, so the
    // cases below pin the limit as inclusive.
    Config().LEVEL_NEED_ACADEMY = 10;
    Config().LEVEL_NEED_ANIMAL_UPGRADER = 10;
    Config().LEVEL_NEED_COMMUNITY = 10;
    // An empty Windows list is an expectation too: the tap must open no window. OffersPurchase
    // stands for the one panel entry that is checked apart from the windows.
    struct Case {
        int Entity;
        int ObjectLevel;
        int PlayerLevel;
        std::vector<std::string> Windows;
        bool OffersPurchase = false;
    };
    // The upgrader shows the order of the checks. At player level 9 even the bought one (object
    // level 2) answers with the level window; at 10 the unbought one offers its purchase, and the
    // bought one opens its own window. The afisha still asks for a level at 10, as its limit is
    // not among those set above, and the cinema opens nothing even at 30.
    const std::vector<Case> cases = {
        {ACADEMY, 1, 9, {"NeedLevelWindow.OfAcademy"}},
        {ACADEMY, 1, 10, {"AcademyWindow"}},
        {AFISHA, 1, 10, {"NeedLevelWindow.OfAfisha"}},
        {AIRPLANE, 1, 10, {"StoryMap(none)"}},
        {UPGRADER, 2, 9, {"NeedLevelWindow.OfAnimalUpgrader"}},
        {UPGRADER, 1, 10, {}, true},
        {UPGRADER, 2, 10, {"TrainingBaseWindow.Of(0)"}},
        {COMMUNITY, 2, 9, {"NeedLevelWindow.OfCommunity"}},
        {COMMUNITY, 1, 10, {}, true},
        {COMMUNITY, 2, 10, {"CommunityWindow.Of(1)"}},
        {CINEMA, 1, 30, {}},
    };
    int id = ID;
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.Entity) + " at object level " + std::to_string(c.ObjectLevel)
            + ", player level " + std::to_string(c.PlayerLevel);
        SetPlayerLevel(c.PlayerLevel);
        const int index = id - ID;
        // Six objects go in a row, two cells apart, so the cases do not share a cell. The eighth
        // case has index 7, which gives column 20 + 2 * 1 and row 60 + 2 * 1, the cell {22, 62}.
        Put(id, c.Entity, {20 + 2 * (index % 6), 60 + 2 * (index / 6)}, R"({"l": )" + std::to_string(c.ObjectLevel) + "}");
        // Emptied right before the tap, so that what is compared below comes from this case and
        // not from the one before.
        WindowsOpened().clear();
        PanelsOpened().clear();
        Shown(id).OnClick();
        EXPECT_EQ(WindowsOpened(), c.Windows) << name;
        // The count constructor gives a list of one entry or of none, so a case without a purchase
        // also proves that no panel opened.
        EXPECT_EQ(PanelsOpened(), std::vector<Opened>(c.OffersPurchase ? 1 : 0, Opened{id, "NeedBuyWindow", 0})) << name;
        ++id;
    }
}

TEST_F(MapObjectSmallKindsTest, WithTheSecondMetaTheAcademyWaitsForItsStoryIsland)
{
    Game::User->Meta2Enabled = true;
    // The needed island, the area's island and the id inside the cases are all 103; the cases then
    // differ only in the island's two flags.
    Config().ISLAND_NEED_ACADEMY = 103;
    Features->AreaIslandId = 103;
    Put(ID, ACADEMY, CELL);
    struct Case {
        std::optional<MapObjectFeatures::GivingIsland> Island;
        std::string Window;
    };
    // No island, or an island with both flags false, keeps the academy shut. Either flag alone is
    // enough to open it.
    const std::vector<Case> cases = {
        {std::nullopt, "AcademyNotAvailableWindow"},
        {MapObjectFeatures::GivingIsland{false, false, "103"}, "AcademyNotAvailableWindow"},
        {MapObjectFeatures::GivingIsland{false, true, "103"}, "AcademyWindow"},
        {MapObjectFeatures::GivingIsland{true, false, "103"}, "AcademyWindow"},
    };
    for (const Case& c : cases) {
        // The academy was placed once before the loop and only the island changes, so the tap has
        // to ask for the island anew instead of keeping an answer from when the object was made.
        Features->AreaIsland = c.Island;
        WindowsOpened().clear();
        Shown(ID).OnClick();
        EXPECT_EQ(WindowsOpened(), std::vector<std::string>{c.Window});
    }
}

TEST_F(MapObjectSmallKindsTest, OnAFriendsFarmTheKindsOpenNothingAndHaveNoBuildBubble)
{
    int id = ID;
    for (const int entity : {ACADEMY, AIRPLANE, CINEMA, COMMUNITY, AFISHA, UPGRADER}) {
        // Raised before use, so the first object is 81 at CELL + {2, 0} and the sixth is 86 at
        // CELL + {12, 0}.
        ++id;
        MapObject& object = FriendsObject<MapObject>(id, entity, CELL + IsoCell{2 * (id - ID), 0});
        object.OnClick();
        EXPECT_EQ(BuildBubble(object), nullptr) << entity;
    }
    // Nothing was cleared inside the loop, so these two checks cover all six taps.
    EXPECT_TRUE(WindowsOpened().empty());
    EXPECT_TRUE(PanelsOpened().empty());
}

TEST_F(MapObjectSmallKindsTest, AnUnboughtUpgraderInvitesToBuildFromItsLevelWhileNoBuildRuns)
{
    Config().LEVEL_NEED_ANIMAL_UPGRADER = 12;
    Put(ID, UPGRADER, CELL, R"({"l": 1})");
    auto& upgrader = ShownAs<MapObjectAnimalUpgrader>(ID);
    // An ASSERT, because the lines below reach through the pointer.
    ASSERT_NE(BuildBubble(upgrader), nullptr);
    EXPECT_FALSE(upgrader.IsBuilt());
    // Time has to pass before the icon is read, here and after the level is raised; otherwise a
    // hidden icon could just mean that the bubble had not been refreshed yet.
    Later(1);
    EXPECT_FALSE(Showing(BuildBubble(upgrader)->alarmIcon)) << "below the upgrader's level";
    SetPlayerLevel(12);
    Later(1);
    EXPECT_TRUE(Showing(BuildBubble(upgrader)->alarmIcon));

    // At level 2 the component itself is absent, while the upgrader below its player level has the
    // component and only hides the icon.
    Put(ID + 1, COMMUNITY, CELL + IsoCell{4, 0}, R"({"l": 2})");
    EXPECT_EQ(BuildBubble(Shown(ID + 1)), nullptr) << "a bought community has no build bubble";
    Put(ID + 2, UPGRADER, CELL + IsoCell{0, 4}, R"({"l": 2})");
    EXPECT_TRUE(ShownAs<MapObjectAnimalUpgrader>(ID + 2).IsBuilt());
}

TEST_F(MapObjectSmallKindsTest, AnUnbuiltAttractionOffersItsBuildOnceThePlayerHoldsItsItem)
{
    // Level 1 of the carousel is the unbuilt one; going to level 2 costs the single egg given
    // further down.
    Put(ID, CAROUSEL, CELL, R"({"l": 1})");
    auto& attraction = ShownAs<MapObjectAttraction>(ID);
    EXPECT_EQ(attraction.SceneClass, "MapObjectAttraction");
    EXPECT_FALSE(attraction.IsBuilt());
    // Counts the attraction's own click event. It fires for the tap that is refused as well as for
    // the one that opens the repair panel, hence 2 at the end.
    int clicks = 0;
    attraction.OnAttractionClick.Add([&clicks] { ++clicks; });
    Later(1);
    ASSERT_NE(attraction._alarmComponent, nullptr);
    EXPECT_FALSE(Showing(attraction._alarmComponent->alarmIcon)) << "no egg yet";
    attraction.OnClick();
    EXPECT_EQ(WindowsOpened(), std::vector<std::string>{"ZooAttractionUnavailableWindow"});

    // Exactly the count that level 2 asks for, so holding just enough already shows the icon and
    // turns the tap into the build offer.
    GiveEggs(1);
    Later(1);
    EXPECT_TRUE(Showing(attraction._alarmComponent->alarmIcon));
    attraction.OnClick();
    EXPECT_EQ(PanelsOpened(), (std::vector<Opened>{{ID, "Repair", 0}}));
    EXPECT_EQ(clicks, 2);

    // The lists are not cleared here. The sizes of 1 below are the entries of the two earlier
    // taps, which shows that the tap on the friend's attraction added neither a window nor a
    // panel.
    auto& friends = FriendsObject<MapObjectAttraction>(ID + 1, CAROUSEL, CELL + IsoCell{4, 0});
    Later(1);
    friends.OnClick();
    EXPECT_FALSE(Showing(friends._alarmComponent->alarmIcon)) << "no friend reward offered";
    EXPECT_EQ(WindowsOpened().size(), 1u);
    EXPECT_EQ(PanelsOpened().size(), 1u);
}

TEST_F(MapObjectSmallKindsTest, ANewBarrierRisesWhenItsArtComesAndLowersOnlyWhenTold)
{
    Put(ID, BARRIER, CELL);
    auto& barrier = ShownAs<MapObjectBarrier>(ID);
    // The recorder has to be in place before UpdateAfterContent(), or the first animation would go
    // by unnoted.
    test::PlayRecorder& plays = RecordPlays(barrier);
    // Called by hand to act out the arrival of the art: a barrier that nobody has lowered counts
    // as open and plays its rising animation.
    barrier.UpdateAfterContent();
    EXPECT_TRUE(barrier.IsOpen());
    EXPECT_EQ(plays.Played, std::vector<std::string>{"work_out"});
    barrier.SetIsOpen(false);
    // Drops whatever the lowering itself played, so that front() below is the first thing played
    // for the new art.
    plays.Played.clear();
    barrier.UpdateAfterContent();
    EXPECT_EQ(plays.Played.front(), "work_in") << "new art keeps the lowered barrier down";
}

TEST_F(MapObjectSmallKindsTest, TheEstateCatPicksAmongFourAnimationsAtLevelTwoAndThreeOtherwise)
{
    for (const int level : {1, 2, 3}) {
        const auto animations = MapObjectEstateCat::AnimationsOfLevel(level);
        // A set drops repeated names, so the sizes checked below count different animations: four
        // for level 2, three for levels 1 and 3.
        std::set<std::string> listed(animations.begin(), animations.end());
        std::set<std::string> picked;
        // Two hundred draws make a miss practically impossible. With even odds among four names, a
        // given one stays out with a chance of 0.75 to the power of 200, about 1 in 10 to the
        // power of 25.
        for (int draw = 0; draw < 200; ++draw) {
            picked.insert(MapObjectEstateCat::GetRandomAnimation(animations));
        }
        EXPECT_EQ(listed.size(), level == 2 ? 4u : 3u) << level;
        // Equality works both ways: a name that is not drawn fails the test, and so does a drawn
        // name from outside the list.
        EXPECT_EQ(picked, listed) << "every animation of the list and no other, level " << level;
    }
}

TEST_F(MapObjectSmallKindsTest, BorderPiecesJoinOnlyOnceTheMapMarksThemUpdatable)
{
    Put(ID, FENCE_PIECE, CELL);
    // NEAR[3] is the step from a piece to the neighbour on its side 3. The left piece therefore
    // ends up showing side 3, and the right one shows side 1, which faces back.
    Put(ID + 1, FENCE_PIECE, CELL + MapObjectBorder::NEAR[3]);
    auto& left = ShownAs<MapObjectBorder>(ID);
    auto& right = ShownAs<MapObjectBorder>(ID + 1);
    EXPECT_EQ(Sides(left), (std::vector<bool>{true, true, true, true})) << "made while loading: not joined yet";

    // This opens the joining for the pieces on the map. Until it runs they keep their art as it
    // was made, with all four sides active. The sides are read only after two frames have passed.
    MapObjectBorder::UpdateAll(Home());
    Frames(2);
    EXPECT_EQ(Sides(left), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Sides(right), (std::vector<bool>{false, true, false, false}));

    // Only the right piece is moved and UpdateAll is not called again, yet the left one must drop
    // its side 3: a moved piece has to make its old neighbours look again.
    right.SetPosition(CELL + IsoCell{0, 5});
    Frames(2);
    EXPECT_EQ(Sides(left), (std::vector<bool>{false, false, false, false})) << "the neighbour moved away";
}

TEST_F(MapObjectSmallKindsTest, OnTheHomeMapTheRowsFromTheTrainsEntryRowLieOneHundredInFront)
{
    // Taken from the train's own entry point, so the two rows stay on either side of the limit if
    // that point moves. The limit is inclusive: the entry row itself already belongs to the strip.
    const int entryRow = MapObjectTrain::FROM_POINT.y;
    Put(ID, AFISHA, {20, entryRow - 1});
    Put(ID + 1, AFISHA, {20, entryRow});
    auto* renderer = dynamic_cast<MapHomeRenderer*>(Home().Renderer());
    ASSERT_NE(renderer, nullptr) << "the home map draws with its own renderer";
    // Both depths are read right after this forced pass, without waiting for a frame.
    renderer->RenderForce();
    const MapObject& before = Shown(ID);
    const MapObject& strip = Shown(ID + 1);
    // Naming the base class in the call turns off virtual dispatch, so this is the plain depth
    // without the home map's addition, worked out for the same object.
    EXPECT_EQ(before.ZIndex(), renderer->IsoQuadRenderer::GetZIndex(before)) << "row 78: the plain depth";
    EXPECT_EQ(strip.ZIndex(), renderer->IsoQuadRenderer::GetZIndex(strip) + MapHomeRenderer::FRONT_STRIP_DEPTH)
        << "row 79: one hundred more";
}

} // namespace
