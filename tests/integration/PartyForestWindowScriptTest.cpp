// The party forest's window and its side views played by an input script
// against the development server at both layout sizes: the top counters name
// their items, the help names the host, a tap beside the board hints over the
// windows, the packs picture their tools, the chests name their looks and keep
// their price until the reward window closes, a price's hint names where it is
// made, and the shortage window names the missing candy.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"
#include "integration/HelpCarouselPerson.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"
#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"
#include "UI/Screens/Party/Forest/PartyForestToolsView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindowGameView.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Utils/FloatingText.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Script lines that open the party forest from the party panel as a player does.
std::string OpenForest()
{
    return "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty")
        + "wait 5\nwait-ui forestBtn\ntap-ui forestBtn\nwait-ui rightBtn\nwait 2\n";
}

// The middle of the element as it is drawn now, as "X Y"; off the screen, so
// that the script step fails, when it has no place there.
std::string PointOf(const engine::GameObject& element)
{
    const auto rect = GameInputScriptView::ScreenRect(element);
    return rect ? std::to_string(static_cast<int>(rect->Center().x)) + " " + std::to_string(static_cast<int>(rect->Center().y))
                : std::string("-1 -1");
}

// Without art an item's picture is a tile of its initials, so "BC" (blue
// candy) and "BK" (blue key) look alike: the tile must read the item's name,
// on two lines of it or in a line under it.
::testing::AssertionResult NamedOnOrUnder(const render_test::Image& image, const engine::GameObject* icon)
{
    const auto tile = icon != nullptr ? GameInputScriptView::ScreenRect(*icon) : std::nullopt;
    if (!tile) {
        return ::testing::AssertionFailure() << "no picture";
    }
    const auto dark = [](engine::Color c) { return c.r + c.g + c.b < 1.2f; };
    const auto light = [](engine::Color c) { return c.r + c.g + c.b > 2.4f; };
    const int x = static_cast<int>(tile->x);
    const int y = static_cast<int>(tile->y);
    const int side = static_cast<int>(tile->height);
    int inked = 0;
    for (int row = y + 2; row < y + side - 2; ++row) {
        inked += image.CountWhere(light, {x + 3, row, side - 6, 1}) > 0 ? 1 : 0;
    }
    // A name under it runs wider than the tile; a count such as "x2" there does not.
    int left = x + side + 20;
    int right = x - 20;
    for (int column = x - 20; column < x + side + 20; ++column) {
        if (image.CountWhere(dark, {column, y + side + 1, 1, 16}) > 0) {
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    if (inked > side / 2 || right - left > side * 6 / 5) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the tile at " << x << "," << y << " shows its initials alone (" << inked
                                         << " rows on it, " << std::max(right - left, 0) << " px under it)";
}

// The window as a player opens it at the screen sizes a layout is checked at,
// the forest's start tutorial done.
class PartyForestWindowScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    PartyForestWindowScriptTest() : ScreenScriptFixture("party_forest_window", "party-forest-tutorial-seen") {}
};

// Without art each counter's picture is a tile of its item's initials; the
// item's name must read under it, or "BC" and "BK" cannot be told apart.
TEST_P(PartyForestWindowScriptTest, TheTopCountersNameTheirItemsUnderTheirTiles)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    const std::string shot = GetParam().Shot("party_forest_counters");
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "screenshot " + shot + "\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    std::vector<const ItemCountReactiveUserAmount*> counters(window->CandiesViews().begin(), window->CandiesViews().end());
    counters.insert(counters.end(), window->KeysViews().begin(), window->KeysViews().end());
    counters.push_back(window->flowersPanel);
    ASSERT_EQ(counters.size(), 5u) << "two candies, two keys and the flower";
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    for (const ItemCountReactiveUserAmount* counter : counters) {
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(NamedOnOrUnder(image, counter->GetGameObject().Find("icon")));
    }
}

TEST_P(PartyForestWindowScriptTest, TheHelpCarouselShowsThePartyHostByName)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "tap-ui helpBtn\nwait 2\nscreenshot "
            + GetParam().Shot("party_forest_help") + "\n"));
    EXPECT_TRUE(help_carousel::ShowsPersonNamed(Utils::Localize("director_party1")));
}

// A tap beside the board, where nothing is to clear, tells how to play.
TEST_P(PartyForestWindowScriptTest, ATapBesideTheBoardShowsTheHintOverTheWindows)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest()));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    const auto panel = GameInputScriptView::ScreenRect(*window->gameView->boostPanel);
    const auto game = GameInputScriptView::ScreenRect(window->gameView->GetGameObject());
    ASSERT_TRUE(panel && game);
    // Right of the tool buttons, under the board.
    const int x = static_cast<int>((panel->XMax() + game->XMax()) / 2);
    const int y = static_cast<int>(panel->Center().y);
    ASSERT_TRUE(Play(*screen.Host, view, "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.2\n"));
    ASSERT_TRUE(Game::HUD && Game::HUD->hudTopLayer);
    const auto* hint = Game::HUD->hudTopLayer->GetComponentInChildren<FloatingText>();
    ASSERT_NE(hint, nullptr) << "the hint floats on the HUD's top layer";
    EXPECT_EQ(hint->text->GetText(), Utils::Localize("forest_anim_tutor_desc"));
}

