// The production panel of the estate helicopter: a contract short of its
// telegrams and without a hint of its own sends the player to the postman's
// telegram window and closes the panel; a hinted contract and one with all
// its items behave as on any production building.

#include "game/UI/Production/ProductionPanelFixture.h"
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"
#include "game/UI/FloatingTextHud.h"

#include "Static/Contracts/Contract.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Production/ProductionViewHelicopter.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Every test opens the panel with Open, taps the cell that CellOf finds for a contract, and then
// checks the same outcomes: the logged telegram request, whether the panel is still open, the
// commands sent and the number of floating texts.
class ProductionViewHelicopterTest : public test::ProductionPanelFixture<ProductionViewHelicopter> {
protected:
    static constexpr int HELICOPTER_ID = 10;
    static constexpr int TELEGRAM = 50;
    static constexpr int PLAIN_CONTRACT = 31;
    static constexpr int HINTED_CONTRACT = 32;

    // The catalogue must be loaded first: the hint is written into one of its contracts, and the
    // farm's map row refers to entity 220 from it.
    ProductionViewHelicopterTest()
    {
        // Contract 31 takes three telegrams, 32 one telegram and says so in its own hint.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "21": {"id": 21, "#id": "Flour"},
                "50": {"id": 50, "#id": "EstateTelegram"}}})"},
            {"drops.json", R"({"41": {"it": {"1": "items:21"}, "cnt": {"1": 3}}})"},
            {"contr.json", R"({
                "31": {"id": 31, "time": 60, "in_it": [{"id": 50, "cnt": 3}], "dropmain": 41},
                "32": {"id": 32, "time": 60, "in_it": [{"id": 50, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "helicopter", "contrs": [31, 32],
                "lvls": {"1": {"slots": 2}}}}})"}});
        // The JSON gives neither contract a hint, so this assignment is the only thing that sets
        // 32 apart from 31 apart from the count.
        Game::Static->Contracts->Get(HINTED_CONTRACT)->HintNoItems = "helicopter_no_telegram";
        // The map row ties object 10 to entity 220, so these numbers must stay in step with
        // HELICOPTER_ID and with the key in entity.json.
        SetFarm(R"({"map":[[10,220,34,60,0]],"objects":{"10":{"c":2}}})");
        Frames(3);
        PlayerAtLevel(5);
        engine::GameObject& canvas = engine::GameObject::Create("HudCanvas");
        InstallFloatingTextHud(canvas, FloatingTexts);
    }
    // Game::HUD is global and would otherwise still be set when the next test builds its own
    // canvas.
    ~ProductionViewHelicopterTest() override { Game::HUD = nullptr; }

    // Adds to what the player already holds and does not set the count, so calls within one test
    // add up.
    static void GiveTelegrams(int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(TELEGRAM), count, 1); }
    ProductionViewHelicopter& Open() { return OpenPanel(PanelType::HelicopterProduction, HELICOPTER_ID); }
    // The cell of the contract on the panel's first page.
    std::size_t CellOf(int contract) const
    {
        // The result is an index into the shown contracts: with {31, 32} on the page, 32 gives 1.
        // A contract that is not shown gives the length of the list, here 2, which is no
        // contract's cell.
        const std::vector<int> shown = ShownContracts();
        return static_cast<std::size_t>(std::find(shown.begin(), shown.end(), contract) - shown.begin());
    }
    // Searches for a fragment but returns the whole line, so a test can compare the prefix and the
    // number as well. An empty result means that no request was logged.
    static std::vector<std::string> TelegramRequests(const recordtest::LogCapture& log)
    {
        std::vector<std::string> asked;
        for (const auto& line : log.Lines) {
            if (line.Text.find("telegrams needed") != std::string::npos) {
                asked.push_back(line.Text);
            }
        }
        return asked;
    }

    int FloatingTexts = 0;
};

TEST_F(ProductionViewHelicopterTest, AContractShortOfTelegramsAsksForTheFirstItemsCountAndClosesThePanel)
{
    // One of three telegrams is held, so the needed count (3) and the missing count (2) differ and
    // the logged number shows which of them was used.
    GiveTelegrams(1);
    Open();
    recordtest::LogCapture log;
    Tap(CellOf(PLAIN_CONTRACT));
    Frames(2);
    EXPECT_EQ(TelegramRequests(log), std::vector<std::string>{"[ProductionViewHelicopter] 3 telegrams needed"})
        << "the count the contract needs, not the count missing";
    EXPECT_EQ(OpenedView(), nullptr);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(FloatingTexts, 0);
}

TEST_F(ProductionViewHelicopterTest, AHintedContractOrOneWithItsTelegramsBehavesAsOnAnyBuilding)
{
    struct Case {
        const char* Name;
        int Contract;
        int Telegrams;
        std::vector<std::string> Sent;
        int FloatingTexts;
    };
    // Both cases use the same player and telegrams add up, so the short case has to run first,
    // while none are held. The second case then brings the count to exactly the three that
    // contract 31 takes.
    const Case cases[] = {
        {"hinted and short", HINTED_CONTRACT, 0, {}, 1},
        {"all telegrams held", PLAIN_CONTRACT, 3, {"contrstrt"}, 0},
    };
    for (const Case& c : cases) {
        // Commands() still holds what earlier cases sent, so only the entries after this position
        // belong to the current case. The floating texts are compared as a difference for the same
        // reason.
        const std::size_t sentBefore = Commands().size();
        GiveTelegrams(c.Telegrams);
        const int texts = FloatingTexts;
        Open();
        recordtest::LogCapture log;
        Tap(CellOf(c.Contract));
        EXPECT_TRUE(TelegramRequests(log).empty()) << c.Name;
        EXPECT_NE(OpenedView(), nullptr) << c.Name << ": the panel stays";
        const std::vector<std::string> sent = Commands();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), sent.end()), c.Sent)
            << c.Name;
        EXPECT_EQ(FloatingTexts - texts, c.FloatingTexts) << c.Name;
        // Unlike in the test above, the panel stays open after the tap, so it is removed by hand
        // and a frame is run before the next case opens its own.
        engine::Object::Destroy(&OpenedView()->GetGameObject());
        Frames(1);
    }
}

} // namespace
