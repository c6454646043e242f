// The collectors' commands against a scripted server: a collect hides its
// contract until its answer is applied or the command is dropped, a purchase
// pays at once, and a speed-up goes out alone for what the player can pay.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/AnimalCollectors/AnimalCollectorsCatalogue.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/Locker.h"
#include "Network/Queries/Operations/Api/Session/OnlineOperation.h"
#include "Static/StaticData.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using test::NOW;
// Follows a collector's commands from the call to the server and back. Fill gives a house its
// product and Hold sets the purse, after which the tests call collect, buy or speed-up and compare
// the local state with what was queued or sent. Collects travel together in a batch, while a
// speed-up is a request of its own. The three also differ in when they touch local state: a
// collect hides a contract, a buy pays on the spot, and a speed-up leaves the crystals for the
// server to take.
constexpr int COINS = 1;
constexpr int CRYSTALS = 2;

using test::RecordingBankWindows;

// A player record of the signed-in player "u42" with one section.
std::string Answer(const std::string& key, const std::string& section)
{
    // The section is pasted in as it stands, so it must be valid JSON already, while the key gets
    // its quotes here.
    return R"({"users": {"u42": {"info": {"uid": "u42"}, ")" + key + R"(": )" + section + "}}}";
}

class AnimalCollectorCommandsTest : public QueryManagerFixture {
protected:
    AnimalCollectorCommandsTest()
    {
        // The clock is fixed before the catalogue and the player are set up, so whatever they read
        // of the time is the same in each run.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart(test::CollectorCatalogue()));
        Game::User->Init();
        Game::Checks = std::make_shared<GameChecks>(Windows);
        // Records the text of an operation as it is queued, so a test can check a command without
        // waiting for the server.
        _queued = Manager().OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->ToString()); });
    }

    ~AnimalCollectorCommandsTest() override
    {
        // The handler writes into this object's Queued list, so it is detached before the members
        // go away.
        _queued.Dispose();
        Game::Checks.reset();
        Game::Static.reset();
    }

    static UserItems& Items() { return *Game::User->Items; }
    static UserAnimalCollector& Dogs() { return *Game::User->Dogs; }

    // The house holds `value` units for good: its end time has passed.
    template <class Record, class Collector>
    static void Fill(Collector& collector, float value)
    {
        Record record;
        record.Slot = ServerAnimalCollector::AnimalCollectorSlot{value, 60, NOW - 1};
        collector.Update(&record);
    }

    // Sets the counts to these values and does not add to them, so a loop can reset the purse for
    // a new case.
    static void Hold(const std::map<int, int>& counts) { Items().Update(&counts, 1); }

    std::shared_ptr<RecordingBankWindows> Windows = std::make_shared<RecordingBankWindows>();
    std::vector<std::string> Queued;

private:
    engine::Disposable _queued;
};

