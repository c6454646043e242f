// Applying an answer that passed the checks: the player records, the global
// section, the drops, the switches, a forced change of account, server
// commands, the server windows and payments, in their order.

#include "game/User/PlayerFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "UI/ServerWindowsController.h"
#include "User/ServerDataUpdater.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Journals the window names the server asks for.
class JournalWindows : public ServerWindowsController {
public:
    explicit JournalWindows(std::vector<std::string>& journal) : _journal(journal) {}

    void Update(const std::vector<std::string>& names) override { _journal.push_back("windows " + names.front()); }
    void UpdateOnIdle(const std::vector<std::string>& names) override
    {
        _journal.push_back("idle windows " + names.front());
    }

private:
    std::vector<std::string>& _journal;
};

class ServerDataUpdaterApplyTest : public test::PlayerFixture {
protected:
    static ServerUser RecordOf(const std::string& uid)
    {
        ServerUser record;
        record.Info.emplace();
        record.Info->Uid = uid;
        return record;
    }

    static void AddUser(BaseApiResponse& response, const std::string& key, ServerUser record)
    {
        if (response.Users == nullptr) {
            response.Users = std::make_shared<BaseApiResponse::Map<ServerUser>>();
        }
        (*response.Users)[key] = std::move(record);
    }

    static ServerDrop DropOf(int itemId, int count, bool onlyForShow, bool add)
    {
        ServerDrop drop;
        drop.Items = std::vector<ItemCount>{ItemCount(itemId, count)};
        drop.OnlyForShow = onlyForShow;
        drop.NeedAddToUserItems = add;
        return drop;
    }

    static BaseApiResponse PaymentOf(int coins)
    {
        BaseApiResponse response;
        response.Payment = std::vector<ItemCount>{ItemCount(COINS, coins)};
        return response;
    }

    ServerDataUpdater _updater;
};

TEST_F(ServerDataUpdaterApplyTest, TheSignedInPlayerComesFirstAndMissingUidsAreTakenFromTheKeys)
{
    BaseApiResponse response;
    AddUser(response, "b", RecordOf("b"));
    AddUser(response, "me", ServerUser{});
    AddUser(response, "a", RecordOf(""));
    std::vector<std::string> uids;
    auto subscription = _updater.UpdatedUser.Subscribe([&](const ServerUser& record) {
        ASSERT_TRUE(record.Info.has_value());
        uids.push_back(record.Info->Uid);
    });

    _updater.Update(response);

    EXPECT_EQ(uids, (std::vector<std::string>{"me", "b", "a"}));
    subscription.Dispose();
}

TEST_F(ServerDataUpdaterApplyTest, ThePartsOfAnAnswerAreAppliedInTheirOrder)
{
    BaseApiResponse response = PaymentOf(10);
    response.Drop = std::vector<ServerDrop>{DropOf(EGG, 2, false, false)};
    response.Global = std::make_shared<ServerGlobalData>();
    response.Windows = std::vector<std::string>{"daily"};
    response.WindowsOnIdle = std::vector<std::string>{"rate"};
    response.PaymentPositions = std::vector<std::int32_t>{7, 3};
    AddUser(response, "other", RecordOf("other"));
    AddUser(response, "me", RecordOf("me"));
    std::vector<std::string> journal;
    auto users = _updater.UpdatedUser.Subscribe(
        [&](const ServerUser& record) { journal.push_back("user " + record.Info->Uid); });
    auto global = Game::User->GlobalUpdated.Subscribe([&] { journal.push_back("global"); });
    auto items = Items().UpdateItem.Subscribe([&](const ItemCount& change) {
        journal.push_back("item " + std::to_string(change.ItemId) + "=" + std::to_string(change.Count));
    });
    Game::ServerWindowsController = std::make_shared<JournalWindows>(journal);
    _updater.PaymentPromise.Then([&] { journal.push_back("payment shown"); });
    const EventController::EventDelegate<UserEvents::OnPositionBuyEnd> onPosition(
        this, [&](const UserEvents::OnPositionBuyEnd& event) {
            journal.push_back("position " + std::to_string(event.PositionId));
        });
    EventController::AddListener(onPosition);

    _updater.Update(response);

    EXPECT_EQ(journal,
        (std::vector<std::string>{"user me", "user other", "global", "item 4=2", "windows daily", "idle windows rate",
            "item 1=10", "payment shown", "position 7", "position 3"}));
    EventController::RemoveListener(onPosition);
    Game::ServerWindowsController.reset();
    users.Dispose();
    global.Dispose();
    items.Dispose();
}

