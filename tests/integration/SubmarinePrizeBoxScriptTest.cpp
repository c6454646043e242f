// The submarine room's first two prizes as reward boxes on the sample farm
// against the development server: the lobby's contest tab shows a box on each
// of the first two titles, and a tap on one lists what the box holds, its items
// in the server's order and its decoration last, in a hint that stays on the
// screen and is no bigger than what it holds.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "GameInputScriptView.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class SubmarinePrizeBoxScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The first two places' prize is the captain's chest (item 1660): for the
    // first it holds 30 crystals, two toolboxes, two blueprints and the bench
    // (entity 400), for the second two blueprints.
    SubmarinePrizeBoxScriptTest() : ScreenScriptFixture("submarine-prize-box", "minigames-submarine-prize-box") {}
};

TEST_P(SubmarinePrizeBoxScriptTest, TheFirstTitlesBoxListsItsItemsAndThenItsDecoration)
{
    const ScreenSize size = GetParam();
    Screen screen = LoadAt(size);
    GameInputScriptView view;
    const std::string shot = size.Shot("submarine_prize_box");
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE)
            + "wait 3\ntap-ui bookmark3\nwait 2\ntap-ui itemsContainer/SubmarineTopTitleClip[1]/itemsContainer/view0\nwait 1\n"
              "screenshot " + shot + "\n"));
    ASSERT_NE(Open<SubmarineMainWindow>(), nullptr);
    const HintBuilder* hints = HintBuilder::Current();
    ASSERT_NE(hints, nullptr);
    const auto* box = dynamic_cast<const HintMiniGameBox*>(hints->CurrentHint());
    ASSERT_NE(box, nullptr) << "a tap on the prize box lists what it holds";

    ASSERT_EQ(box->Entries().size(), 4u);
    const std::vector<std::pair<int, int>> items{{2, 30}, {1606, 2}, {1607, 2}};
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto* entry = box->Entries()[k] ? box->Entries()[k]->GetComponent<ItemCountView>() : nullptr;
        ASSERT_NE(entry, nullptr) << k;
        EXPECT_EQ(entry->GetItemCount().ItemId, items[k].first) << k;
        EXPECT_EQ(entry->GetItemCount().Count, items[k].second) << k;
    }
    const engine::GameObject* decoration = box->Entries()[3].Get();
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->GetComponent<ItemCountView>(), nullptr) << "the decoration comes last, in a picture of its own";
    EXPECT_GT(decoration->ChildCount(), 0u) << "the decoration's picture is placed in its slot";

    const auto around = GameInputScriptView::ScreenRect(box->GetGameObject());
    ASSERT_TRUE(around);
    EXPECT_GE(around->x, 0);
    EXPECT_GE(around->y, 0);
    EXPECT_LE(around->x + around->width, size.Width) << "the hint stays on the screen";
}

// The second place's box holds two blueprints only: its hint is a small bubble
// around them, not a board wide enough for four.
TEST_P(SubmarinePrizeBoxScriptTest, ABoxOfOneItemIsASmallBubbleAroundIt)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::SUBMARINE)
            + "wait 3\ntap-ui bookmark3\nwait 2\ntap-ui itemsContainer/SubmarineTopTitleClip[2]/itemsContainer/view0\n"
              "wait 1\n"));
    const HintBuilder* hints = HintBuilder::Current();
    const auto* box = hints != nullptr ? dynamic_cast<const HintMiniGameBox*>(hints->CurrentHint()) : nullptr;
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Entries().size(), 1u);
    const auto* entry = box->Entries()[0] ? box->Entries()[0]->GetComponent<ItemCountView>() : nullptr;
    ASSERT_TRUE(entry != nullptr && entry->icon && box->itemsContainer);
    const auto icon = GameInputScriptView::ScreenRect(entry->icon->GetGameObject());
    const auto back = GameInputScriptView::ScreenRect(*box->itemsContainer);
    ASSERT_TRUE(icon && back);
    EXPECT_LT(back->width, 3 * icon->width) << "the bubble fits its one entry";
    EXPECT_LT(back->height, 3 * icon->height);
    EXPECT_TRUE(icon->x >= back->x && icon->x + icon->width <= back->x + back->width) << "the entry sits inside it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SubmarinePrizeBoxScriptTest,
    ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), ScreenSize::Name);

} // namespace
