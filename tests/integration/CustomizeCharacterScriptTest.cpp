// The clothes shop against the development server, reached as a player does:
// the settings window's character button opens the customisation window of a
// player who has a character; an unowned hat tapped slides the buy panel in,
// "buy" pays it in crystals ("itembuy") and the character with the new hat is
// saved ("uname"). Headless screenshots of the shop before and after.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/CharacterWindow/CustomizeCharacterWindow.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CustomizeCharacterScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int SUN_HAT = 1663; // 3 crystals, not owned by the sample player

    // The sample player with the female character chosen.
    CustomizeCharacterScriptTest() : ScreenScriptFixture("customize-character", "account-character") {}
};

TEST_F(CustomizeCharacterScriptTest, TheSettingsCharacterButtonOpensTheShopWhereAHatIsBoughtAndWorn)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path cart = std::filesystem::temp_directory_path() / "n158c_shop_cart.png";
    const std::filesystem::path bought = std::filesystem::temp_directory_path() / "n158c_shop_bought.png";
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ntap-ui buttons/btnSettings\nwait 1\ntap-ui characterBtn\nwait 2\n"));
    ASSERT_NE(Open<CustomizeCharacterWindow>(), nullptr) << "a player with a character gets the clothes shop";
    ASSERT_TRUE(Play(*host, view, "tap-ui girl_1_head/itemBtn\nwait 1.5\nscreenshot " + cart.string() + "\n"));
    ASSERT_EQ(Game::User->Character->itemsToBuy.size(), 1u) << "the hat waits in the cart";
    ASSERT_TRUE(Play(*host, view, "tap-ui buyBtn\nwait 2\nscreenshot " + bought.string() + "\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty() && !Sent("uname").empty(); }));
    EXPECT_TRUE(Game::User->Character->itemsToBuy.empty());
    EXPECT_EQ(Game::User->Character->GirlPack()->Get("head"), "1") << "the bought hat is worn";
    const engine::json::Value clothes = Sent("uname").back()["clothes"];
    EXPECT_EQ(clothes["girl"].value("head", 0), 1) << Sent("uname").back().dump();
    EXPECT_EQ(Game::User->Items->GetCount(SUN_HAT, false, 1), 1);
    EXPECT_TRUE(render_test::Image(cart).Loaded());
    EXPECT_TRUE(render_test::Image(bought).Loaded());
}

} // namespace
