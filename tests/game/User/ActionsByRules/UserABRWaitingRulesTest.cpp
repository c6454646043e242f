/*
 * Checks the rules that wait for something to happen, be it a window opening or closing or a
 * command being queued, and what becomes of a set's chain when the set is reloaded, forgotten or
 * killed. The tests send a set, cause the event by hand and read the journal of shown windows.
 * Most events pass a rule within the call, so frames are stepped only where a pending wait or
 * rerun has to come due.
 */
#include "game/User/ActionsByRules/ActionsByRulesFixture.h"

#include "Network/Queries/Operations/Api/Contracts/RemoveContractOperation.h"
#include "Network/Queries/Operations/Api/Session/OnlineOperation.h"
#include "UI/Screens/BankScreen.h"
#include "User/ActionsByRules/IWasBuyWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using test::ActionsByRulesFixture;
using test::MakeWindow;
using test::NamedWindow;
using test::SetWith;
using Strings = std::vector<std::string>;

// The bank window itself, showing the tab of that currency.
AbstractWindow* BankWindow(::BankScreen::BankType type)
{
    auto& bank = MakeWindow<::BankScreen>();
    // The tab tells one bank window from another for the "bank" rule, so it is set before the
    // window is opened.
    bank.WindowBankType = type;
    return &bank;
}

// Both variants bear the name the rule asks for, so only the answer of WasBuyClick() can decide
// whether "winCloseBuy" passes.
class BuyWindow : public NamedWindow, public IWasBuyWindow {
public:
    explicit BuyWindow(bool bought) : NamedWindow("OfferWindow"), _bought(bought) {}
    bool WasBuyClick() const override { return _bought; }

private:
    bool _bought;
};

class UserABRWaitingRulesTest : public ActionsByRulesFixture {
protected:
    // Opens the window and closes it; true when the set's action ran by then.
    bool OpenAndClose(AbstractWindow* window)
    {
        // Opening and closing in one go serves the opening and the closing rules alike. The
        // journal is not cleared here, so the caller must do it before the next rule or the result
        // stays true.
        Open(*window);
        window->Close();
        return !Shown().empty();
    }
};

TEST_F(UserABRWaitingRulesTest, WindowRulesPassOnlyOnTheirWindow)
{
    using Bank = ::BankScreen::BankType;
    struct Case {
        std::string Rule;
        std::vector<AbstractWindow*> Ignored;
        AbstractWindow* Passing;
    };
    // Each ignored window misses by one trait: "Shopping" merely begins with the name, "shop"
    // differs in case, one offer window had no purchase, and the bank shows the other tab. Bank
    // type 1 is money and 2 crystals.
    const std::vector<Case> cases{
        {R"({"type": "winOpen", "win": "Shop"})", {&MakeWindow<NamedWindow>("Shopping")},
            &MakeWindow<NamedWindow>("Shop")},
        {R"({"type": "winClose", "win": "Shop"})", {&MakeWindow<NamedWindow>("shop")},
            &MakeWindow<NamedWindow>("Shop")},
        {R"({"type": "winCloseBuy", "win": "OfferWindow", "payment": true})", {&MakeWindow<BuyWindow>(false)},
            &MakeWindow<BuyWindow>(true)},
        {R"({"type": "bank", "bank_type": 2})", {BankWindow(Bank::Money)},
            BankWindow(Bank::Crystal)},
        {R"({"type": "bank", "bank_type": 1})", {BankWindow(Bank::Crystal)},
            BankWindow(Bank::Money)},
    };
    for (const Case& c : cases) {
        Send(SetWith(c.Rule));
        // The ignored windows come first, so the rule must also still be waiting after them.
        for (const auto& window : c.Ignored) {
            EXPECT_FALSE(OpenAndClose(window)) << c.Rule;
        }
        EXPECT_TRUE(OpenAndClose(c.Passing)) << c.Rule;
        ClearShown();
    }
}

