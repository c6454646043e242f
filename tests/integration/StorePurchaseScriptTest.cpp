// The built client against the development server, played by an input script:
// what a purchase does when the store or the server does not take the money.
// The store stand-in answers as FARM_STORE_ANSWER tells it: a store that never
// connects keeps the bank behind the loader until the player gives up or the
// wait runs out; a payment sheet that is closed or refused sends no "payment"
// and tells the server why; a receipt the server does not trust is refused and
// nothing is credited; a purchase the store still holds when the game is
// closed is credited at the next start, for the position that was bought.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "Platform/Mobile/Purchases/FakeStoreController.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A setting of the store stand-in, read from the environment by the client the
// test starts while it is held.
class StoreSetting {
public:
    StoreSetting(const char* name, const char* value) : _name(name) { setenv(name, value, 1); }
    ~StoreSetting() { unsetenv(_name); }
    StoreSetting(const StoreSetting&) = delete;
    StoreSetting& operator=(const StoreSetting&) = delete;

private:
    const char* _name;
};

constexpr const char* CRYSTALS = "2";

// The crystals the sample player starts with.
int SampleCrystals(const DevServerProcess& server)
{
    std::ifstream sample(server.DataFolder() / "player.json");
    return engine::json::Value::parse(sample, nullptr, false)["items"].value(CRYSTALS, 0);
}

// The client's log names each window it opens.
constexpr const char* BANK_OPENED = "[winOpen] win : BankScreen";

// The stored list of bought positions as the client last logged it.
std::string LastStoredPayments(const std::string& output)
{
    const std::string marker = "*** PAYMENTS ***\n";
    const std::size_t at = output.rfind(marker);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t start = at + marker.size();
    return output.substr(start, output.find('\n', start) - start);
}

constexpr const char* OPEN_WEEKLY_PACK = "wait-loaded\nwait 2\n"
                                         "tap-ui money2/plus\nwait-ui _weeklyItem/buyButton\nwait 1\n";

// The stored list while the weekly pack's purchase is unfinished.
constexpr const char* WEEKLY_PACK_STORED = "[info] [StoreIAP]: [{\"Id\":204,\"Pos\":\"ga_204\",\"OrderId\":\"\"}]";

class UnavailableStoreScriptTest : public ::testing::Test {
protected:
    UnavailableStoreScriptTest() { _server.Start({{"--scenario", "rewards-coins-bank"}, {}}); }

    DevServerProcess _server;
    StoreSetting _answer{FakeStoreController::ANSWER_VARIABLE, "unavailable"};
    FarmScriptRun _run{"store-unavailable"};
};

TEST_F(UnavailableStoreScriptTest, TheBankWaitsBehindTheLoaderThenSaysTheStoreIsNotReady)
{
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\ntap-ui money1/plus\nwait-ui InfoScreen\nwait 1\n"
        "wait-text InfoScreen/Content/Panel/main The store is not ready yet. Please try again in a moment.\n"
        "check-window InfoScreen\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: OnInitedAndRefreshed rejected"), std::string::npos) << output;
    EXPECT_EQ(output.find(BANK_OPENED), std::string::npos) << output;
}

TEST_F(UnavailableStoreScriptTest, ATapOnTheLoaderGivesUpTheWaitAtOnce)
{
    // The wait would run out 3 s after the tap on the plus; the run ends before.
    std::string output;
    const int status =
        _run.Play(_server, "wait-loaded\nwait 2\ntap-ui money1/plus\nwait 1\ntap-ui Loader\nwait 0.5\nquit\n", 60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: OnInitedAndRefreshed rejected"), std::string::npos) << output;
    EXPECT_EQ(output.find("payment_not_inited"), std::string::npos) << output;
    EXPECT_EQ(output.find(BANK_OPENED), std::string::npos) << output;
}

struct FailedSheet {
    const char* Answer;
    const char* Told;
};

void PrintTo(const FailedSheet& sheet, std::ostream* out) { *out << sheet.Answer; }

class FailedPaymentSheetScriptTest : public ::testing::TestWithParam<FailedSheet> {
protected:
    FailedPaymentSheetScriptTest() { _server.Start(); }

    DevServerProcess _server;
    StoreSetting _answer{FakeStoreController::ANSWER_VARIABLE, GetParam().Answer};
    FarmScriptRun _run{"store-failed-sheet"};
};

TEST_P(FailedPaymentSheetScriptTest, NothingIsSentForPaymentAndTheServerHearsWhy)
{
    const int crystals = SampleCrystals(_server);
    std::string output;
    const int status = _run.Play(_server,
        std::string(OPEN_WEEKLY_PACK) + "tap-ui _weeklyItem/buyButton\nwait 2\ncheck-window BuySuperMoney2Window\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "payment").empty()) << output;
    const std::vector<engine::json::Value> errors = FarmScriptRun::Logs(_server, "pay_error");
    ASSERT_EQ(errors.size(), 1U) << output;
    const std::string told = errors[0].value("val", "");
    EXPECT_EQ(told.rfind(std::string(GetParam().Told) + "; last orderId = ga_204; Transaction ID = 'GPA.fake-", 0), 0U)
        << told;
    EXPECT_EQ(LastStoredPayments(output), "[info] [StoreIAP]: []") << "the bought position is forgotten";
    EXPECT_NE(output.find("UpdateUnlockAll UserBank"), std::string::npos) << "the bank's focus lock goes";
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value(CRYSTALS, -1), crystals);
}

INSTANTIATE_TEST_SUITE_P(Sheets, FailedPaymentSheetScriptTest,
    ::testing::Values(FailedSheet{"cancel", "UserCancelled; details = the player closed the payment sheet"},
        FailedSheet{"decline", "PaymentDeclined; details = the bank refused the payment"}),
    [](const ::testing::TestParamInfo<FailedSheet>& info) { return std::string(info.param.Answer); });

class StockStoreScriptTest : public ::testing::Test {
protected:
    StockStoreScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"store-purchase"};
};