// The tools view's packs show each tool's own picture beside its count, as
// the tool buttons under the board do, not a numbered placeholder.
TEST_P(PartyForestWindowScriptTest, ThePacksPictureTheirTools)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "tap-ui rightBtn\nwait 1\nscreenshot "
            + GetParam().Shot("party_forest_tools") + "\ncheck-window PartyForestWindow\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsAtToolsView());
    const auto& tools = window->Forest()->Static()->Tools;
    ASSERT_EQ(tools.size(), 3u);
    ASSERT_FALSE(window->toolsView->AllItems().empty());
    for (const PartyForestToolsItem* pack : window->toolsView->AllItems()) {
        ASSERT_EQ(pack->countObjects.size(), tools.size());
        for (std::size_t k = 0; k < tools.size(); ++k) {
            const engine::GameObject* picture = pack->countObjects[k]->Find("picture");
            ASSERT_NE(picture, nullptr);
            const auto sprite = picture->GetComponent<engine::Image>()->GetSprite();
            const auto tile = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
            ASSERT_TRUE(tile.has_value()) << "tool " << k + 1;
            EXPECT_EQ(tile->Name.empty() ? tile->Label : tile->Name, tools[k]->Name()) << "tool " << k + 1;
        }
    }
}

// The stock chests: a small one for a blue key, a medium one for blue and pink
// keys, and a big one for 30 crystals, which the player holds 25 of. Their
// looks and keys read by name.
TEST_P(PartyForestWindowScriptTest, TheChestsNameTheirLooksAndACrystalPriceStandsAlone)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "tap-ui leftBtn\nwait 1\nscreenshot "
            + GetParam().Shot("party_forest_chests") + "\ncheck-window PartyForestWindow\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsAtKeysView());
    const auto& chests = window->keysView->Chests();
    ASSERT_EQ(chests.size(), 3u);
    const char* looks[] = {"pforest_chest_small", "pforest_chest_medium", "pforest_chest_big"};
    for (std::size_t k = 0; k < chests.size(); ++k) {
        ASSERT_NE(chests[k]->chestLook, nullptr);
        EXPECT_EQ(chests[k]->chestLook->GetText(), Utils::Localize(looks[k]));
    }
    // The small chest can be opened: its marker sits on the chest, clear of the contents button.
    ASSERT_TRUE(chests[0]->informer->ActiveSelf());
    const auto marker = GameInputScriptView::ScreenRect(*chests[0]->informer);
    const auto info = GameInputScriptView::ScreenRect(chests[0]->infoBtn->GetGameObject());
    ASSERT_TRUE(marker && info);
    EXPECT_TRUE(marker->XMax() <= info->x || marker->x >= info->XMax() || marker->YMax() <= info->y || marker->y >= info->YMax())
        << "the marker does not read as news on the contents button";
    render_test::Image image(GetParam().Shot("party_forest_chests"));
    ASSERT_TRUE(image.Loaded());
    for (const PartyForestChestView* keyed : {chests[0], chests[1]}) {
        for (const engine::GameObject* key : keyed->itemsPanel->Children()) {
            EXPECT_TRUE(NamedOnOrUnder(image, key->Find("icon")));
        }
    }
    const std::vector<engine::GameObject*> prices = chests[2]->itemsPanel->Children();
    ASSERT_EQ(prices.size(), 1u);
    const auto* crystals = prices[0]->GetComponent<ItemCountNeedView>();
    ASSERT_NE(crystals, nullptr);
    EXPECT_FALSE(crystals->count->GetGameObject().ActiveSelf()) << "the crystals the player holds are the HUD's to show";
    EXPECT_EQ(crystals->needCount->GetText(), "30");
}

