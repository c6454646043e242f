// The planting panel over three empty wheat fields of the farm scene, opened
// through the floating-panels manager from its real template: the crop list
// and its pages, planting by tap and by a drag across the fields, the harvest
// by the tool (with the silo full), the "new" badge and the hold that keeps a
// release from planting. Drags are given to the cells' drag items and the
// fields passed over to the map's touch controller, as the pointer gives them.

#include "game/Map/MapSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Static/Contracts/Contract.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/TabPagesSelectorDynamic.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Floating/PlantingItemView.h"
#include "UI/Floating/PlantingPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "User/Academy/UserAcademy.h"
#include "User/Map/Production/UserMapObjectField.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the planting panel from opening to closing over three fields and a silo, with the time,
// the items and the pointer all in the tests' hands. Later moves the clock, Give changes the
// items, and Open makes a panel and remembers it for PanelOpen. A drag is BeginDrag, SlideOver and
// EndDrag in that order, with one pointer event shared by its two ends. Results are read from the
// fields' contracts, the items held, the queued commands and the storage windows recorded. The
// constructor replaces global services, which the destructor puts back.
constexpr std::int64_t PLANTING_NOW = 1'716'400'000;
constexpr int WHEAT_FIELD = 300;
constexpr int WHEAT = 20;
constexpr int CORN = 21;
constexpr int WHEAT_CONTRACT = 30;
constexpr int CORN_CONTRACT = 31;
constexpr int CARROT_CONTRACT = 32; // unlocks at level 2
// Object ids from the farm's map, not entity ids; all three are fields of entity 300.
const std::vector<int> PLANTING_FIELDS{5, 6, 7};
// The amount the full-silo test fills up to, less the few places each case leaves.
constexpr int SILO_ROOM = 100;

// Records the storage windows a harvest opens.
class StoragePanels : public MapObjectPanels {
public:
    void OpenNotEnoughSpaceInSilo(const ItemCount*) override { Opened->push_back("silo"); }
    void OpenNotEnoughSpaceInShed(const ItemCount*) override { Opened->push_back("shed"); }
    // Shared because the panels object is moved into MapObjectPanels: the fixture keeps a second
    // pointer to the list and reads it from there.
    std::shared_ptr<std::vector<std::string>> Opened = std::make_shared<std::vector<std::string>>();
};