TEST_F(ServerDataUpdaterApplyTest, TheTesterFlagSwitchesTheDebugConsoleOnlyOnceTheGameHasLoaded)
{
    const bool before = Game::IsDebugConsole();
    BaseApiResponse response;
    response.Tester = !before;
    Game::IsLoaded.SetValue(false);

    _updater.Update(response);
    EXPECT_EQ(Game::User->IsTester(), !before);
    EXPECT_EQ(Game::IsDebugConsole(), before);

    Game::IsLoaded.SetValue(true);
    _updater.Update(BaseApiResponse{});
    EXPECT_EQ(Game::IsDebugConsole(), !before);
    Game::SetIsDebugConsole(before);
}

TEST_F(ServerDataUpdaterApplyTest, DropsAreCountedOnlyOnceTheGameHasLoaded)
{
    struct Case {
        std::string Name;
        bool Loaded;
        bool WaitingForLastUpdates;
        bool OnlyForShow;
        bool Add;
        int ExpectedEggs;
        bool ExpectedError;
    };
    const std::vector<Case> cases = {
        {"a drop", true, false, false, false, 2, false},
        {"a shown drop the client adds", true, false, true, true, 2, false},
        {"a shown drop the server counted", true, false, true, false, 0, false},
        {"before loading", false, false, false, false, 0, true},
        {"the last answers of a reload", false, true, false, false, 0, false},
    };
    for (const Case& item : cases) {
        Items().Set(*Game::Static->Items->Get(EGG), 1, 0);
        Game::IsLoaded.SetValue(item.Loaded);
        Game::WaitingForLastUpdates = item.WaitingForLastUpdates;
        BaseApiResponse response;
        response.Drop = std::vector<ServerDrop>{DropOf(EGG, 2, item.OnlyForShow, item.Add)};
        LogRecord log;

        _updater.Update(response);

        EXPECT_EQ(Items().Get(EGG, 1), item.ExpectedEggs) << item.Name;
        EXPECT_EQ(!log.Texts(engine::LogLevel::Error).empty(), item.ExpectedError) << item.Name;
    }
}

TEST_F(ServerDataUpdaterApplyTest, AForcedChangeOfAccountStopsTheRestOfTheAnswer)
{
    struct Case {
        std::string Name;
        std::optional<BaseApiResponse::ForceChangeUidData> Change;
        std::optional<std::string> Message;
        std::string ExpectedUid;
        int ExpectedCoins;
    };
    const std::vector<Case> cases = {
        {"the section", BaseApiResponse::ForceChangeUidData{"new", "secret"}, std::nullopt, "new", 0},
        {"the section without a key", BaseApiResponse::ForceChangeUidData{"new", std::nullopt}, std::nullopt, "me", 10},
        {"the command", std::nullopt, "/forcechangeuid new secret", "new", 0},
        {"quoted arguments", std::nullopt, "/forcechangeuid \"new one\"secret", "new one", 0},
        {"the command with one argument", std::nullopt, "/forcechangeuid new", "me", 10},
        {"another command", std::nullopt, "/rateus", "me", 10},
        {"a plain message", std::nullopt, "forcechangeuid new secret", "me", 10},
    };
    for (const Case& item : cases) {
        Game::User->RegisterData->Uid = "me";
        Items().Set(*Game::Static->Items->Get(COINS), 1, 0);
        // A forced change reloads the game, which invalidates the request manager.
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_http);
        Game::IsLoaded.SetValue(true);
        BaseApiResponse response = PaymentOf(10);
        response.ForceChangeUid = item.Change;
        response.Message = item.Message;
        LogRecord log;

        _updater.Update(response);

        EXPECT_EQ(Game::User->Uid(), item.ExpectedUid) << item.Name;
        EXPECT_EQ(Items().Money1(), item.ExpectedCoins) << item.Name;
        for (const auto& [level, text] : log.Lines()) {
            EXPECT_EQ(text.find("secret"), std::string::npos) << item.Name << ": " << text;
        }
    }
}