TEST_F(AnimalCollectorCommandsTest, ACollectHidesItsContractUntilTheAnswerBringsTheServersValues)
{
    LogRecord log;
    UserBees& bees = *Game::User->Bees;
    // Ten units make two bee contracts of 5. Two collects hide both, and a third has nothing left
    // to ask for and is refused.
    Fill<ServerBees>(bees, 10);
    _server.Push({200, R"({"responses": [)" + Answer("bee", R"({"slot": {"h": 5}})") + "]}"});

    EXPECT_TRUE(bees.AnimalCollect(1));
    EXPECT_EQ(bees.GetReadyContractsCount(), 1);
    EXPECT_TRUE(bees.AnimalCollect(1));
    EXPECT_EQ(bees.GetReadyContractsCount(), 0);
    EXPECT_FALSE(bees.AnimalCollect(1)) << "both contracts are already asked for";
    // The 5 units in the answer make one ready contract. Waiting for the count as well as the
    // value shows that the hidden contracts were released when the answer came.
    ASSERT_TRUE(RunUntil([&] { return bees.ProductValue == 5 && bees.GetReadyContractsCount() == 1; }));

    ASSERT_EQ(_server.Requests().size(), 1U);
    const engine::json::Value sent = SentJson(_server.Requests()[0])["requests"];
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0]["action"], "beegethoneycomb");
    EXPECT_EQ(sent[0]["areaid"], 1);
    // The count before a collect falls from 2 to 0 while the other number rises with the collects
    // under way. The refused third call leaves just its first line.
    const std::vector<std::string> expected = {"UserBees contracts before collect 2",
        "UserBees contracts before server update 1", "UserBees contracts before collect 1",
        "UserBees contracts before server update 2", "UserBees contracts before collect 0"};
    std::vector<std::string> lines;
    for (const std::string& text : log.Texts(engine::LogLevel::Debug)) {
        if (text.rfind("UserBees", 0) == 0) {
            lines.push_back(text);
        }
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(AnimalCollectorCommandsTest, ADroppedCollectGivesItsContractBack)
{
    // With 10 units to a contract, 25 units make two ready contracts, and the 5 left over do not
    // count.
    Fill<ServerAnimalCollector>(Dogs(), 25);
    _server.Push({200, "{}", false, 300});
    Manager().RequestPromise(std::make_shared<OnlineOperation>(), false).Done([](const auto&) {});

    ASSERT_TRUE(Dogs().AnimalCollect(1));
    EXPECT_EQ(Dogs().GetReadyContractsCount(), 1);
    Frame();
    // The collect is still unanswered here. Resetting the manager drops it, and the contract it
    // hid must come back or it would stay out of reach until a later answer.
    Manager().ResetManager();

    EXPECT_EQ(Dogs().GetReadyContractsCount(), 2);
    EXPECT_TRUE(Dogs().AnimalCollect(1));
}

TEST_F(AnimalCollectorCommandsTest, ABuyPaysTheNextAnimalAtOnceOrIsRefusedWithNothingSpentOrSent)
{
    struct Case {
        const char* Name;
        int Animals;
        int Coins;
        bool Bought;
        int CoinsAfter;
        std::vector<GameChecksWindows::BankPage> Banks;
    };
    // The first animal costs 150, so 200 coins leave 50 and 100 coins open the bank. With three
    // animals the house is full and the purchase is refused without a bank window, since more
    // coins would not help.
    const Case cases[] = {
        {"affordable", 0, 200, true, 50, {}},
        {"short of coins", 0, 100, false, 100, {GameChecksWindows::BankPage::Money}},
        {"past what the house allows", 3, 5000, false, 5000, {}},
    };
    for (const Case& c : cases) {
        Windows->Banks.clear();
        Queued.clear();
        Hold({{COINS, c.Coins}});
        Dogs().AnimalsCount = c.Animals;
        int callbacks = 0;

        EXPECT_EQ(Dogs().AnimalBuy([&] { ++callbacks; }), c.Bought) << c.Name;

        EXPECT_EQ(Items().Get(COINS, 1), c.CoinsAfter) << c.Name;
        EXPECT_EQ(Dogs().AnimalsCount, c.Animals + (c.Bought ? 1 : 0)) << c.Name;
        EXPECT_EQ(callbacks, c.Bought ? 1 : 0) << c.Name;
        EXPECT_EQ(Windows->Banks, c.Banks) << c.Name;
        ASSERT_EQ(Queued.size(), c.Bought ? 1U : 0U) << c.Name;
        if (c.Bought) {
            EXPECT_NE(Queued[0].find("[dogsbuy]"), std::string::npos) << Queued[0];
        }
    }
}

TEST_F(AnimalCollectorCommandsTest, ASpeedUpGoesOutAloneLockedForWhatIsLeftAndItsAnswerIsApplied)
{
    Locker& locker = UseLocker();
    // 23 of a 10-unit contract: 7 units left of a 30-crystal contract.
    ServerAnimalCollector record;
    record.Slot = ServerAnimalCollector::AnimalCollectorSlot{25, 60, NOW + 150};
    Dogs().Update(&record);
    Hold({{CRYSTALS, 50}});
    _server.Push({200, Answer("dogs", R"({"slot": {"h": 30, "tm": 1}})")});
    int callbacks = 0;

    EXPECT_TRUE(Dogs().AnimalSpeedup([&] { ++callbacks; }));
    // The lock is checked before a frame runs, so it is in place from the call itself.
    EXPECT_TRUE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
    ASSERT_TRUE(RunUntil([&] { return Dogs().ProductValue == 30; }));

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Items().Get(CRYSTALS, 1), 50) << "the server takes the crystals";
    EXPECT_EQ(Dogs().GetReadyContractsCount(), 3);
    const engine::json::Value sent = SentJson(_server.Requests().at(0));
    EXPECT_EQ(sent["action"], "dogsforce");
    // Seven of ten units are left, so the price is 30 x 7 / 10 = 21. The action stands at the top
    // of the request and not in a "requests" list, which shows that it went out alone.
    EXPECT_EQ(sent["c"], 21);
}

TEST_F(AnimalCollectorCommandsTest, ASpeedUpThePlayerCannotPayOpensTheBankSendsNothingAndFails)
{
    // 7 units left of a 30-crystal contract cost 21.
    Fill<ServerAnimalCollector>(Dogs(), 3);
    // One crystal short of the 21.
    Hold({{CRYSTALS, 20}});
    int callbacks = 0;

    EXPECT_FALSE(Dogs().AnimalSpeedup([&] { ++callbacks; }));

    // Unlike a refused purchase, a refused speed-up still calls back, so the callback alone does
    // not mean success; the return value tells.
    EXPECT_EQ(callbacks, 1) << "the caller is told either way";
    EXPECT_EQ(Windows->Banks, (std::vector<GameChecksWindows::BankPage>{GameChecksWindows::BankPage::Crystal}));
    Settle();
    EXPECT_EQ(_server.Count(), 0U);
}

} // namespace