class PlantingPanelTest : public test::MapSceneFixture {
protected:
    PlantingPanelTest()
    {
        // Old state goes first, then the clock is installed, and SetDirty makes the next reading
        // use it. The clock reads _now through this fixture, so it must not outlive it.
        GameTime::Reset();
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::SetDirty();
        // One planting follows a chain: field 300 offers contract 30, which takes one wheat and
        // pays out drop 40, two wheat. So a field costs 1 and returns 2, the figures behind the
        // counts in the tests. The field lists its crops as 33, 32, 30, 31, out of level order, so
        // the panel's own sorting shows.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "20": {"id": 20, "#id": "Wheat", "type": "silos"}, "21": {"id": 21, "#id": "Corn", "type": "silos"},
                "22": {"id": 22, "#id": "Carrot", "type": "silos"}, "23": {"id": 23, "#id": "Pumpkin", "type": "silos"}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}, "41": {"it": {"1": "items:21"}, "cnt": {"1": 2}},
                "42": {"it": {"1": "items:22"}, "cnt": {"1": 2}}, "43": {"it": {"1": "items:23"}, "cnt": {"1": 2}}})"},
            {"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40},
                "31": {"id": 31, "time": 300, "in_it": [{"id": 21, "cnt": 1}], "dropmain": 41},
                "32": {"id": 32, "slevel": 2, "time": 300, "in_it": [{"id": 22, "cnt": 1}], "dropmain": 42},
                "33": {"id": 33, "slevel": 3, "time": 300, "in_it": [{"id": 23, "cnt": 1}], "dropmain": 43}})"},
            {"entity.json", R"({"field": {"300": {"id": 300, "#id": "Field", "type": "field", "wx": 2, "wy": 2,
                "contrs": [33, 32, 30, 31], "lvls": {"1": {"slots": 1}}}},
                "silo": {"310": {"id": 310, "#id": "silo", "wx": 2, "wy": 2, "lvls": {"1": {}, "2": {}}}}})"},
            // At level 1 the academy's wheat node makes a wheat crop four.
            {"tree_items.json", R"({"1": {"id": 1, "#id": "wheat", "l": 2, "type": 1, "item": 20,
                "levels": {"1": {"cnt": 4}, "2": {}}}})"}});
        // A loader that is already there is kept; the panel's template needs one to load through.
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        auto panels = std::make_unique<StoragePanels>();
        StorageWindows = panels->Opened;
        MapObjectPanels::SetInstance(std::move(panels));
        Game::IsLoaded.SetValue(true);
        SetFarm(R"({"map":[[5,300,20,66,0],[6,300,24,66,0],[7,300,28,66,0],[8,310,32,60,0]],
            "objects":{"5":{"c":1},"6":{"c":2},"7":{"c":3},"8":{"c":100,"l":2}}})");
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
        Manager = &engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
    }
    // Undoes the global changes, so a later test finds neither this fixture's clock nor its
    // storage panels. GameTime matters most, as its clock refers to a member of this object.
    ~PlantingPanelTest() override
    {
        Game::IsLoaded.SetValue(false);
        MapObjectPanels::SetInstance(nullptr);
        AssetsManager::Create().Loader.reset();
        GameTime::Reset();
    }

    // Casts to a reference, so an id that is not a field, such as the silo's 8, throws and does
    // not give null.
    static MapObjectField& Field(int id) { return dynamic_cast<MapObjectField&>(Shown(id)); }
    // True for a growing crop and for a ripe one alike, since the contract stays until the
    // harvest; the full-silo test uses this to see that a crop was kept.
    static bool Planted(int id) { return Field(id).HaveContract(); }
    // A negative count takes items away, which the tests use to bring the player to an exact
    // amount.
    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    static int Held(int item) { return Game::User->Items->GetCount(item, false, 1); }
    static std::shared_ptr<Contract> ContractOf(int id) { return Game::Static->Contracts->Get(id); }

    // Gives null when the manager opens no panel or one of another type, so callers check the
    // result before use. The handle is set on each call, so PanelOpen speaks of the latest panel
    // only.
    PlantingPanel* Open(int fieldId)
    {
        auto* panel = dynamic_cast<PlantingPanel*>(Manager->OpenVariablePanel(PanelType::Planting, Field(fieldId), true));
        Frames(2);
        _panel = panel;
        return panel;
    }
    // A panel that is closing counts as closed, even while its object still exists.
    bool PanelOpen() const { return _panel.Get() != nullptr && !_panel->IsClosing(); }

    // The cell showing the contract on the current page.
    PlantingItemView* CellOf(PlantingPanel& panel, int contractId) const
    {
        // Looks at the current page only: a crop on another page gives null, as does one that is
        // not offered. Cells without a contract are passed over.
        for (int index = 0; index < panel.GetDraItemsCount(); ++index) {
            PlantingItemView* cell = panel.GetDragItem(index);
            if (cell != nullptr && cell->HasContract() && cell->contract->Id == contractId) {
                return cell;
            }
        }
        return nullptr;
    }
    static std::vector<int> ShownContracts(PlantingPanel& panel)
    {
        std::vector<int> shown;
        for (int index = 0; index < panel.GetDraItemsCount(); ++index) {
            PlantingItemView* cell = panel.GetDragItem(index);
            if (cell->GetGameObject().ActiveSelf()) {
                // A cell that is shown without a contract is listed as -1, so it spoils the
                // comparison and does not go unnoticed.
                shown.push_back(cell->HasContract() ? cell->contract->Id : -1);
            }
        }
        return shown;
    }

    // A press on the drag item, moved `screenWidths` of the screen away.
    void BeginDrag(DragItem& item, float screenWidths)
    {
        _drag = std::make_shared<engine::PointerEventData>();
        _drag->PressPosition = {100, 100};
        // Reckons with a screen 800 wide: 0.1 moves the pointer 80 pixels, from x 100 to 180. The
        // press position stays, as the distance between the two decides whether the item has left
        // its vicinity.
        _drag->Position = {100 + screenWidths * 800.0f, 100};
        item.ManualBeginDrag(_drag);
        item.ManualDrag(_drag);
        Frame();
    }
    void EndDrag(DragItem& item)
    {
        // Releases with the event BeginDrag made, so it has to follow a BeginDrag of the same
        // item.
        item.ManualOnEndDrag(_drag);
        Frames(2);
    }
    // The finger slides onto the fields, one after another.
    static void SlideOver(const std::vector<int>& ids)
    {
        // Raises the move event once for each id given, repeats included, and runs no frames in
        // between. Sorting out fields passed twice is thus left to the panel.
        IsoBaseTouchController* touch = Game::Map()->TouchController.Get();
        for (int id : ids) {
            touch->OnObjectMoveEvent.Invoke(&Field(id));
        }
    }

    // The game commands queued, without the behaviour logs.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands = Actions();
        // Works on a copy, so the queue itself keeps its logs.
        std::erase(commands, "fllogs");
        return commands;
    }
    // Moves the game's clock, not the length of a frame. Without SetDirty an earlier reading could
    // still be used; the frames let fields and panel take up the new time.
    void Later(std::int64_t seconds)
    {
        _now += seconds;
        GameTime::SetDirty();
        Frames(5);
    }
    // Gives one seed for each of the three fields, so none is left over and the harvests can be
    // counted from zero. The 300 seconds are exactly the contract's time, which makes the crops
    // ripe. The queue is emptied at the end so that the planting commands do not mix with those of
    // the harvest.
    void PlantAll()
    {
        Give(WHEAT, 3);
        for (int id : PLANTING_FIELDS) {
            ASSERT_TRUE(Field(id).RunContract(ContractOf(WHEAT_CONTRACT), nullptr));
        }
        Later(300);
        Queued.clear();
    }

    FloatingPanelsManager* Manager = nullptr;
    std::shared_ptr<std::vector<std::string>> StorageWindows;