// The small chest opens for the blue key the player holds; its price stays as
// it was paid behind the reward window and is drawn anew once that closes,
// then it waits behind its timer until hurried.
TEST_P(PartyForestWindowScriptTest, AnOpenedChestKeepsItsPriceUntilTheRewardWindowCloses)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "tap-ui leftBtn\nwait 1\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->keysView->Chests().empty());
    PartyForestChestView& small = *window->keysView->Chests()[0];
    ASSERT_EQ(small.itemsPanel->Children().size(), 1u);
    const engine::Handle<ItemCountNeedView> paid(small.itemsPanel->Children()[0]->GetComponent<ItemCountNeedView>());
    ASSERT_TRUE(Play(*screen.Host, view, "tap " + PointOf(small.btnStart->GetGameObject()) + "\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_forest_chest").empty(); }));
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n"));
    ASSERT_NE(Open<YouGotItemsWindow>(), nullptr) << "the chest's contents are shown";
    EXPECT_NE(paid.Get(), nullptr) << "the paid price is not drawn anew behind the reward window";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui getRwdBtn\nwait 2\n"));
    EXPECT_EQ(Open<YouGotItemsWindow>(), nullptr);
    EXPECT_EQ(paid.Get(), nullptr) << "drawn anew once the reward window has closed";
    // The opened chest waits: its timer has faded in where its price was.
    ASSERT_TRUE(small.timerPanel->ActiveSelf());
    const auto* faded = small.timerPanel->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(faded == nullptr || faded->Alpha() > 0.99f) << "the timer shows";
    EXPECT_FALSE(small.itemsPanel->ActiveSelf());
    EXPECT_FALSE(small.timeleftText->GetText().empty());

    // Hurried with a double tap for crystals, it is back at its price once the server clears the wait.
    ASSERT_TRUE(small.btnSpeedup->GetGameObject().ActiveSelf());
    const std::string tap = "tap " + PointOf(small.btnSpeedup->GetGameObject()) + "\n";
    ASSERT_TRUE(Play(*screen.Host, view, tap + "wait 0.3\n" + tap + "wait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("party_forest_chest_speedup").empty(); }));
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n"));
    ASSERT_TRUE(small.itemsPanel->ActiveSelf());
    const auto* price = small.itemsPanel->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(price == nullptr || price->Alpha() > 0.99f) << "the price shows again";
    EXPECT_FALSE(small.timerPanel->ActiveSelf());
}

// The stock packs: the free one (two secateurs and a lawnmower) is taken at
// once while no advert is to be had, and the shop one costs the ten party
// flowers the player holds.
TEST_P(PartyForestWindowScriptTest, TheFreePackIsTakenAndTheShopPackBoughtForFlowers)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "tap-ui rightBtn\nwait 1\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    const auto& packs = window->toolsView->AllItems();
    ASSERT_EQ(packs.size(), 3u) << "free, shop and real-money packs";
    ASSERT_TRUE(Play(*screen.Host, view, "tap " + PointOf(packs[0]->button->GetGameObject()) + "\nwait 1\ntap "
            + PointOf(packs[1]->button->GetGameObject()) + "\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("party_forest_pack").size() >= 2; }));
    const auto taken = Sent("party_forest_pack");
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].value("pack", 0), 1) << taken[0].dump();
    EXPECT_EQ(taken[1].value("pack", 0), 2) << taken[1].dump();
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n"));
    EXPECT_EQ(packs[0]->CurState(), PartyForestToolsItem::STATE_WAIT) << "the free pack waits for its cooldown";
    EXPECT_FALSE(packs[0]->informer->ActiveSelf());
    EXPECT_EQ(window->flowersPanel->count->GetText(), "0") << "the ten flowers paid";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyForestWindowScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

// The small chest asks for two chicken feeds, which the mill makes.
class PartyForestChestFeedScriptTest : public ScreenScriptFixture {
protected:
    PartyForestChestFeedScriptTest() : ScreenScriptFixture("party_forest_chest_feed", "party-forest-chest-feed") {}
};

TEST_F(PartyForestChestFeedScriptTest, HoldingAPriceMadeAtTheMillNamesWhereItIsMade)
{
    const Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "tap-ui leftBtn\nwait 1\n"));
    const PartyForestWindow* window = Open<PartyForestWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->keysView->Chests().empty());
    const std::vector<engine::GameObject*> prices = window->keysView->Chests()[0]->itemsPanel->Children();
    ASSERT_EQ(prices.size(), 1u);
    const std::string at = PointOf(*prices[0]);
    ASSERT_TRUE(Play(*screen.Host, view, "press " + at + "\nwait 1.5\n"));
    const HintBuilder* hints = HintBuilder::Current();
    ASSERT_NE(hints, nullptr);
    EXPECT_NE(dynamic_cast<const ItemProductionHint*>(hints->CurrentHint()), nullptr) << "the feed's production hint";
    ASSERT_TRUE(Play(*screen.Host, view, "release " + at + "\nwait 1\n"));
}

// The troll of the party forest wishes for two blue candies the player lacks.
class PartyForestShortageScreenTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    PartyForestShortageScreenTest() : ScreenScriptFixture("party_forest_shortage", "party-forest") {}
};

TEST_P(PartyForestShortageScreenTest, TheShortageWindowNamesTheMissingCandy)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    const std::string shot = GetParam().Shot("party_forest_shortage");
    // The troll stands in the middle row of the tenth column, the 48th cell counted column by column.
    ASSERT_TRUE(Play(*screen.Host, view, OpenForest() + "tap-ui cellsLayer/ForestFieldCellView[48]\n"
              "wait-ui trollInfoClip/btn\nwait 1\ntap-ui trollInfoClip/btn\nwait-ui itemsHolder/MiniGameNotEnoughItem\nwait 1\n"
              "screenshot " + shot + "\ncheck-window PartyMiniGameNotEnoughWindow\n"));
    const auto* shortage = Open<MiniGameNotEnoughWindow>();
    ASSERT_NE(shortage, nullptr);
    ASSERT_TRUE(shortage->itemsHolder);
    const std::vector<engine::GameObject*> items = shortage->itemsHolder->Children();
    ASSERT_EQ(items.size(), 1u) << "the two blue candies";
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    EXPECT_TRUE(NamedOnOrUnder(image, items[0]->Find("item/icon")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyForestShortageScreenTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
