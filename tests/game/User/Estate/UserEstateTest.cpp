// The estate's level goal and level-up reward: the items it counts in, the
// reward taken (added at once, confirmed by one command) or doubled by an
// advert, and how a reward is announced: to the estate screens at once, or
// after a map load, by the screens or by the reward window behind a short lock.

#include "game/User/PlayerFixture.h"

#include "Core/Locker.h"
#include "Map/MapLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Estate/ServerEstate.h"
#include "Static/Areas/Area.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "Static/Items/Item.h"
#include "UI/HUD/HUD.h"
#include "UI/MapLoaderView.h"
#include "User/Estate/UserEstate.h"
#include "User/Estate/UserEstateScreens.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ESTATE_EXP = 7;
constexpr int ESTATE_MONEY = 8;
// Two eggs (item 4) and thirty coins (item 1).
const std::vector<ItemCount> REWARD_ITEMS{ItemCount(4, 2), ItemCount(1, 30)};
// The items are listed in the same order as in REWARD_ITEMS, because the tests compare whole
// vectors. The advert_id has to come out again as the announced advert point.
constexpr const char* REWARD = R"({"levelup_reward": {"items": [{"id": 4, "cnt": 2}, {"id": 1, "cnt": 30}],
    "advert_id": 32}})";

// Stands in for the real screens: it keeps the windows it is asked to open and answers adverts by
// two flags, so the estate's choices can be read without any interface.
class ScriptedScreens : public UserEstateScreens {
public:
    engine::Promise<void> OpenRewardWindow(RewardWindow window) override
    {
        // The whole description is kept, callbacks included, so a test can later call GetReward or
        // HaveAd as the window would. The resolved promise acts as a window closed at once.
        Windows.push_back(std::move(window));
        return engine::Promise<void>::Resolved();
    }
    bool IsEstateLevelUpAdvAvailable() const override { return AdvertReady; }
    engine::Promise<AdOptions> ShowEstateLevelUpAdvert() override
    {
        // An unwatched advert is a rejected promise, which is what leads the estate to its failure
        // callback.
        if (!Watched) {
            return engine::Promise<AdOptions>::Rejected();
        }
        AdOptions options;
        // This id travels through the estate into the confirmation command, where Confirmations()
        // reads it as adp_id.
        options.Adp_id = AD_REWARD_ESTATE_LEVEL_UP;
        return engine::Promise<AdOptions>::Resolved(options);
    }

    std::vector<RewardWindow> Windows;
    bool AdvertReady = false;
    bool Watched = true;
};

// One raise of a reward event, copied so that it can be checked after the handler has returned.
struct Announced {
    std::vector<ItemCount> Items;
    std::optional<int> AdvertPoint;
};