private:
    std::int64_t _now = PLANTING_NOW;
    engine::Handle<PlantingPanel> _panel;
    std::shared_ptr<engine::PointerEventData> _drag;
};

TEST_F(PlantingPanelTest, TheCropListHoldsTheUnlockedCropsAndThoseOfTheNextLevelInLevelOrder)
{
    // The id is ten times the level, so the ids in the result show which levels were kept and in
    // what order.
    const auto at = [](int level) {
        auto contract = std::make_shared<Contract>();
        contract->MinPlayerLevel = level;
        contract->Id = level * 10;
        return contract;
    };
    struct Case {
        const char* Name;
        std::vector<int> Levels;
        std::vector<int> Expected; // ids
    };
    // The player is at level 1. From 3, 1, 2, 2, 4 the crop of level 1 stays, both of level 2 stay
    // as the next level, and 3 and 4 drop out: 10, 20, 20. With 3, 2, 2 nothing is unlocked, yet
    // level 2 still shows.
    for (const Case& c : std::vector<Case>{
             {"all unlocked, stable by level", {1, 0, 1}, {0, 10, 10}},
             {"next level kept, later ones dropped", {3, 1, 2, 2, 4}, {10, 20, 20}},
             {"nothing unlocked: the first level only", {3, 2, 2}, {20, 20}},
             {"empty", {}, {}},
         }) {
        std::vector<std::shared_ptr<Contract>> list;
        for (int level : c.Levels) {
            list.push_back(at(level));
        }
        std::vector<int> ids;
        for (const auto& contract : PlantingPanel::PreprocessContracts(list)) {
            ids.push_back(contract->Id);
        }
        EXPECT_EQ(ids, c.Expected) << c.Name;
    }

    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownContracts(*panel), (std::vector<int>{WHEAT_CONTRACT, CORN_CONTRACT, CARROT_CONTRACT}))
        << "level 1 crops in catalogue order, then the level 2 crop; the level 3 one never shows";
    EXPECT_EQ(panel->MapObject(), &Field(5));
    EXPECT_FALSE(panel->DragItem()->GetGameObject().ActiveSelf()) << "no harvest tool on an empty field";
    EXPECT_TRUE(panel->botPanel->ActiveSelf());
}

TEST_F(PlantingPanelTest, PagesWrapAroundAndHideTheCellsBeyondTheList)
{
    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetDraItemsCount(), 4);
    // Replaces the real list with nine crops to get several pages: four cells to a page make three
    // pages, and the last holds 9 - 2 * 4 = 1. That one has index 8, an even number, hence wheat.
    panel->contracts.clear();
    for (int index = 0; index < 9; ++index) {
        panel->contracts.push_back(ContractOf(index % 2 == 0 ? WHEAT_CONTRACT : CORN_CONTRACT));
    }
    EXPECT_EQ(panel->PagesCount(), 3);

    panel->Page(-1);
    EXPECT_EQ(panel->Page(), 2) << "-1 is the last page";
    EXPECT_EQ(ShownContracts(*panel), std::vector<int>{WHEAT_CONTRACT}) << "one crop, three hidden cells";
    panel->Page(3);
    EXPECT_EQ(panel->Page(), 0) << "3 wraps to the first";
    EXPECT_EQ(ShownContracts(*panel).size(), 4U);

    panel->contracts.clear();
    EXPECT_EQ(panel->PagesCount(), 1) << "an empty list still has a page";
    // Clearing the vector redraws nothing by itself, so the page is set again before the cells are
    // read.
    panel->SetPage(0);
    EXPECT_TRUE(ShownContracts(*panel).empty());
}

