// The obstacle's removal panel from its template over obstacles of the farm
// scene: the tool, story energy and the advert, each with its command.

#include "game/UI/Floating/SceneObjectPanelsFixture.h"

#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/Floating/MapRemoveObjectPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "User/Story/UserStoryEnergy.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the removal panel over two obstacles with different prices and judges each way of paying
// by the queued commands, the alerts raised and whether the panel is closing. The fixture loads
// the catalogue, hands its fake story energy to the user and then builds the farm, so every test
// starts from the same two objects. Open turns a map object's id into a panel, and the tests then
// drive the panel through its events or its methods. Items, commands and alerts outlive a single
// panel, so a test that opens several has to account for what the earlier ones left. Where a
// command is expected, or its absence proved, Run(4.0f) comes first.
class HeldStoryEnergy : public UserStoryEnergy {
public:
    int Energy() const override { return Held; }
    // Subtracts without a lower bound, so the check against the held amount has to happen in the
    // panel before this call. With 4 held and a price of 5 a wrong call would leave -1.
    void RemoveEnergy(int count) override { Held -= count; }
    // Only counts the calls, which lets a test tell "the window was asked for" from "nothing
    // happened".
    void OpenEnergyWindow(bool) override { ++WindowsOpened; }

    int Held = 0;
    int WindowsOpened = 0;
};

class MapRemoveObjectPanelTest : public test::SceneObjectPanelsFixture {
protected:
    static constexpr int AXE = 11;
    static constexpr int OAK_ID = 9;  // one axe or 5 energy
    static constexpr int ROCK_ID = 10; // two axes, no energy price

    MapRemoveObjectPanelTest()
    {
        // Loaded before SetFarm because the farm's rows refer to entities 500 and 510 by id. The
        // oak's level has both "it_rm" and "rm_energy", while the rock's has only "it_rm"; that
        // difference is what the energy test relies on. The nonzero advert point in the settings
        // is what lets the advert button show.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "6": {"id": 6, "#id": "Energy"},
                "11": {"id": 11, "#id": "Axe"}}})"},
            {"entity.json", R"({"decor": {
                "500": {"id": 500, "#id": "oak", "lvls": {"1": {"it_rm": [{"id": 11, "cnt": 1}], "rm_energy": 5}}},
                "510": {"id": 510, "#id": "rock", "lvls": {"1": {"it_rm": [{"id": 11, "cnt": 2}]}}}}})"},
            {"sett.json", R"({"remove_preset_object_ad": 9})"}});
        // The user and the fixture share one object, so a test can set Held before opening a panel
        // and read what the removal left in it.
        Game::User->StoryEnergy = Energy;
        // A row starts with the object's own id and then its entity: object 9 is the oak 500,
        // object 10 the rock 510. The "objdel" commands carry the first of the two.
        SetFarm(R"({"map":[[9,500,30,60,0],[10,510,34,60,0]]})");
        Frames(3);
    }

    MapRemoveObjectPanel& Open(int id)
    {
        return OpenFromTemplate<MapRemoveObjectPanel>(PanelType::Remove, Shown(id));
    }
    static MapObjectPresetRemovable& Removable(int id) { return dynamic_cast<MapObjectPresetRemovable&>(Shown(id)); }

    // The initialiser runs before the constructor's body, so the pointer is already set when the
    // body passes it to the user.
    std::shared_ptr<HeldStoryEnergy> Energy = std::make_shared<HeldStoryEnergy>();
};

TEST_F(MapRemoveObjectPanelTest, TheToolDroppedOrTappedRemovesTheObstacleAndClosesThePanel)
{
    // The first pass removes object 9 and leaves a command behind, so each pass rebuilds the farm
    // and empties the list. The axes are not reset: the count must read "1" again on the second
    // pass, which holds only if the first removal spent its axe.
    for (const bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "tap" : "drop");
        SetFarm(R"({"map":[[9,500,30,60,0],[10,510,34,60,0]]})");
        Frames(3);
        Commands.clear();
        Give(AXE, 1);
        MapRemoveObjectPanel& panel = Open(OAK_ID);
        ASSERT_NE(panel.countText.Get(), nullptr);
        EXPECT_EQ(panel.countText->GetText(), "1");
        EXPECT_TRUE(panel.LoadImagePromise().has_value());
        for (const DragItem* drag : {panel.GetDragItem(), panel.dragEnergy->drag.Get(), panel.removeAd->drag.Get()}) {
            ASSERT_NE(drag, nullptr);
            EXPECT_NE(drag->draggingItem.Get(), nullptr) << drag->GetGameObject().Name();
            EXPECT_GT(drag->GetGameObject().GetSiblingIndex(), panel.GetGameObject().Find("back")->GetSiblingIndex())
                << drag->GetGameObject().Name() << " stays over the panel's background, where a tap reaches it";
        }
        if (tap) {
            panel.btn->OnClick().OnNext(engine::Unit{});
        } else {
            DragItem& tool = *panel.GetDragItem();
            // Raises the success event directly, so this pass tests the handler alone; where a
            // drop counts as a success is the subject of the next test.
            tool.dragSuccessEvent.Invoke(tool, tool);
        }
        EXPECT_TRUE(panel.IsClosing());
        Run(4.0f);
        EXPECT_EQ(Commands, std::vector<std::string>{"objdel:9"});
        // One axe covers the oak's price, so no alert about missing goods may appear on the way.
        EXPECT_EQ(Alerts->Opened, 0);
    }
}