TEST_F(StockStoreScriptTest, TheServerRefusesTheReceiptAndTheReloadedGameDoesNotSendItAgain)
{
    const int crystals = SampleCrystals(_server);
    // The stand-in signs with a key the server, started already, does not hold.
    const StoreSetting key(FakeStoreController::TEST_KEY_VARIABLE, "notthestorekey");
    std::string output;
    const int status = _run.Play(_server,
        std::string(OPEN_WEEKLY_PACK) + "tap-ui _weeklyItem/buyButton\nwait-ui InfoScreen\nwait 1\n"
            "check-window InfoScreen\ntap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 2\nwait-loaded\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1U) << "the refused transaction is not sent again in this run\n" << output;
    EXPECT_EQ(payments[0]["pos"], 204);
    EXPECT_NE(output.find("[StoreIAP]: Server error ga_204"), std::string::npos) << output;
    EXPECT_EQ(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value(CRYSTALS, -1), crystals);
}

TEST_F(StockStoreScriptTest, APurchaseLeftPendingAtTheStoreIsCreditedAtTheNextStart)
{
    const int crystals = SampleCrystals(_server);
    std::string output;
    {
        // The payment sheet is still open when the game is closed.
        const StoreSetting held(FakeStoreController::ANSWER_VARIABLE, "hold");
        ASSERT_EQ(_run.Play(_server, std::string(OPEN_WEEKLY_PACK) + "tap-ui _weeklyItem/buyButton\nwait 2\nquit\n", 60,
                      output),
            0)
            << output;
    }
    ASSERT_TRUE(FarmScriptRun::Sent(_server, "payment").empty()) << output;
    EXPECT_EQ(LastStoredPayments(output), WEEKLY_PACK_STORED);

    ASSERT_EQ(_run.Play(_server, "wait-loaded\nwait 3\nquit\n", 60, output), 0) << output;
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    EXPECT_EQ(payments[0]["pos"], 204) << "the position bought before the restart";
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;
    EXPECT_EQ(LastStoredPayments(output), "[info] [StoreIAP]: []");
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(CRYSTALS, -1), crystals + 250) << record["items"].dump();
    EXPECT_EQ(record.value("paid_transactions", engine::json::Value::array()).size(), 1U);

    // Confirmed at the store, it is not reported again.
    ASSERT_EQ(_run.Play(_server, "wait-loaded\nwait 2\nquit\n", 60, output), 0) << output;
    EXPECT_EQ(FarmScriptRun::Sent(_server, "payment").size(), 1U) << output;
}

TEST_F(StockStoreScriptTest, APurchaseWaitingForAnApprovalSendsNothingAndKeepsItsPosition)
{
    const StoreSetting deferred(FakeStoreController::ANSWER_VARIABLE, "defer");
    std::string output;
    ASSERT_EQ(_run.Play(_server,
                  std::string(OPEN_WEEKLY_PACK) + "tap-ui _weeklyItem/buyButton\nwait 2\ncheck-window BuySuperMoney2Window\nquit\n",
                  60, output),
        0)
        << output;
    EXPECT_NE(output.find("[StoreIAP]: OnPurchaseDeferred product=ga_204"), std::string::npos) << output;
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "payment").empty()) << output;
    EXPECT_TRUE(FarmScriptRun::Logs(_server, "pay_error").empty()) << output;
    EXPECT_EQ(LastStoredPayments(output), WEEKLY_PACK_STORED);
}

} // namespace
