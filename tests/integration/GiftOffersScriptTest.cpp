// The gift and the return reward on the sample farm against the development
// server, played by an input script: the gift-and-return scenario's player has
// a gift of 25 coins (offer 601) and a return reward of 40 coins (offer 602).
// After loading the gift window opens first; its take button raises the coins
// at once and its claim rides in a batch; once the answer is handled the coins
// are still right; then the return window opens, its row's icon held down
// tells where coins come from, and it pays its reward once. Screenshots show
// both windows.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Items/Item.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemNameHint.h"
#include "UI/Screens/OfferRewardWindow/OfferRewardWindow.h"
#include "UI/Screens/ReturnRewardWindow/ReturnRewardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class GiftOffersScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int GIFT = 601;
    static constexpr int RETURN_REWARD = 602;

    GiftOffersScriptTest() : ScreenScriptFixture("gift-offers", "gift-and-return") {}

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
};

TEST_F(GiftOffersScriptTest, TheGiftOpensFirstAndPaysAtOnceThenTheReturnRewardPays)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(RunUntil([] { return Open<OfferRewardWindow>(); })) << "the gift window opens after loading";
    EXPECT_FALSE(Open<ReturnRewardWindow>()) << "the return window waits for the gift's";
    const int coins = Held(COINS);
    const int saved = Saved(COINS);

    GameInputScriptView view;
    const std::filesystem::path giftShot = std::filesystem::temp_directory_path() / "gift-offer.png";
    ASSERT_TRUE(Play(*host, view, "wait-ui takeBtn\nscreenshot " + giftShot.string() + "\ntap-ui takeBtn\n"));
    EXPECT_EQ(Held(COINS), coins + 25) << "the gift counts at once";

    EXPECT_TRUE(UntilAnswered([&] { return Saved(COINS) == saved + 25; })) << "the server pays the gift";
    EXPECT_EQ(Held(COINS), coins + 25) << "the answer's drop takes the place of the early addition";
    const std::vector<engine::json::Value> gifts = Sent("actionrwrs");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].value("aid", 0), GIFT);

    ASSERT_TRUE(Play(*host, view, "wait-ui getRwdBtn\ntap-ui getRwdBtn\nwait 1\n"));
    ASSERT_TRUE(RunUntil([] { return Open<ReturnRewardWindow>(); })) << "the return window follows the gift's";

    const std::filesystem::path returnShot = std::filesystem::temp_directory_path() / "return-reward-offer.png";
    ASSERT_TRUE(Play(*host, view,
        "wait-ui takeBtn\npress 760 352\nwait-text ItemProductionHint/title Coins\nwait 0.5\nscreenshot "
            + returnShot.string() + "\nrelease 760 352\nwait 2.5\ntap-ui takeBtn\n"));
    EXPECT_TRUE(UntilAnswered([&] { return Saved(COINS) == saved + 65; })) << "the server pays the return reward";
    EXPECT_TRUE(RunUntil([&] { return Held(COINS) == coins + 65; })) << "and the client counts it once";
    const std::vector<engine::json::Value> claims = Sent("actionrwrs");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[1].value("aid", 0), RETURN_REWARD);
    EXPECT_TRUE(std::filesystem::exists(giftShot));
    EXPECT_TRUE(std::filesystem::exists(returnShot));
}

// A press on a line of the gift's list names its item, and taking the gift
// is still the take button's: the press claims nothing.
TEST_F(GiftOffersScriptTest, APressOnAGiftLineNamesItsItem)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(RunUntil([] { return Open<OfferRewardWindow>(); }));
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait-ui takeBtn\nwait 1\n"));
    const OfferRewardWindow* window = Open<OfferRewardWindow>();
    ASSERT_TRUE(window != nullptr && window->rewardList);
    const std::vector<engine::GameObject*> lines = window->rewardList->GetGameObject().Children();
    ASSERT_EQ(lines.size(), 1u) << "the gift holds one entry";
    const engine::GameObject* icon = lines[0]->Find("icon");
    ASSERT_NE(icon, nullptr);
    const auto rect = GameInputScriptView::ScreenRect(*icon);
    ASSERT_TRUE(rect.has_value());
    const std::string point = std::to_string(static_cast<int>(rect->x + rect->width / 2)) + " "
        + std::to_string(static_cast<int>(rect->y + rect->height / 2));
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "gift-offer-line-hint.png";
    ASSERT_TRUE(Play(*host, view, "press " + point + "\nwait 1\nscreenshot " + shot.string() + "\n"));
    HintBuilder* hints = HintBuilder::Current();
    auto* shown = hints != nullptr ? dynamic_cast<ItemNameHint*>(hints->CurrentHint()) : nullptr;
    ASSERT_NE(shown, nullptr) << "the press shows the item's name";
    ASSERT_NE(shown->Data(), nullptr);
    EXPECT_EQ(shown->Data()->Id, COINS);
    ASSERT_TRUE(Play(*host, view, "release " + point + "\nwait 1\n"));
    EXPECT_TRUE(Sent("actionrwrs").empty()) << "the press takes nothing";
    EXPECT_NE(Open<OfferRewardWindow>(), nullptr);
}

} // namespace