// Builds an estate for the current player over scripted screens and feeds it server sections as
// JSON text through Update. What comes out is seen in four places: the player's items, the
// operations queued on the network, the windows kept by Screens, and the reward events.
// StartMapLoad and FinishMapLoad frame the cases where a reward arrives during a load.
// StartMapLoad has to come first, since it creates the loader whose event the other raises.
class UserEstateTest : public test::PlayerFixture {
protected:
    UserEstateTest()
    {
        // The catalogue is loaded before the estate is built, because the estate already has its
        // experience and money items before any section arrives.
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "7": {"id": 7, "#id": "estate_exp"}, "8": {"id": 8, "#id": "estate_money"}}})"}});
        Estate = std::make_shared<UserEstate>(*Game::User, Screens);
        // Every operation is noted as it is queued, so a test can count commands without waiting
        // for an answer.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Sent.push_back(operation); });
    }

    ~UserEstateTest() override
    {
        // The handler captures this and must go before the members do. The globals below point at
        // objects that StartMapLoad made or at _host, so they are cleared while those members
        // still exist; without a map load the resets change nothing.
        _queued.Dispose();
        Game::MapLoader.reset();
        Game::Locker = nullptr;
        Game::HUD = nullptr;
        Utils::setMainContainer(nullptr);
    }

    void Update(const std::string& section) const
    {
        const auto estate = engine::json::FromText<ServerEstate>(section);
        // A failed ASSERT leaves only this helper and not the test that called it, hence the
        // section text in the message.
        ASSERT_TRUE(estate.has_value()) << section;
        // The parsed section is a local passed by pointer, so the estate has to take what it needs
        // during the call.
        Estate->Update(&*estate);
    }

    // The advert points the sent confirmations carry, 0 for none.
    std::vector<int> Confirmations() const
    {
        std::vector<int> points;
        for (const auto& operation : Sent) {
            // The request is read in the form it would be sent. Each queued operation is checked
            // for the action name, so an unrelated command fails the test and does not pass as a
            // confirmation.
            const engine::json::Value request = operation->RequestObject()->Write();
            EXPECT_EQ(request.value("action", std::string()), "estate_levelup_reward");
            points.push_back(request.value("adp_id", 0));
        }
        return points;
    }

    // The map loading screen is up, with the HUD's input locker and a routine host.
    void StartMapLoad()
    {
        engine::GameObject& hud = engine::GameObject::Create("HUD");
        Game::HUD = &hud.AddComponent<HUD>();
        engine::GameObject& view = engine::GameObject::Create("MapLoaderView", &hud);
        view.AddComponent<MapLoaderView>();
        view.SetActive(true);
        Game::Locker = &engine::GameObject::Create("Locker", &hud).AddComponent<Locker>();
        // No map is really loaded: this loader only offers the event that FinishMapLoad raises by
        // hand, which lets a test choose the exact moment.
        Game::MapLoader = std::make_shared<MapLoader>();
        Utils::setMainContainer(&_host);
    }

    void FinishMapLoad() { Game::MapLoader->MapLoadedEvent.Invoke(_map); }

    // The vector is captured by reference, so it must outlive the subscription. Tests declare it
    // first and dispose of the handle before they end.
    engine::Disposable Record(UserEstate::RewardEvent& event, std::vector<Announced>& into)
    {
        return event.Subscribe([&into](const std::vector<ItemCount>& items, std::optional<int> point) {
            into.push_back({items, point});
        });
    }

    // Shared with the estate, so a test can change the flags after construction and the estate
    // sees the change.
    std::shared_ptr<ScriptedScreens> Screens = std::make_shared<ScriptedScreens>();
    std::shared_ptr<UserEstate> Estate;
    std::vector<std::shared_ptr<IOperation>> Sent;

private:
    engine::Disposable _queued;
    engine::RoutineRunner _host{_application};
    UserMap _map{"me", std::make_shared<Area>()};
};

TEST_F(UserEstateTest, TheItemsAreTheCataloguesEstateItemsUntilTheServerNamesOthers)
{
    ASSERT_NE(Estate->ExpItem, nullptr);
    EXPECT_EQ(Estate->ExpItem->Id, ESTATE_EXP);
    EXPECT_EQ(Estate->MoneyItem->Id, ESTATE_MONEY);

    // This section names no items and the next one has no experience numbers. Each absent key must
    // leave the stored value alone, so 50 and 20 survive the second update.
    Update(R"({"need_exp": 50, "last_need_exp": 20, "level": 3})");
    EXPECT_EQ(Estate->ExpItem->Id, ESTATE_EXP);
    EXPECT_EQ(Estate->NeedExp, 50);
    EXPECT_EQ(Estate->LastNeedExp, 20);

    Update(R"({"exp_it": 4, "money_it": 3})");
    EXPECT_EQ(Estate->ExpItem->Id, EGG);
    EXPECT_EQ(Estate->MoneyItem->Id, EXP);
    EXPECT_EQ(Estate->NeedExp, 50);
    EXPECT_EQ(Estate->LastNeedExp, 20);
    EXPECT_FALSE(Estate->RewardItems.has_value());
}