TEST_F(PlantingPanelTest, ATapPlantsTheTappedFieldAndALockedCropPlantsNothing)
{
    // One wheat seed and no carrots; the carrot also needs level 2, so its tap has to be refused
    // without using the wheat.
    Give(WHEAT, 1);
    PlantingPanel* panel = Open(6);
    ASSERT_NE(panel, nullptr);
    PlantingItemView* carrot = CellOf(*panel, CARROT_CONTRACT);
    ASSERT_NE(carrot, nullptr);
    EXPECT_FALSE(carrot->dragItem->Enabled()) << "a locked crop cannot be dragged";
    EXPECT_FALSE(carrot->amountPanel->ActiveSelf()) << "nor counted";
    carrot->button->OnClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_FALSE(PanelOpen()) << "a tap closes the panel whatever the outcome";
    EXPECT_FALSE(Planted(6));
    EXPECT_TRUE(Commands().empty());

    // The tap closed the first panel, so a new one is opened and its cells are looked up again;
    // the carrot's pointer belongs to the old panel.
    panel = Open(6);
    ASSERT_NE(panel, nullptr);
    PlantingItemView* wheat = CellOf(*panel, WHEAT_CONTRACT);
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->amountText->GetText(), "1") << "the player's seeds";
    wheat->button->OnClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Planted(6));
    EXPECT_FALSE(Planted(5));
    // The one seed went to field 6, over which the panel was opened, and its neighbour 5 stays
    // empty.
    EXPECT_EQ(Held(WHEAT), 0);
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrstrt"});
}

