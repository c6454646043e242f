// Which story object the item search picks on an island, at once and spread
// over frames, and what it does when the island has nothing to offer.

#include "game/Map/Components/BenchFarmFixture.h"
#include "game/Map/OfflineMapLoader.h"
#include "game/UI/FastSearch/StoryIslandSearchFixture.h"

#include "Map/Components/IMapPlayerRoads.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityStory.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HUD.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using Search = ItemsStoryFastSearchController;

// Checks the story search's choice of object on an island in its two forms, the immediate one and
// the one spread over frames, and requires both to agree. Objects are put on the map through the
// fixture, which lists them in Placed; expected picks are given as indexes into that list, with -1
// for none. A second fixture further down runs whole clicks and looks at the hand, the taps, the
// clip and the lit road. Those results sit in static handles of the controller, so one click sees
// what the last one left.
class ItemsStoryFastSearchControllerTest : public test::StoryIslandSearchFixture {
protected:
    // The pick of the spread form, which must be the pick at once; frames taken go to `frames`.
    MapObject* SpreadPick(const Search::Entities& entities, IsoCell centre, const Search::ExceptOf& exceptOf, int& frames)
    {
        // Null is returned both when the search resolves with nothing and when it does not
        // resolve. Tests that care about the difference look at the promise itself.
        auto found = Search::GetNearestByEntitiesAsync(entities, centre, exceptOf);
        frames = Await(found);
        return found.IsResolved() ? found.Result().Get() : nullptr;
    }

    // Turns a pick into its place in the order of placing, so the tables can name objects before
    // they exist. A null pick matches no placed object and gives -1.
    int IndexOf(const MapObject* object) const
    {
        for (std::size_t i = 0; i < Placed.size(); ++i) {
            if (Placed[i] == object) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

} // namespace

// The player stands at (22, 69); the wave walks ground only.
TEST_F(ItemsStoryFastSearchControllerTest, PicksTheSameObjectAtOnceAndSpreadOverFrames)
{
    // After its cell, a Spot says whether it is open, how many clicks it has had, its entity,
    // whether it is a story object and whether it has clouds. Opened, Except and Centre feed the
    // search; Picked is an index into Spots.
    struct Case {
        const char* Name;
        std::vector<Spot> Spots;
        IsoCell Centre;
        std::vector<IsoCell> Opened;
        std::vector<int> Except;
        int Picked;
    };
    // Distances are set so that a plain nearest search fails. In the tie on three clicks, (14, 80)
    // is nearer to (30, 80), yet the earlier (12, 80) wins. For the centre (0, 0), (10, 60) would
    // be nearer to the literal origin, but from the player at (22, 69) the object at (22, 72) is 3
    // cells away and wins. With the cloud at (30, 80) opened, the neighbouring (31, 80) beats (2,
    // 52), though the latter is 3 cells from the centre.
    const std::vector<Case> cases = {
        {"a started object beats a nearer untouched one", {{{10, 80}}, {{30, 80}, true, 2}}, {10, 81}, {}, {}, 1},
        {"the most clicks win; a tie keeps the earlier",
            {{{10, 80}, true, 2}, {{12, 80}, true, 3}, {{14, 80}, true, 3}}, {30, 80}, {}, {}, 1},
        {"the nearest open object; a tie keeps the earlier; closed ones wait",
            {{{30, 80}}, {{10, 80}}, {{12, 80}}, {{11, 81}, false}}, {11, 80}, {}, {}, 1},
        {"objects left out are not gathered", {{{10, 80}}, {{30, 80}}}, {10, 80}, {}, {0}, 1},
        {"a centre of (0, 0) is the player's cell", {{{10, 60}}, {{22, 72}}}, {0, 0}, {}, {}, 1},
        {"nothing open: the first met walking out from the opened clouds, not the nearest",
            {{{2, 52}, false}, {{31, 80}, false}}, {2, 55}, {{30, 80}}, {}, 1},
        {"an open object that is no story object is not a candidate",
            {{{10, 80}, true, 0, STONE, false}, {{31, 80}, false}}, {10, 80}, {{30, 80}}, {}, 1},
        {"nothing open nor reached: the nearest object under clouds",
            {{{31, 80}, false}, {{2, 52}, false}, {{2, 54}, true, 0, STONE, true, false}}, {2, 55}, {}, {}, 1},
        {"objects without clouds are never picked", {{{10, 80}, true, 0, STONE, true, false}}, {10, 80}, {}, {}, -1},
    };
    const Search::Entities stones = Search::GetAllEntitiesByItemsOut(*ItemOf(DROP));
    // The hut makes the same item by contract, so a single entity here shows that the drop lookup
    // leaves contracts out.
    ASSERT_EQ(stones.size(), 1u);
    // With the frame budget used up, the spread search yields at each object, which makes its
    // frame count predictable.
    SpendBudgetAtOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const Spot& spot : c.Spots) {
            Place(spot);
        }
        if (!c.Opened.empty()) {
            Clouds(c.Opened);
        }
        // The exceptions can be built only now, because the indexes become pointers once the
        // objects have been placed.
        Search::ExceptOf exceptOf;
        for (int index : c.Except) {
            exceptOf.push_back(Placed[index]);
        }
        EXPECT_EQ(IndexOf(Search::GetNearestByEntities(stones, c.Centre, exceptOf)), c.Picked) << "at once";
        int frames = 0;
        EXPECT_EQ(IndexOf(SpreadPick(stones, c.Centre, exceptOf, frames)), c.Picked) << "spread over frames";
        // Three spots, for example, must take at least four frames. A count at or below the number
        // of spots would mean the search had not really been spread.
        EXPECT_GT(frames, static_cast<int>(c.Spots.size())) << "without a budget it yields at every object";
        // The next case counts its indexes from 0 again, so no object may stay behind.
        Clear();
    }
}