TEST_F(ServerDataUpdaterApplyTest, TheSwitchesOfAnAnswerReachTheGameAndAbsentOnesChangeNothing)
{
    Game::Static->Settings = std::make_shared<Settings>();
    BaseApiResponse response;
    response.DebugConsole = false;
    response.EnergyLogger = true;
    response.GDPR = true;

    _updater.Update(response);
    _updater.Update(BaseApiResponse{});

    EXPECT_FALSE(Game::NeedDebugConsole);
    EXPECT_TRUE(Game::IsEnergyLogger());
    EXPECT_TRUE(Game::Static->Settings->NEED_GDPR_FROM_SERVER);
    Game::NeedDebugConsole = true;
    Game::SetIsEnergyLogger(false);
}

TEST_F(ServerDataUpdaterApplyTest, APaymentCountsAtOnceAndIsShownOnceThePurchaseReleasesTheLock)
{
    bool shown = false;
    _updater.PaymentPromise.Then([&] { shown = true; });
    _updater.LockPaymentPromise();

    _updater.Update(PaymentOf(10));
    EXPECT_EQ(Items().Money1(), 10);
    EXPECT_FALSE(shown);

    _updater.UnlockPaymentPromise();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(_updater.PaymentPromise.IsPending());
    EXPECT_TRUE(_updater.WaitToUnlockPayment().IsResolved());
}

TEST_F(ServerDataUpdaterApplyTest, EntitiesOfAPaymentAreShownButNotCounted)
{
    bool shown = false;
    _updater.PaymentPromise.Then([&] { shown = true; });
    BaseApiResponse response;
    response.PaymentEntity = std::vector<std::int32_t>{5, 5};
    response.PaymentEntityCount.emplace()[7] = 3;

    _updater.Update(response);

    EXPECT_TRUE(shown);
    EXPECT_EQ(Items().Get(NULL_ITEM, 1), 0);
    EXPECT_TRUE(Items().GetAreaItems(1).empty());
}

TEST_F(ServerDataUpdaterApplyTest, ALockHeldByAPromiseEndsWithItAndANewLockReleasesTheOld)
{
    engine::Promise<void> purchase;
    _updater.LockPaymentByPromise(purchase);
    auto first = _updater.WaitToUnlockPayment();
    EXPECT_TRUE(first.IsPending());

    purchase.Resolve();
    EXPECT_TRUE(first.IsResolved());

    _updater.LockPaymentPromise();
    auto second = _updater.WaitToUnlockPayment();
    _updater.LockPaymentPromise();
    EXPECT_TRUE(second.IsResolved());
    EXPECT_TRUE(_updater.WaitToUnlockPayment().IsPending());
    _updater.UnlockPaymentPromise();
}

TEST_F(ServerDataUpdaterApplyTest, AWaiterThatComesAfterAPaymentWaitsForTheNextOne)
{
    _updater.Update(PaymentOf(1));
    auto next = _updater.PaymentPromise;
    EXPECT_TRUE(next.IsPending());

    _updater.Update(PaymentOf(1));
    EXPECT_TRUE(next.IsResolved());
}

} // namespace