TEST_F(UserABRWaitingRulesTest, CloseRuleWithoutNameWaitsForTheLastWindow)
{
    // No window is open yet, so the rule passes straight away.
    Send(SetWith(R"({"type": "winClose"})"));
    EXPECT_EQ(Shown(), Strings{"done"});

    auto first = &MakeWindow<NamedWindow>("A");
    auto second = &MakeWindow<NamedWindow>("B");
    Open(*first);
    Open(*second);
    Send(SetWith(R"({"type": "winClose"})"));
    // "B" is still open, so this close must not pass the rule.
    first->Close();
    EXPECT_EQ(Shown(), Strings{"done"});
    second->Close();
    EXPECT_EQ(Shown(), (Strings{"done", "done"}));
}

TEST_F(UserABRWaitingRulesTest, RequestRulePassesOnItsCommandWithTheGivenFields)
{
    Send(SetWith(R"({"type": "request", "request": "contrdel", "post": {"id": 5}})"));
    QueryManager& manager = *Game::Network->QueryManager;
    // The second argument is the "id" the rule compares: 4 is the right command with the wrong
    // field, and OnlineOperation is another command altogether.
    manager.MultiRequest(std::make_shared<RemoveContractOperation>(1, 4, 0));
    manager.MultiRequest(std::make_shared<OnlineOperation>());
    EXPECT_TRUE(Shown().empty());
    manager.MultiRequest(std::make_shared<RemoveContractOperation>(1, 5, 0));
    EXPECT_EQ(Shown(), Strings{"done"});
}

TEST_F(UserABRWaitingRulesTest, ReloadingASetEndsTheOldChainAndStartsAfresh)
{
    // Both sets have the id 7 from SetWith(), so the second replaces the first and "Shop" no
    // longer counts.
    Send(SetWith(R"({"type": "winOpen", "win": "Shop"})"));
    Send(SetWith(R"({"type": "winOpen", "win": "Bank"})"));
    EXPECT_TRUE(Shown().empty());
    Open(MakeWindow<NamedWindow>("Shop"));
    EXPECT_TRUE(Shown().empty());
    Open(MakeWindow<NamedWindow>("Bank"));
    EXPECT_EQ(Shown(), Strings{"done"});
}

TEST_F(UserABRWaitingRulesTest, ForgottenKilledOrReloadedSetsLeaveNoPendingRun)
{
    // A wait without "tm" passes at once, so "done" is shown during Send() and a rerun is left
    // pending.
    const std::string repeating = SetWith(R"({"type": "wait"})", R"(, "rerun": 10)");
    // Forgotten by a null member.
    Send(repeating);
    Send(R"({"7": null})");
    // Killed by another set.
    Send(R"({"8": {"rules": [{"type": "wait"}, {"type": "action", "type_action": "winOpen", "win": "eight"}],
        "rerun": 10}})");
    Send(R"({"9": {"rules": [{"type": "action", "type_action": "kill", "action": 8}]}})");
    // A failing set reloaded while its rerun is pending: only the new chain runs.
    Game::User->Level = Game::Static->GameLevels->Get(1);
    // The player is at level 1 and the rule wants exactly 2, so this chain fails and has a rerun
    // pending when the set is reloaded.
    Send(R"({"10": {"rules": [{"type": "level", "s": 2, "e": 2},
        {"type": "action", "type_action": "winOpen", "win": "ten"}]}})");
    Send(R"({"10": {"rules": [{"type": "wait", "tm": 3}, {"type": "action", "type_action": "winOpen", "win": "ten"}]}})");
    // At level 2 the old chain would now pass, so a rerun left over from it would show "ten" a
    // second time.
    Game::User->Level = Game::Static->GameLevels->Get(2);
    EXPECT_EQ(Shown(), (Strings{"done", "eight"}));

    // Thirty seconds outlast the reruns of 10 s and the wait of 3 s, so a forgotten or killed set
    // still running would add another "done" or "eight".
    Seconds(30.0f);
    EXPECT_EQ(Shown(), (Strings{"done", "eight", "ten"}));
    EXPECT_FALSE(Rules.GetAction(8)->IsValid());
}

TEST_F(UserABRWaitingRulesTest, KillOfAnUnknownIdLeavesAnEmptyDoneSet)
{
    Send(R"({"9": {"rules": [{"type": "action", "type_action": "kill", "action": 40}]}})");
    // Id 40 was never sent, yet the kill leaves an entry for it that can be looked up and is not
    // valid.
    auto killed = Rules.GetAction(40);
    EXPECT_FALSE(killed->IsValid());
}

} // namespace