TEST_F(ItemsStoryFastSearchControllerTest, AnItemIsSoughtByDropsFirstThenByTheBuildingsOfItsContracts)
{
    struct Case {
        const char* Name;
        int Item;
        bool Unsearchable;
        int Picked;
    };
    const std::vector<Case> cases = {
        {"dropped by the stone, also made in the hut", DROP, false, 0},
        {"the result of a hut contract", RESULT, false, 1},
        {"the start result of a hut contract", START, false, 1},
        {"a contract of a building the island lacks", ORPHAN, false, -1},
        {"nowhere on the island", NOWHERE, false, -1},
        {"marked unsearchable", DROP, true, -1},
    };
    // Index 0 is the stone, 20 cells from the search centre, and index 1 is the hut standing right
    // on it. The drop is still expected from the stone, so looking for drops before contracts
    // outweighs distance.
    Place({{30, 80}});
    Place({{10, 80}, true, 0, HUT});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto item = ItemOf(c.Item);
        // Written for every row, false as well as true, so that no row relies on the flag the item
        // arrives with.
        item->Unsearchable = c.Unsearchable;
        EXPECT_EQ(IndexOf(Search::GetMapObject(*item, {10, 80})), c.Picked) << "at once";
        auto found = Search::GetMapObjectAsync(*item, {10, 80});
        Await(found);
        // Finding nothing is a normal end: rows expecting -1 must resolve with null rather than be
        // rejected.
        ASSERT_TRUE(found.IsResolved());
        EXPECT_EQ(IndexOf(found.Result().Get()), c.Picked) << "spread over frames";
    }
    EXPECT_EQ(Search::GetAllEntitiesByContract(*ItemOf(DROP)).size(), 1u) << "only the hut's contract that makes it";
}

TEST_F(ItemsStoryFastSearchControllerTest, TheSpreadSearchFailsWhenTheIslandGoesWhileItRuns)
{
    SpendBudgetAtOnce();
    Place({{10, 80}});
    Place({{30, 80}});
    auto found = Search::GetNearestByEntitiesAsync(Search::GetAllEntitiesByItemsOut(*ItemOf(DROP)), {10, 80});
    // The search must still be under way here; had it finished at once, destroying the map would
    // test nothing.
    ASSERT_TRUE(found.IsPending());
    // Emptied before the map goes, so that nothing reaches its objects through this list
    // afterwards.
    Placed.clear();
    engine::Object::Destroy(&Game::Map()->GetGameObject());
    Await(found);
    EXPECT_TRUE(found.IsRejected());
}