// The drag ends where the pointer is: on the zone below the panel, where the
// obstacle lies on the map (the tutorial's run drops on the rock and the fir
// there), it removes the obstacle; back on the panel it does not.
TEST_F(MapRemoveObjectPanelTest, TheToolDraggedOntoTheObstacleBelowThePanelRemovesIt)
{
    // Drops the depth, since pointer positions are flat. Without a main camera the world position
    // is used unchanged.
    const auto screenPointOf = [](engine::Vector3 world) {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
        return engine::Vector2{screen.x, screen.y};
    };
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (0,0) and (4,2)
    // give (2,1).
    const auto middleOf = [](const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    // Press and release share one point and no drag step comes between, so only the place of the
    // release can decide the outcome.
    const auto dragTo = [](DragItem& tool, engine::Vector2 point) {
        auto pointer = std::make_shared<engine::PointerEventData>();
        pointer->Position = point;
        pointer->PressPosition = point;
        tool.ManualBeginDrag(pointer);
        tool.ManualOnEndDrag(pointer);
    };
    Give(AXE, 1);
    MapRemoveObjectPanel& panel = Open(OAK_ID);
    // Both drop points are worked out from world corners, which would still be changing while the
    // panel scales.
    Run(1.0f); // the panel's scale-in
    DragItem& tool = *panel.GetDragItem();
    ASSERT_NE(tool.successFinishZone.Get(), nullptr);
    // The failed drop comes first on purpose: a successful one closes the panel and would leave
    // nothing to drop on.
    dragTo(tool, screenPointOf(middleOf(engine::RectTransform::Ensure(panel.GetGameObject()))));
    EXPECT_FALSE(panel.IsClosing()) << "dropped back on the panel";

    dragTo(tool, screenPointOf(middleOf(*tool.successFinishZone)));
    EXPECT_TRUE(panel.IsClosing());
    Run(4.0f);
    EXPECT_EQ(Commands, std::vector<std::string>{"objdel:9"});
}

TEST_F(MapRemoveObjectPanelTest, MissingToolsAreOfferedAndTheirPurchaseRemovesTheObstacle)
{
    // One axe against the rock's price of two leaves one short, and the alert must name that
    // shortfall, not the whole price.
    Give(AXE, 1);
    MapRemoveObjectPanel& panel = Open(ROCK_ID);
    panel.TryRemove();
    EXPECT_TRUE(panel.IsClosing()) << "closed whatever the outcome";
    EXPECT_EQ(Alerts->Missing, (std::vector<std::pair<int, int>>{{AXE, 1}}));
    EXPECT_TRUE(Alerts->ClosesItself);
    Run(4.0f);
    EXPECT_TRUE(Commands.empty());

    // The test plays the shop: it adds the bought axe, making 1 + 1 = 2, and only then calls the
    // purchase handler. The panel is closed by this time, so the handler has to finish the removal
    // of object 10 without an open panel.
    Give(AXE, 1);
    ASSERT_TRUE(Alerts->OnBuy);
    Alerts->OnBuy();
    Run(4.0f);
    EXPECT_EQ(Commands, std::vector<std::string>{"objdel:10"});
}

TEST_F(MapRemoveObjectPanelTest, EnergyRemovalShowsItsPriceAndSpendsIt)
{
    // 7 held less the oak's price of 5 leaves the 2 checked below.
    Energy->Held = 7;
    MapRemoveObjectPanel& oak = Open(OAK_ID);
    ItemCountView* price = oak.DragEnergy()->itemCountView.Get();
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->GetGameObject().ActiveSelf());
    ASSERT_NE(price->count.Get(), nullptr);
    // Looks for the digit alone, so any text or markup set around the price does not matter.
    EXPECT_NE(price->count->GetText().find('5'), std::string::npos) << price->count->GetText();
    EXPECT_FALSE(oak.realRemoveEnergy->GetGameObject().ActiveSelf()) << "nothing spent yet: one price";

    oak.DragEnergy()->SuccessEvent.Invoke(*oak.DragEnergy());
    EXPECT_TRUE(oak.IsClosing());
    EXPECT_EQ(Energy->Held, 2);
    Run(4.0f);
    EXPECT_EQ(Commands, std::vector<std::string>{"objdel:9"});

    MapRemoveObjectPanel& rock = Open(ROCK_ID);
    EXPECT_FALSE(rock.DragEnergy()->itemCountView->GetGameObject().ActiveSelf()) << "the rock has no energy price";
}

TEST_F(MapRemoveObjectPanelTest, TooLittleEnergyOpensTheEnergyWindowAndRemovesNothing)
{
    // One below the oak's price of 5, the nearest amount that must be refused.
    Energy->Held = 4;
    MapRemoveObjectPanel& panel = Open(OAK_ID);
    panel.TryRemoveForEnergy();
    EXPECT_TRUE(panel.IsClosing());
    EXPECT_EQ(Energy->WindowsOpened, 1);
    Run(4.0f);
    EXPECT_TRUE(Commands.empty());
}

TEST_F(MapRemoveObjectPanelTest, TheAdvertButtonNeedsItsAdvertPointAndWithoutARewardThePanelStays)
{
    MapRemoveObjectPanel& shown = Open(OAK_ID);
    EXPECT_TRUE(shown.removeAd->GetGameObject().ActiveSelf());
    shown.RemoveAd_SuccessEvent();
    EXPECT_FALSE(shown.IsClosing()) << "no advert can be shown here";
    Run(4.0f);
    EXPECT_TRUE(Commands.empty());

    // The setting is changed after the first panel was built, so a second one is opened to read
    // it; zero means that no advert point is set.
    Game::Static->Settings->REMOVE_PRESET_OBJECT_ADVERT_ID = 0;
    MapRemoveObjectPanel& hidden = Open(OAK_ID);
    EXPECT_FALSE(hidden.removeAd->GetGameObject().ActiveSelf()) << "no advert point in the settings";
}

} // namespace