TEST_F(UserEstateTest, TheSectionsViewedRegionsReachTheEstateMapOnceThePlayerHasOne)
{
    auto areas = engine::json::Parse(R"({"1": {"id": 1, "type": 1}, "2000": {"id": 2000, "type": 2}})");
    // Area 1 acts as the farm and 2000 as the estate, so the player can first have maps without
    // having an estate.
    Game::Static->Areas = std::make_shared<Areas>(&*areas);
    Game::User->Maps = std::make_shared<UserMaps>("me");
    ASSERT_NE(Game::User->Maps->Farm(), nullptr);
    // Region 1 is sent too early on purpose. The final list holds just 2 and 0, which shows that
    // it was dropped and not kept for later.
    Update(R"({"view_reg": [1]})");
    EXPECT_EQ(Estate->UserMap(), nullptr) << "the farm is no estate: the regions are dropped";

    // From this lookup on the player has a map for area 2000, and the estate finds the same
    // object.
    UserMap* estate = (*Game::User->Maps)[2000];
    ASSERT_EQ(Estate->UserMap(), estate);
    Update(R"({"view_reg": [2, 0]})");
    // A section without view_reg must not empty the regions just stored.
    Update(R"({"need_exp": 50})");

    const auto* viewed = estate->GetUserMapComponent<UserMapViewedComponent>();
    ASSERT_NE(viewed, nullptr);
    EXPECT_EQ(viewed->GetViewedRegions(), (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(Estate->NeedExp, 50);
}

TEST_F(UserEstateTest, TakingTheRewardAddsItAtOnceAndConfirmsItWithOneCommand)
{
    Update(REWARD);

    engine::Promise<void> taken = Estate->GetLevelUpReward();

    // No answer from the server has been given at this point, so the promise does not wait for
    // one.
    EXPECT_TRUE(taken.IsResolved());
    EXPECT_EQ(Items().Get(EGG, 1), 2);
    EXPECT_EQ(Items().Get(COINS, 1), 30);
    EXPECT_EQ(Confirmations(), std::vector<int>{0});
    EXPECT_FALSE(Estate->RewardItems.has_value());

    // Nothing is held any more: a second tap neither adds nor sends.
    EXPECT_TRUE(Estate->GetLevelUpReward().IsResolved());
    EXPECT_EQ(Items().Get(EGG, 1), 2);
    EXPECT_EQ(Sent.size(), 1u);
}

TEST_F(UserEstateTest, AWatchedAdvertDoublesTheRewardAndAnUnwatchedOneLeavesItHeld)
{
    struct Case {
        bool Watched;
        int Eggs;
        std::vector<int> Confirmations;
        bool Held;
    };
    // The reward is 2 eggs and 30 coins. Watched, it is added twice, giving 4 and 60, and the
    // confirmation carries the advert's id. Unwatched, nothing is added or sent and the reward
    // stays held.
    const Case cases[] = {{true, 4, {UserEstateScreens::AD_REWARD_ESTATE_LEVEL_UP}, false}, {false, 0, {}, true}};
    for (const Case& c : cases) {
        // Both counts go back to zero and Sent is emptied, so the second case does not see what
        // the first one added.
        const std::map<int, int> none{{EGG, 0}, {COINS, 0}};
        Items().Update(&none, 1);
        Sent.clear();
        Screens->Watched = c.Watched;
        Update(REWARD);
        int afterShow = 0;
        int failed = 0;

        Estate->ShowAdForReward([&] { ++afterShow; }, [&] { ++failed; });

        EXPECT_EQ(Items().Get(EGG, 1), c.Eggs) << c.Watched;
        // The reward has 15 coins for each egg, so the expected coins follow from the eggs: 4
        // gives 60 and 0 gives 0.
        EXPECT_EQ(Items().Get(COINS, 1), c.Eggs * 15) << c.Watched;
        EXPECT_EQ(Confirmations(), c.Confirmations) << c.Watched;
        EXPECT_EQ(Estate->RewardItems.has_value(), c.Held) << c.Watched;
        EXPECT_EQ(afterShow, c.Watched ? 1 : 0);
        EXPECT_EQ(failed, c.Watched ? 0 : 1);
    }
    // The reward an advert did not pay for can still be taken.
    Estate->GetLevelUpReward();
    // The last case left zero eggs and a held reward, so taking it now gives the plain 2 and not a
    // doubled 4.
    EXPECT_EQ(Items().Get(EGG, 1), 2);
}

TEST_F(UserEstateTest, WithTheEstateScreensListeningARewardIsRaisedAtOnceAndNoWindowOpens)
{
    std::vector<Announced> changed;
    // The subscription comes before the update, because a reward is announced when it arrives and
    // a listener is what keeps the window from being used.
    engine::Disposable listening = Record(Estate->EstateRewardChanged, changed);

    Update(REWARD);

    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Items, REWARD_ITEMS);
    EXPECT_EQ(changed[0].AdvertPoint, 32);
    EXPECT_TRUE(Screens->Windows.empty());
    // Announcing does not claim: the items stay held until they are taken.
    EXPECT_EQ(Estate->RewardItems, REWARD_ITEMS);
    listening.Dispose();
}

TEST_F(UserEstateTest, AnotherPlayersRewardIsHeldAndNeverAnnounced)
{
    // This estate belongs to a user other than Game::User. It has both a listener and a map load,
    // so either way of announcing would show up.
    UserData other("friend");
    auto estate = std::make_shared<UserEstate>(other, Screens);
    std::vector<Announced> changed;
    engine::Disposable listening = Record(estate->EstateRewardChanged, changed);
    StartMapLoad();

    const auto section = engine::json::FromText<ServerEstate>(REWARD);
    ASSERT_TRUE(section.has_value());
    estate->Update(&*section);
    FinishMapLoad();
    // Longer than the wait after which the player's own reward opens its window, so a delayed one
    // would have appeared by now.
    Frames(40);

    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(Screens->Windows.empty());
    EXPECT_EQ(estate->RewardItems, REWARD_ITEMS);
    listening.Dispose();
}

TEST_F(UserEstateTest, ARewardDuringAMapLoadOpensTheWindowHalfASecondAfterTheMapHasLoaded)
{
    StartMapLoad();
    Screens->AdvertReady = true;

    Update(REWARD);
    // More frames than the delay itself needs. No window here shows that the delay starts with the
    // end of the load and not with the update.
    Frames(40);
    EXPECT_TRUE(Screens->Windows.empty());
    EXPECT_FALSE(Game::Locker->IsLockedByKey(UserEstate::AFTER_LOAD_REWARD_LOCK));

    FinishMapLoad();
    // The lock closes the gap between the loaded map and the window, and it is let go by the time
    // the window is asked for.
    EXPECT_TRUE(Game::Locker->IsLockedByKey(UserEstate::AFTER_LOAD_REWARD_LOCK));
    // After 20 frames the half second is still running, and the 10 more take it past the end, so
    // the two checks hold the delay between 20 and 30 frames.
    Frames(20);
    EXPECT_TRUE(Screens->Windows.empty());
    Frames(10);

    EXPECT_FALSE(Game::Locker->IsLockedByKey(UserEstate::AFTER_LOAD_REWARD_LOCK));
    ASSERT_EQ(Screens->Windows.size(), 1u);
    const UserEstateScreens::RewardWindow& window = Screens->Windows[0];
    EXPECT_EQ(window.Items, REWARD_ITEMS);
    EXPECT_EQ(window.Type, 2);
    EXPECT_EQ(window.AdvertPoint, 32);
    EXPECT_TRUE(window.MinimizeTop);
    EXPECT_TRUE(window.DropOnClose);
    EXPECT_TRUE(window.HaveAd());

    // The window's callback claims like a direct call: single amounts, and a confirmation without
    // an advert id.
    window.GetReward();
    EXPECT_EQ(Items().Get(EGG, 1), 2);
    EXPECT_EQ(Confirmations(), std::vector<int>{0});

    // The handler went with the first load.
    FinishMapLoad();
    Frames(40);
    EXPECT_EQ(Screens->Windows.size(), 1u);
}

TEST_F(UserEstateTest, WithTheEstateScreensListeningARewardDuringALoadReachesThemAfterTheLoad)
{
    std::vector<Announced> changed;
    std::vector<Announced> beforeLoad;
    engine::Disposable listening = Record(Estate->EstateRewardChanged, changed);
    // The two events are recorded apart, since a reward held back by a load must arrive through
    // the second one alone.
    engine::Disposable listeningBeforeLoad = Record(Estate->EstateRewardChangedBeforeLoad, beforeLoad);
    StartMapLoad();

    Update(REWARD);
    EXPECT_TRUE(beforeLoad.empty());
    FinishMapLoad();
    // The second raise checks that the announcement is made once per reward and not once per load.
    FinishMapLoad();
    Frames(40);

    EXPECT_TRUE(changed.empty());
    ASSERT_EQ(beforeLoad.size(), 1u);
    EXPECT_EQ(beforeLoad[0].Items, REWARD_ITEMS);
    EXPECT_EQ(beforeLoad[0].AdvertPoint, 32);
    EXPECT_TRUE(Screens->Windows.empty());
    // No window is coming, so there is no wait to cover and the input lock is not taken.
    EXPECT_FALSE(Game::Locker->IsLockedByKey(UserEstate::AFTER_LOAD_REWARD_LOCK));
    listening.Dispose();
    listeningBeforeLoad.Dispose();
}

} // namespace