namespace {

// Roads that note whom they lit the way to.
class LitRoads : public MapAbstractComponent, public IMapPlayerRoads {
public:
    // Returns a finished promise, so a caller that waits for the road goes on without extra
    // frames. The object is noted by address, to be compared with the one placed.
    engine::Promise<void> ShowPlayerPathToPointReverse(MapObject& mapObject) override
    {
        Lit.push_back(&mapObject);
        return engine::Promise<void>::Resolved();
    }
    std::vector<MapObject*> Lit;
};

// Runs complete clicks and checks what the player would see. A tap counter has to be put on an
// object before the click, since it counts from then on.
class ItemsStoryFastSearchShowTest : public test::StoryIslandSearchFixture {
protected:
    // Half a second at the 60 frames a second used below: time for the camera to arrive, yet well
    // within the hand's 3 seconds, so the hand can still be checked after a Click.
    static constexpr int CAMERA_FRAMES = 30;

    static test::TapCounter& Counter(MapObject& object) { return object.AddMapComponent<test::TapCounter>(); }
    // Gives the entity itself and not a copy, so a test can set its hand clip before the search
    // reads it.
    static EntityStory& Stone() { return *Island().GetUserMapComponent<UserMapStoryEntitiesStatic>()->Entities.Get(STONE); }
    static bool HandOver(const MapObject& object)
    {
        TutorHand* hand = Search::tutorHand.Get();
        return hand != nullptr && hand->GetGameObject().Parent() == &object.GetGameObject();
    }
    void Click(int item) { ItemsStoryFastSearchController(ItemOf(item)).OnClickItem(false); Frames(CAMERA_FRAMES); }
    // The farm search has switched to the farm: once it is shown, it stands for the island again.
    void ShowIslandAgain()
    {
        // The switch to the farm takes many frames, and the new map has to stand before it can be
        // relabelled.
        Frames(100);
        // The old entries belonged to the map that was replaced. The stone placed below becomes
        // index 0 of a fresh list.
        Placed.clear();
        ASSERT_NE(Game::Map(), nullptr);
        Game::Map()->SetUserMap(Island(), MapKind::MapIsland);
        Place({{30, 80}});
    }
};

} // namespace

TEST_F(ItemsStoryFastSearchShowTest, AnOpenObjectGetsTheHandAndATapOnceWhileTheHandLasts)
{
    MapObject& stone = Place({{30, 80}});
    const test::TapCounter& taps = Counter(stone);
    Click(DROP);
    EXPECT_TRUE(HandOver(stone));
    EXPECT_EQ(taps.Taps, 1);

    // Only about half a second has passed since the first click, so its hand is still up. The
    // second click must add neither a tap nor another hand.
    Click(DROP);
    EXPECT_EQ(taps.Taps, 1) << "the hand is still there: no second tap";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1);

    Frames(static_cast<int>(Search::HAND_SECONDS * 60));
    // Closing takes time of its own, so a hand that is gone and one still fading both pass.
    EXPECT_TRUE(!Search::tutorHand || Search::tutorHand->IsClosing()) << "the hand closes itself after 3 s";
}