TEST_F(PlantingPanelTest, ADragBackAndForthPlantsEachFreeFieldOnceAndClosesOnRelease)
{
    // Two seeds more than there are fields, so a field planted twice would show in the count: 5 -
    // 3 = 2 must be left.
    Give(WHEAT, 5);
    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    PlantingItemView* wheat = CellOf(*panel, WHEAT_CONTRACT);
    ASSERT_NE(wheat, nullptr);

    BeginDrag(*wheat->dragItem, 0.1f);
    // Fields passed over count only once the item has left its vicinity; 0.1 of the screen is
    // enough for a crop, while 0.07 in a later test is not.
    ASSERT_TRUE(wheat->LeftVicinity.Value());
    EXPECT_FALSE(CellOf(*panel, CORN_CONTRACT)->GetGameObject().ActiveSelf()) << "the other cells hide while dragging";
    EXPECT_FALSE(panel->_tabPagesSelector->GetGameObject().ActiveSelf());
    SlideOver({6, 7, 6, 5, 7, 5});
    EndDrag(*wheat->dragItem);

    for (int id : PLANTING_FIELDS) {
        EXPECT_TRUE(Planted(id)) << id;
    }
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrstrt", "contrstrt"}));
    EXPECT_EQ(Held(WHEAT), 2);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(PlantingPanelTest, SeedsForTwoPlantTheFirstTwoFieldsPassedAndSkipTheRestSilently)
{
    Give(WHEAT, 2);
    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    PlantingItemView* wheat = CellOf(*panel, WHEAT_CONTRACT);
    BeginDrag(*wheat->dragItem, 0.1f);
    // The order of passing decides who gets the seeds: 7 and 6 take the two, and 5 goes without
    // although the panel was opened over it.
    SlideOver({7, 6, 5});
    EndDrag(*wheat->dragItem);

    EXPECT_TRUE(Planted(7));
    EXPECT_TRUE(Planted(6));
    EXPECT_FALSE(Planted(5));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrstrt"}));
    EXPECT_FALSE(PanelOpen());
}

TEST_F(PlantingPanelTest, ADragThatPlantsNothingLeavesThePanelOpenAndWholeAgain)
{
    struct Case {
        const char* Name;
        int Seeds;
        float Distance;
    };
    // Each case fails for one reason only. The first has seeds for all the fields but moves too
    // little, the second moves far enough but has no seeds.
    for (const Case& c : {Case{"released within the cell's vicinity", 3, 0.07f}, Case{"no seeds for any field", 0, 0.1f}}) {
        // Sets an exact amount: the first pass adds 3, and the second takes away the 3 that were
        // not planted.
        Give(WHEAT, c.Seeds - Held(WHEAT));
        PlantingPanel* panel = Open(5);
        ASSERT_NE(panel, nullptr) << c.Name;
        PlantingItemView* wheat = CellOf(*panel, WHEAT_CONTRACT);
        // Remembered before the drag, because three crops fit on one page and the selector need
        // not be showing at all; the drag must restore whatever it found.
        const bool selectorShown = panel->_tabPagesSelector->GetGameObject().ActiveSelf();
        BeginDrag(*wheat->dragItem, c.Distance);
        SlideOver({5, 6, 7});
        EndDrag(*wheat->dragItem);

        EXPECT_TRUE(PanelOpen()) << c.Name;
        for (int id : PLANTING_FIELDS) {
            EXPECT_FALSE(Planted(id)) << c.Name << ": " << id;
        }
        EXPECT_TRUE(Commands().empty()) << c.Name;
        EXPECT_EQ(ShownContracts(*panel), (std::vector<int>{WHEAT_CONTRACT, CORN_CONTRACT, CARROT_CONTRACT})) << c.Name;
        EXPECT_EQ(panel->_tabPagesSelector->GetGameObject().ActiveSelf(), selectorShown) << c.Name;
        // A drag without effect leaves the panel open, so it is closed here to let the next case
        // open its own.
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
}

TEST_F(PlantingPanelTest, AReadyFieldShowsTheToolWhoseTapOrSweepHarvestsIntoTheSilo)
{
    PlantAll();
    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->DragItem()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->botPanel->ActiveSelf());
    EXPECT_FALSE(panel->topPanel->ActiveSelf());

    // A tap harvests only the field the panel stands over: 0 + 2 = 2 wheat, and fields 6 and 7
    // stay ripe for the sweep below.
    panel->DragItem()->btn->OnClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Planted(5));
    EXPECT_EQ(Held(WHEAT), 2);

    panel = Open(6);
    ASSERT_NE(panel, nullptr);
    // The tool is free at 0.06 of the screen, a distance at which a crop would still be held in
    // its vicinity.
    BeginDrag(*panel->DragItem()->drag, 0.06f);
    EXPECT_TRUE(panel->CollectLeftVicinity().Value()) << "the tool leaves its place sooner than a crop";
    EXPECT_FALSE(panel->collectBack->GetGameObject().ActiveSelf());
    // Field 5 is already empty and 6 is passed twice, so only two harvests may follow: 2 + 2 + 2 =
    // 6 wheat and, with the tap, three commands.
    SlideOver({5, 6, 7, 6});
    EndDrag(*panel->DragItem()->drag);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Planted(6));
    EXPECT_FALSE(Planted(7));
    EXPECT_EQ(Held(WHEAT), 6);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrend", "contrend", "contrend"}));
}

TEST_F(PlantingPanelTest, AHarvestWithTheSiloFullOpensItsWindowClosesThePanelAndKeepsTheCrop)
{
    struct Case {
        const char* name;
        int roomLeft;
        bool academy;
    };
    // The ripe field's two wheat, or four with the academy's node; a refused harvest leaves the field ripe.
    PlantAll();
    // First case: 99 held and a crop of 2 make 101, over the 100. Second case: 98 and 2 would just
    // fit, but the academy's crop of 4 makes 102. So the room has to be checked against the amount
    // with the bonus.
    for (const Case& c : {Case{"one place short of the crop", 1, false}, Case{"room for the crop, not for the academy's bonus", 2, true}}) {
        // A new academy for each case keeps one case's node level out of the other; level 0 leaves
        // the wheat crop at two.
        Game::User->Academy = std::make_shared<UserAcademy>(Game::Static->AcademyTreeData);
        const UserAcademy::Levels levels{{1, c.academy ? 1 : 0}};
        Game::User->Academy->Update(&levels);
        // Counts from what is held, so the silo ends up with exactly the room wanted on both
        // passes.
        Give(WHEAT, SILO_ROOM - c.roomLeft - Held(WHEAT));
        StorageWindows->clear();

        PlantingPanel* panel = Open(5);
        ASSERT_NE(panel, nullptr) << c.name;
        panel->DragItem()->btn->OnClick().OnNext(engine::Unit{});
        Frames(2);
        EXPECT_EQ(*StorageWindows, std::vector<std::string>{"silo"}) << c.name;
        EXPECT_FALSE(PanelOpen()) << c.name;
        // The second pass also depends on this, as it harvests the same crop without planting
        // again.
        EXPECT_TRUE(Planted(5)) << c.name;
        EXPECT_TRUE(Commands().empty()) << c.name;
    }
}

