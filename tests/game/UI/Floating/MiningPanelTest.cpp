// The mining panel from its template over a bought mine of the farm scene: one
// button per run the level allows, green marks for affordable runs, and a run
// started or its missing inputs offered.

#include "game/UI/Floating/SceneObjectPanelsFixture.h"

#include "Map/MapObjects/MapObjectMine.h"
#include "Static/Contracts/Contract.h"
#include "Static/GameLevels/GameLevels.h"
#include "UI/Floating/MiningPanel.h"
#include "UI/General/DragItemButtonWithAlarm.h"
#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MiningPanelTest : public test::SceneObjectPanelsFixture {
protected:
    static constexpr int MINE_ID = 11;
    static constexpr int EGG = 4;

    // Level 2 allows the egg run (sorted first) and the wheat run; the gold run needs level 5.
    MiningPanelTest()
    {
        CatalogueFixture::Load({{"contr.json", R"({
                "32": {"id": 32, "time": 60, "sort": 2, "in_it": [{"id": 20, "cnt": 1}]},
                "33": {"id": 33, "time": 60, "sort": 1, "in_it": [{"id": 4, "cnt": 2}, {"id": 20, "cnt": 1}]},
                "34": {"id": 34, "time": 60, "slevel": 5, "in_it": [{"id": 20, "cnt": 1}]}})"},
            {"sett.json", R"({"level_need_mine": 2})"},
            {"entity.json", R"({"production": {"230": {"id": 230, "#id": "Mine", "contrs": [32, 33, 34],
                "lvls": {"1": {"slots": 1}, "2": {"slots": 1}}}}})"}});
        Game::User->Level = Game::Static->GameLevels->Get(2);
        SetFarm(R"({"map":[[11,230,34,60,0]],"objects":{"11":{"c":1,"l":2}}})");
        Frames(3);
    }

    MiningPanel& Open() { return OpenFromTemplate<MiningPanel>(PanelType::MineProduction, Shown(MINE_ID)); }
    static bool Green(const DragItemButtonWithAlarm& drag)
    {
        return drag.GetComponent<engine::Image>()->GetColor() != engine::Color::White();
    }
};

TEST_F(MiningPanelTest, EachAllowedRunGetsAButtonInOrderAndTheRestAreHidden)
{
    GiveWheat(1);
    MiningPanel& panel = Open();
    ASSERT_EQ(panel.drags.size(), 5u);
    ASSERT_EQ(panel.Contracts().size(), 2u);
    EXPECT_EQ(panel.Contracts()[0]->Id, 33);
    EXPECT_EQ(panel.Contracts()[1]->Id, 32);
    std::vector<bool> shown;
    for (const auto& drag : panel.drags) {
        shown.push_back(drag->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
    ASSERT_NE(panel.drags[0]->itemCountView->GetItem(), nullptr);
    EXPECT_EQ(panel.drags[0]->itemCountView->GetItem()->Id, EGG) << "the run's first input";
    EXPECT_FALSE(Green(*panel.drags[0])) << "the eggs are missing";
    EXPECT_TRUE(Green(*panel.drags[1]));
}

TEST_F(MiningPanelTest, ARunWithItsInputsStartsAndClosesThePanel)
{
    GiveWheat(1);
    MiningPanel& panel = Open();
    DragItemButtonWithAlarm& wheat = *panel.drags[1];
    wheat.SuccessEvent.Invoke(wheat);
    EXPECT_TRUE(panel.IsClosing());
    EXPECT_EQ(Alerts->Opened, 0);
    Frames(3);
    EXPECT_EQ(Commands, std::vector<std::string>{"contrstrt"});
}

TEST_F(MiningPanelTest, MissingInputsAreShownWithoutAPurchaseAndThePanelStaysForTheAlertToClose)
{
    Give(EGG, 1);
    MiningPanel& panel = Open();
    DragItemButtonWithAlarm& eggs = *panel.drags[0];
    eggs.SuccessEvent.Invoke(eggs);
    EXPECT_FALSE(panel.IsClosing());
    EXPECT_EQ(Alerts->Missing, (std::vector<std::pair<int, int>>{{EGG, 1}, {WHEAT, 1}}));
    EXPECT_FALSE(Alerts->OnBuy);
    EXPECT_FALSE(Alerts->ClosesItself);
    Frames(3);
    EXPECT_TRUE(Commands.empty());

    panel.Close();
    EXPECT_EQ(eggs.SuccessEvent.Count(), 0u) << "the close drops the buttons' handlers";
}

} // namespace