TEST_F(ItemsStoryFastSearchShowTest, AHandClipShowsOneTopObjectPerClipAndCellForThreeSeconds)
{
    Stone().TutorHandClip = "clip_a";
    MapObject& stone = Place({{30, 80}});
    const test::TapCounter& taps = Counter(stone);
    MapObject& other = Place({{12, 80}});
    Click(DROP);
    MapObject* top = Search::_topObject.Get();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->UserMapObject->Entity->ModelId, "clip_a");
    EXPECT_EQ(top->UserMapObject->Id, INT_MAX);
    EXPECT_EQ(top->Position(), stone.Position());
    EXPECT_EQ(top->SortingOrder(), Search::TOP_SORTING_ORDER);
    EXPECT_FALSE(top->IsRepresentInMatrix());
    EXPECT_EQ(top->AddMapComponent<MapObjectLockKeysComponent>().Keys(), std::vector<std::string>{"TopClip"});
    EXPECT_EQ(taps.Taps, 0) << "a clip instead of a tap";

    // The first clip is at least 60 frames old when it is asked for again. After 150 more frames
    // its own 3 seconds are over, while 3 seconds counted from the repeated call would need 180.
    // An empty handle therefore shows that the repeat did not restart the time.
    Frames(60);
    Search::CreateTopObject(stone, "clip_a");
    EXPECT_EQ(Search::_topObject.Get(), top) << "the same clip on the same cell stays";
    Frames(static_cast<int>(2.5f * 60));
    EXPECT_EQ(Search::_topObject.Get(), nullptr) << "and keeps its first removal time";

    Search::CreateTopObject(stone, "clip_a");
    // A handle is kept instead of a raw pointer because it turns false once its object is
    // destroyed, which the last check relies on.
    const engine::Handle<MapObject> first = Search::_topObject;
    Search::CreateTopObject(other, "clip_a");
    // Gives the replaced object a frame to go; the new one must be there after the same frame.
    Frame();
    ASSERT_NE(Search::_topObject.Get(), nullptr);
    EXPECT_EQ(Search::_topObject->Position(), other.Position());
    EXPECT_FALSE(first) << "a clip on another cell replaces the old one";
}

TEST_F(ItemsStoryFastSearchShowTest, AnObjectStillUnderTheCloudsLightsTheRoadWhenThereIsOne)
{
    MapObject& stone = Place({{30, 80}, false});
    const test::TapCounter& taps = Counter(stone);
    // The road component has to be on the map before the click, as the search looks for one when
    // the object is not open yet.
    auto& roads = Game::Map()->AddMapComponent<LitRoads>();
    Click(DROP);
    EXPECT_EQ(roads.Lit, std::vector<MapObject*>{&stone});
    EXPECT_EQ(Search::tutorHand.Get(), nullptr);
    EXPECT_EQ(taps.Taps, 0);
    // Taken off again so that the map is left without the recording roads.
    Game::Map()->DestroyComponent<LitRoads>();
}

TEST_F(ItemsStoryFastSearchShowTest, WithNothingOnTheIslandTheFarmSearchRunsUnlessTheItemIsAStoryItem)
{
    struct Case {
        const char* Name;
        int Item;
        const char* Type;
        bool Island;
        bool FarmSearch;
    };
    // Island says how the map is labelled, and FarmSearch whether the search should move on to the
    // farm. A story item stays where it is, and so does a search begun away from an island.
    const std::vector<Case> cases = {
        {"a common item the island lacks", NOWHERE, "Common", true, true},
        {"an unsearchable drop", DROP, "Common", true, true},
        {"a story item", NOWHERE, "storyitem", true, false},
        {"not on an island", NOWHERE, "Common", false, false},
    };
    Clear();
    // The search may really switch maps here, so a loader that can supply the farm must be in
    // place first.
    Game::MapLoader = std::make_shared<test::OfflineMapLoader>();
    ASSERT_TRUE(Load(Farm()));
    ShowIslandAgain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The loaded map itself stays; just its user map and kind change, which is what tells the
        // search whether it is on an island.
        Game::Map()->SetUserMap(c.Island ? Island() : Farm(), c.Island ? MapKind::MapIsland : MapKind::MapHome);
        auto item = ItemOf(c.Item, c.Type);
        // The stone dropping this item does stand on the map, so going to the farm shows that the
        // flag makes the search pass it over.
        item->Unsearchable = c.Item == DROP;
        for (const bool spread : {false, true}) {
            LogRecord log;
            // Named and not a temporary, so the controller lives on through the frames in which
            // its spread search runs.
            ItemsStoryFastSearchController search(item);
            if (spread) {
                search.OnClickItemAsync();
            } else {
                search.OnClickItem(true);
            }
            Frames(5);
            const std::vector<std::string> lines = log.Texts(engine::LogLevel::Info);
            // The switch is recognised by this log line with the item's model id. A fresh record
            // is opened for each run, so an earlier run's line cannot count.
            const std::string farmLine = "[FastSearch] To the farm to search for " + item->ModelId;
            const bool farmSearch = std::find(lines.begin(), lines.end(), farmLine) != lines.end();
            EXPECT_EQ(farmSearch, c.FarmSearch) << (spread ? "spread" : "at once");
            EXPECT_EQ(Search::tutorHand.Get(), nullptr);
            // Needed just after a real switch, which replaced the map; the next run expects an
            // island with a stone again.
            if (farmSearch) {
                ShowIslandAgain();
            }
        }
    }
    // The last row leaves the map labelled as home, so the island is put back before the test
    // ends.
    Game::Map()->SetUserMap(Island(), MapKind::MapIsland);
}

