// The dynamite panel on the sample island against the development server,
// played by an input script: the dynamite offer's scenario gives the player a TNT
// offer selling three island bombs for 10 crystals, the bomb tutorial seen,
// so the island's HUD shows the panel; its timer face opens the
// card, two taps on its buy button buy the general position, the purchase goes
// out as one "actionrwrs" with the offer and the position, and the client and
// the server agree on the bombs and the crystals; a screenshot shows the panel.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/HUD/DynamiteOfferPanel.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class DynamiteOfferScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;
    static constexpr int TNT = 600;
    static constexpr int CRYSTALS = 2;
    static constexpr int ISLAND_BOMB = 80;

    // A TNT offer selling three island bombs for 10 crystals, the bomb tutorial seen.
    DynamiteOfferScriptTest() : ScreenScriptFixture("dynamite-offer", "offers-dynamite") {}

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }

    static DynamiteOfferPanel* Panel()
    {
        const HudContent* hud = Game::HUD.Get() != nullptr ? Game::HUD->Content.Get() : nullptr;
        return hud != nullptr ? hud->GetGameObject().GetComponentInChildren<DynamiteOfferPanel>(true) : nullptr;
    }
};

TEST_F(DynamiteOfferScriptTest, ThePanelBuysTheGeneralPositionForCrystalsOnTheServer)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserIslandMap(SAMPLE_ISLAND)));
    ASSERT_EQ(Held(CRYSTALS), 25);
    ASSERT_EQ(Held(ISLAND_BOMB), 0);

    using State = DynamiteOfferPanel::State;
    GameInputScriptView view;
    // A second after arriving, the island's automatic tap holds input for a moment: look after it.
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    ASSERT_TRUE(RunUntil([] {
        const DynamiteOfferPanel* panel = Panel();
        return panel != nullptr && (panel->CurrentState() == State::TIMER || panel->CurrentState() == State::INFO);
    })) << "the panel shows the offer";
    // The card opens by itself on news of the offer; folded, its timer face opens it.
    const std::string open = Panel()->CurrentState() == State::TIMER ? "tap-ui dynamiteOfferPanel/timer\nwait 1\n" : "";

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "dynamite-offer-buy.png";
    const engine::InputScriptPlayer& script = host->PlayInputScript(
        engine::InputScript::Parse(open + "screenshot " + shot.string()
            + "\ntap-ui dynamiteOfferPanel/info/btnBuy\nwait 0.3\ntap-ui dynamiteOfferPanel/info/btnBuy\nwait 2\n"),
        view);
    ASSERT_TRUE(RunScript(script));

    EXPECT_EQ(Held(CRYSTALS), 15) << "the price leaves at once";
    EXPECT_TRUE(UntilAnswered([this] { return Saved(ISLAND_BOMB) == 3; })) << "the server gives the bombs";
    EXPECT_EQ(Saved(CRYSTALS), 15);
    EXPECT_TRUE(RunUntil([] { return Held(ISLAND_BOMB) == 3; })) << "the answer brings the bombs to the client";
    EXPECT_EQ(Held(CRYSTALS), 15);

    const std::vector<engine::json::Value> bought = Sent("actionrwrs");
    ASSERT_EQ(bought.size(), 1u) << "one purchase on the wire";
    EXPECT_EQ(bought[0].value("aid", 0), TNT);
    EXPECT_EQ(bought[0].value("p", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
