// The forest keys tab's paid ways on the sample farm against the development
// server:
// - the player's forest entry sells its key pack for real money (bank position
//   1623): the pack's chest shows its price and its "x2" badge clear of the
//   contents button; the contents button lists the pack's keys; a tap on the
//   price pays in the store stand-in ("payment" with the position), and the
//   server's answer brings the keys;
// - the forest's double-keys advert (point 26) is served: the free keys' reward
//   window offers to double them, and the watched advert sends "forest_free"
//   with its advert, which brings twice the keys.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyShopItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowKeys.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ForestKeyPackScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int WOODEN_KEY = 1615;
    static constexpr int SILVER_KEY = 1616;

    // The forest's tutorials seen, and the forest entry selling ten wooden and four
    // silver keys at bank position 1623.
    ForestKeyPackScriptTest() : ScreenScriptFixture("forest-key-pack", "minigames-forest-key-pack") {}

    static bool Overlap(const engine::Rect& a, const engine::Rect& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(ForestKeyPackScriptTest, ThePacksChestShowsItsKeysAndItsPriceBuysThem)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\n"
            "tap-ui bookmark2\nwait 1\nscreenshot /tmp/forest_key_pack.png\n"));
    ASSERT_NE(ForestMainWindow::Instance.Get(), nullptr);
    const ForestMainWindowKeys* keys = ForestMainWindow::Instance->keysContent.Get();
    ASSERT_NE(keys, nullptr);
    const ForestKeyShopItemClip* pack = keys->shopItemClip.Get();
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->GetGameObject().ActiveInHierarchy()) << "the player's pack is on sale";
    ASSERT_NE(pack->BankItem(), nullptr);
    EXPECT_EQ(pack->BankItem()->Id, 1623);
    const auto badge = GameInputScriptView::ScreenRect(*pack->salePanel);
    const auto info = GameInputScriptView::ScreenRect(pack->infoBtn->GetGameObject());
    ASSERT_TRUE(badge && info);
    EXPECT_TRUE(pack->salePanel->ActiveInHierarchy());
    EXPECT_FALSE(Overlap(*badge, *info)) << "the x2 badge leaves the contents button free";

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui shopItemClip/infoBtn\nwait 1\n"));
    const auto* box = HintBuilder::Current() != nullptr ? dynamic_cast<const HintMiniGameBox*>(HintBuilder::Current()->CurrentHint())
                                                        : nullptr;
    ASSERT_NE(box, nullptr) << "the contents button lists the pack";
    ASSERT_EQ(box->Entries().size(), 2u);
    const auto* first = box->Entries()[0]->GetComponent<ItemCountView>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetItemCount().ItemId, WOODEN_KEY);
    EXPECT_EQ(first->GetItemCount().Count, 10);

    const int wooden = Game::User->Items->Get(WOODEN_KEY, Areas::FARM);
    const int silver = Game::User->Items->Get(SILVER_KEY, Areas::FARM);
    ASSERT_TRUE(Play(*screen.Host, view, "tap 640 600\nwait 1\ntap-ui shopItemClip/buyButton\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("payment").empty(); }));
    const auto payments = Sent("payment");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].value("pos", 0), 1623) << payments[0].dump();
    ASSERT_TRUE(UntilAnswered([&] { return Game::User->Items->Get(WOODEN_KEY, Areas::FARM) == wooden + 10; }))
        << "the purchase's answer brings the pack's keys";
    EXPECT_EQ(Game::User->Items->Get(SILVER_KEY, Areas::FARM), silver + 4);
}

class ForestFreeKeysAdvertScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int WOODEN_KEY = 1615;

    // The forest's tutorials seen and its double-keys advert served by the test partner;
    // the sample's free keys (two wooden keys) are due.
    ForestFreeKeysAdvertScriptTest() : ScreenScriptFixture("forest-keys-advert", "minigames-forest-keys-advert") {}
};

TEST_F(ForestFreeKeysAdvertScriptTest, TheWatchedAdvertDoublesTheFreeKeys)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const int wooden = Game::User->Items->Get(WOODEN_KEY, Areas::FARM);
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST) + "wait 5\n"
            "tap-ui bookmark2\nwait 1\ntap-ui freeKeyItem/getButton\nwait 2\nscreenshot /tmp/forest_keys_advert.png\n"
            "tap-ui doubleBtn\nwait-text Panel/main Rewarded! Close the window\nwait 0.5\n"
            "tap-ui InfoScreen/Content/Panel/closeButton\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("forest_free").empty(); }));
    const auto taken = Sent("forest_free");
    ASSERT_EQ(taken.size(), 1u) << "the advert's keys are taken once";
    EXPECT_TRUE(taken[0].contains("adp_id")) << "with the advert watched: " << taken[0].dump();
    ASSERT_TRUE(UntilAnswered([&] { return Game::User->Items->Get(WOODEN_KEY, Areas::FARM) == wooden + 4; }))
        << "twice the two free keys";
}

} // namespace