TEST_F(PlantingPanelTest, ANewCropShowsItsBadgeOnceAndTheRemainingListIsStored)
{
    // Creates settings only where the user has none, so those already there are kept.
    if (Game::User->Settings == nullptr) {
        Game::User->Settings = std::make_shared<UserSettings>();
    }
    UserSettings& settings = *Game::User->Settings;
    // 99 is no contract of this field, so it cannot be seen in the panel and has to stay on the
    // list. Opening the panel takes off 31 alone, and what remains is stored as the text "99".
    settings.NewCultivations = {CORN_CONTRACT, 99};
    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(CellOf(*panel, CORN_CONTRACT)->newCultivation->ActiveSelf());
    EXPECT_FALSE(CellOf(*panel, WHEAT_CONTRACT)->newCultivation->ActiveSelf());
    EXPECT_EQ(settings.NewCultivations, std::vector<int>{99});
    EXPECT_EQ(settings.Get<std::string>("newCultivation"), "99");

    // The badge is decided when a panel opens, so a second opening is needed to see that it is
    // gone.
    Manager->VariablePanelInstance()->CloseAll();
    Frames(2);
    panel = Open(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(CellOf(*panel, CORN_CONTRACT)->newCultivation->ActiveSelf()) << "seen once";
}

TEST_F(PlantingPanelTest, AFieldWithALimitedLifeShowsItsTimeLeftAndClosesThePanelWhenItEnds)
{
    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->fieldLifeTimerText->GetGameObject().ActiveSelf()) << "a field without an end of use";
    panel->Close();
    Frames(2);

    // Field 6 gets an end 3 * 3600 + 5 = 10805 seconds ahead, set before the panel opens over it.
    // The other fields keep no end, which is the case checked above.
    dynamic_cast<UserMapObjectField&>(*Farm()[6]).EndUseTime = GameTime::Now() + 3 * 3600 + 5;
    panel = Open(6);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->fieldLifeTimerText->GetGameObject().ActiveSelf());
    // The expected text comes from the same formatter with the full 10805 seconds, which is exact
    // because the clock moves only through Later.
    EXPECT_EQ(panel->fieldLifeTimerText->GetText(),
        Utils::Localize("premium_object_timeleft") + TextFormatting::GetCharNumericTime(3 * 3600 + 5, true, 2, true, false));
    // Stops at the very second the field ends, not beyond it, so the end itself must already count
    // as over. The further frames leave time for the panel's next refresh.
    Later(3 * 3600 + 5);
    Frames(30);
    EXPECT_FALSE(PanelOpen()) << "closed at the refresh after the field's life ended";
}

TEST_F(PlantingPanelTest, ACellHeldPastTheHintDelayStopsTakingTapsUntilTheHintHides)
{
    PlantingPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    PlantingItemView* wheat = CellOf(*panel, WHEAT_CONTRACT);
    auto* hint = wheat->dragItem->GetGameObject().GetComponent<HintDisplayMouseDown>();
    ASSERT_NE(hint, nullptr);

    // Sets the hint's signal directly, with no pointer held down, so that only the delay after it
    // is measured.
    hint->ShowHint.SetValue(true);
    // The frame counts lie on both sides of the two delays: 10 stay under 0.3 s and 25 pass it,
    // then 3 stay under 0.1 s and 8 pass it. This holds for frames between 0.0125 and 0.03 s long;
    // another step length would need other counts.
    Frames(10);
    EXPECT_TRUE(wheat->button->Interactable()) << "a short press still plants";
    Frames(15);
    EXPECT_FALSE(wheat->button->Interactable()) << "held past 0.3 s";
    hint->ShowHint.SetValue(false);
    Frames(3);
    EXPECT_FALSE(wheat->button->Interactable());
    Frames(5);
    EXPECT_TRUE(wheat->button->Interactable()) << "taps come back 0.1 s after the hint hides";
}

} // namespace