TEST_F(ItemsStoryFastSearchShowTest, CalculatingTheEntityShowsNothing)
{
    MapObject& stone = Place({{30, 80}});
    const test::TapCounter& taps = Counter(stone);
    ItemsStoryFastSearchController found(ItemOf(DROP));
    found.CalculateEntity();
    EXPECT_EQ(found.GetEntity(), stone.UserMapObject->Entity);
    ItemsStoryFastSearchController missing(ItemOf(NOWHERE));
    missing.CalculateEntity();
    EXPECT_EQ(missing.GetEntity(), nullptr);
    // As many frames as a click is given, so a delayed tap or hand would have had time to appear.
    Frames(CAMERA_FRAMES);
    EXPECT_EQ(taps.Taps, 0);
    EXPECT_EQ(Search::tutorHand.Get(), nullptr);
}

TEST_F(ItemsStoryFastSearchShowTest, WithTheHomeHandTheChatButtonHidesForTwoSecondsWhileTheHandPointsHome)
{
    auto& hudObject = engine::GameObject::Create("HUD");
    engine::RectTransform::Ensure(hudObject);
    HUD& hud = hudObject.AddComponent<HUD>();
    // Stands in for the real HUD content with just the two buttons used here. It must be set
    // before HudInit, and the object names match the Content fields read later.
    hud.contentTemplate = engine::Template(std::string(HUD::CONTENT_PATH), [](engine::GameObject& root) {
        for (const char* name : {"homeButton", "chatButton"}) {
            engine::RectTransform::Ensure(engine::GameObject::Create(name, &root));
        }
    });
    Game::HUD = &hud;
    hud.HudInit();
    Frame();
    ASSERT_TRUE(hud.Content);
    engine::GameObject& chat = *hud.Content->chatButton;
    // The button has to be visible at first, or finding it hidden later would prove nothing about
    // the search.
    ASSERT_TRUE(chat.ActiveSelf()) << "the rules show the chat button on an island";

    ItemsStoryFastSearchController(ItemOf(NOWHERE)).SetNeedHomeHand(true).OnClickItem(false);
    Frame();
    ASSERT_NE(Search::tutorHand.Get(), nullptr);
    EXPECT_EQ(Search::tutorHand->GetGameObject().Parent(), hud.Content->homeButton.Get());
    // Together with the frame above this makes 91 frames, about 1.5 seconds, so the button must
    // still be hidden. The 40 that follow bring it to 131, about 2.2 seconds and past the 2 second
    // limit.
    Frames(90);
    EXPECT_FALSE(chat.ActiveSelf()) << "hidden through the HUD's own rule checks";
    Frames(40);
    EXPECT_TRUE(chat.ActiveSelf()) << "given back to the rules after 2 s";
    EXPECT_TRUE(!Search::tutorHand || Search::tutorHand->IsClosing());
    // The HUD handle is global, so it is emptied instead of being left on this test's object.
    Game::HUD = {};
}
