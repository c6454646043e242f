// Loading the friend lists against a scripted server: the order of the
// requests, the friends they add, a failed request ending the full load, the
// social login starting the lists afresh, the friend info with its push
// channels, and the invitation's share with its two link forms.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Network/Queries/ScriptedTransport.h"
#include "game/User/PlayerFixture.h"

#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Adapter/Implements/LocalAdapter.h"
#include "Platform/Adapter/SocialAdapterParams.h"
#include "Platform/Adapter/SocialFriendsStandIn.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Share/AbstractShare.h"
#include "Platform/Mobile/Share/AndroidIosShare.h"
#include "Platform/Mobile/Share/NativeShareStandIn.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/HUD.h"
#include "User/AllUsers.h"
#include "User/Friends/UserFriends.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserChannels.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishes.h"

#include "engine/core/Application.h"
#include "engine/json/RecordCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

class UserFriendsLoadTest : public test::PlayerFixture {
protected:
    UserFriendsLoadTest()
    {
        SocialFriendsStandIn::Reset();
        NativeShareStandIn::Reset();
        Game::Static->Settings = std::make_shared<Settings>();
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::AllUsers->Init(Game::User);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        // Requests with no queued answer of their own get a valid but empty one, so a test scripts
        // only the answers that matter to it.
        Server.SetDefault({200, R"({"users": {}})"});
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // Each record the updater announces is offered to all known players, which is how a
        // friend's card in an answer reaches that friend's data here.
        _applied = Game::ServerDataUpdater->UpdatedUser.Subscribe([](const ServerUser& record) {
            for (const auto& [uid, user] : Game::AllUsers->All) {
                user->Update(record);
            }
        });
        // The scripted server advances once a frame in the network phase; without running frames a
        // request gets no answer.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Adapter = AbstractSocialAdapter::Create<LocalAdapter>(std::make_shared<SocialAdapterParams>());
        engine::GameObject& hud = engine::GameObject::Create("HUD");
        Game::HUD = &hud.AddComponent<HUD>();
        engine::GameObject& spinner = engine::GameObject::Create("Loader", &hud);
        Spinner = &spinner.AddComponent<Loader>();
        Spinner->back = &spinner.AddComponent<engine::Image>();
        Spinner->image = &engine::GameObject::Create("image", &spinner).AddComponent<engine::Image>();
        // The loader starts hidden, so a later IsShowing means that the code under test raised it.
        spinner.SetActive(false);
        Game::User->Friends = std::make_shared<UserFriends>();
        Friends().InitFriends();
        // Subscribed after InitFriends, so notices from the set-up are not counted; tests that
        // compare exact counts also set Updates back to 0 first.
        _updates = Friends().Updated.Subscribe([this] { ++Updates; });
    }
    ~UserFriendsLoadTest() override
    {
        // The subscriptions go first, because their callbacks use this fixture and Game::AllUsers,
        // which is reset further down.
        _updates.Dispose();
        _poll.Dispose();
        _applied.Dispose();
        Game::User->Friends.reset();
        Game::HUD = {};
        Game::Mobile.reset();
        Game::Social.reset();
        Game::ServerDataUpdater.reset();
        Game::AllUsers.reset();
        SocialFriendsStandIn::Reset();
        NativeShareStandIn::Reset();
        GameLocalization::Locale = "en";
    }

    static UserFriends& Friends() { return *Game::User->Friends; }
    static SocialProfile Profile(const std::string& uid)
    {
        SocialProfile profile;
        profile.Uid = uid;
        return profile;
    }
    static void Apply(const std::string& sections)
    {
        // The text is left open inside "info", so the sections passed in must close both the info
        // and the record. They may add info keys before the first brace and further sections after
        // it.
        auto record = engine::json::FromText<ServerUser>(R"({"info": {"uid": "me")" + sections);
        ASSERT_TRUE(record.has_value()) << sections;
        Friends().Update(*record);
    }
    static std::vector<std::string> Uids(const UserFriends::Users& users)
    {
        std::vector<std::string> uids;
        for (const auto& user : users) {
            uids.push_back(user->Uid());
        }
        return uids;
    }
    // The players' cards an answer carries.
    static std::string Users(const std::vector<std::string>& uids)
    {
        // For c1 and n1 this gives one "users" object with a card each, holding the uid and level
        // 1. An empty list gives {"users": {}}, an answer in which nobody is known.
        std::string users;
        for (const std::string& uid : uids) {
            users += (users.empty() ? "" : ",") + ("\"" + uid + R"(": {"info": {"uid": ")" + uid + R"(", "level": 1}})");
        }
        return R"({"users": {)" + users + "}}";
    }
    // Each friend command sent, as its action and the uids it names.
    std::vector<std::string> Wire() const
    {
        // The gap between the action and the uids may not cross a brace, so a match stays within
        // one command and a body with several commands yields one entry for each. An entry looks
        // like: nghbrs ["c1"], or frndinfo "f1" where a single uid is sent as a string.
        static const std::regex command(R"re("action":"(nghbrs|frnd|frndinfo)"[^{}]*?"(?:nghbrs|fids|fid)":(\[[^\]]*\]|"[^"]*"))re");
        std::vector<std::string> sent;
        for (const auto& request : Server.Requests()) {
            for (std::sregex_iterator it(request.Body.begin(), request.Body.end(), command), end; it != end; ++it) {
                sent.push_back((*it)[1].str() + " " + (*it)[2].str());
            }
        }
        return sent;
    }
    bool RunUntil(const std::function<bool()>& done)
    {
        // Bounded at 300 frames so that a promise that never settles fails the test instead of
        // hanging it; the condition is read once more at the end, so success on the last frame
        // still counts.
        for (int frame = 0; frame < 300 && !done(); ++frame) {
            Frame();
        }
        return done();
    }
    // For checks that something did not happen, or that a promise stays pending, where there is no
    // condition to wait for.
    void Settle() { Frames(40); }

    test::ScriptedTransport Server;
    FakeLocalizationServices _texts;
    Loader* Spinner = nullptr;
    int Updates = 0;

private:
    engine::Disposable _applied;
    engine::Disposable _poll;
    engine::Disposable _updates;
};

TEST_F(UserFriendsLoadTest, TheFullLoadAsksForEachListInOrderAndAddsTheFriendsWhoPlay)
{
    SocialFriendsStandIn::AppFriends = {Profile("s1"), Profile("s2")};
    // One uid per source keeps the requests apart: c1 is a custom friend, n1 a neighbour, b1 a
    // subscriber, and s1 and s2 come from the social network.
    Apply(R"(, "custom_friends": "c1"}, "nghbrs": {"n1": 1}, "snghbrs": {"b1": 1}})");
    Server.Push({200, Users({"c1"})});
    Server.Push({200, Users({"n1"})});
    Server.Push({200, Users({"b1"})});
    // The answer leaves out s2 and lists s1 before c1. The expected list drops s2 and keeps the
    // order of the request, fake, c1, s1, so the answer decides who is listed but not where.
    Server.Push({200, Users({"fake", "s1", "c1"})});
    Updates = 0;

    engine::Promise<void> loaded = Friends().Load(false);
    EXPECT_TRUE(Spinner->IsShowing());
    ASSERT_TRUE(RunUntil([&] { return !loaded.IsPending(); }));
    Settle();

    EXPECT_TRUE(loaded.IsResolved());
    EXPECT_EQ(Wire(), (std::vector<std::string>{R"(nghbrs ["c1"])", R"(nghbrs ["n1"])", R"(nghbrs ["b1"])",
                          R"(frnd ["fake","c1","s1","s2"])"}))
        << "custom friends first, then neighbours, subscribers and friends, the network's friends last";
    EXPECT_EQ(Uids(Friends().Friends), (std::vector<std::string>{"fake", "c1", "s1"}))
        << "a friend the server does not know is not listed";
    EXPECT_EQ(Friends().GetReal().size(), 2u) << "the fake friend is no real friend";
    EXPECT_EQ(Updates, 2) << "the custom friend appended, then the full load";
    EXPECT_FALSE(Spinner->IsShowing());
    EXPECT_EQ(SocialFriendsStandIn::Requests, 1);

    // The count is taken after the first load has settled, so any request made by the second Load
    // would show as a difference.
    const std::size_t sent = Server.Count();
    engine::Promise<void> again = Friends().Load(true);
    Settle();
    EXPECT_TRUE(again.IsResolved());
    EXPECT_EQ(Server.Count(), sent) << "a loaded list is not asked for again";
    EXPECT_EQ(SocialFriendsStandIn::Requests, 1);
}

TEST_F(UserFriendsLoadTest, AFailedNeighbourRequestEndsTheFullLoadAndTheNextLoadTriesAgain)
{
    LogRecord log;
    Apply(R"(}, "nghbrs": {"n1": 1}})");
    // With the queue locked new requests cannot be sent, so the neighbour request fails before
    // anything reaches the server and Wire stays empty.
    Game::Network->QueryManager->LockNewRequestsQueue();
    Updates = 0;

    engine::Promise<void> failed = Friends().Load(false);
    Settle();
    // A caller that waits on this promise hears nothing of the failure; what shows it is the
    // hidden loader, one Updated notice and the logged error.
    EXPECT_TRUE(failed.IsPending()) << "only a successful load settles the caller's promise";
    EXPECT_FALSE(Spinner->IsShowing()) << "the failure hides the loader";
    EXPECT_EQ(Updates, 1);
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Error while loading friends"), errors.end());
    EXPECT_TRUE(Wire().empty());

    Game::Network->QueryManager->UnlockNewRequestsQueue();
    // The same Load(true) that sends nothing for a loaded list runs the whole chain here, because
    // the failed attempt did not mark the lists as loaded.
    engine::Promise<void> retried = Friends().Load(true);
    ASSERT_TRUE(RunUntil([&] { return !retried.IsPending(); }));
    EXPECT_TRUE(retried.IsResolved());
    // Without custom friends their request is skipped, while the subscribers' request goes out
    // even with an empty list.
    EXPECT_EQ(Wire(), (std::vector<std::string>{R"(nghbrs ["n1"])", R"(nghbrs [])", R"(frnd ["fake"])"}));
}

TEST_F(UserFriendsLoadTest, AFriendsRequestThatCannotBeSentEndsTheFullLoadToo)
{
    // Holding the social network's answer stops the load between the subscribers' request and
    // "frnd", which leaves a point at which to lock the queue.
    SocialFriendsStandIn::HoldAnswer = true;
    Updates = 0;
    engine::Promise<void> failed = Friends().Load(false);
    ASSERT_TRUE(RunUntil([] { return SocialFriendsStandIn::Requests == 1; }));
    EXPECT_TRUE(Spinner->IsShowing()) << "waiting for the network's friends";
    // Locked only now, after both "nghbrs" requests have left, so the one request that cannot be
    // sent is the last.
    Game::Network->QueryManager->LockNewRequestsQueue();
    SocialFriendsStandIn::Answer();
    Settle();
    EXPECT_FALSE(Spinner->IsShowing()) << "\"Can't send\" ends the load like a failed answer";
    EXPECT_EQ(Updates, 1);
    // The two empty lists are the neighbours and the subscribers, both of which were answered
    // before the lock.
    EXPECT_EQ(Wire(), (std::vector<std::string>{R"(nghbrs [])", R"(nghbrs [])"})) << "\"frnd\" never left";
    EXPECT_TRUE(failed.IsPending());
}

TEST_F(UserFriendsLoadTest, AChangeOfSocialLoginStartsTheFriendsAfreshAndLoadsThemAgain)
{
    SocialFriendsStandIn::AppFriends = {Profile("s1")};
    // Two empty answers serve the neighbours and the subscribers, and the third serves "frnd". It
    // has no card for "fake", yet that friend is still listed, so the server need not know it.
    Server.Push({200, Users({})});
    Server.Push({200, Users({})});
    Server.Push({200, Users({"s1"})});
    engine::Promise<void> first = Friends().Load(true);
    ASSERT_TRUE(RunUntil([&] { return !first.IsPending(); }));
    ASSERT_EQ(Uids(Friends().Friends), (std::vector<std::string>{"fake", "s1"}));

    // The login change takes effect at once: the lists are checked without running a frame.
    Game::Social->Adapter->IsLoggedIn().SetValue(false);
    EXPECT_EQ(Uids(Friends().Friends), std::vector<std::string>{"fake"});
    EXPECT_FALSE(Friends().FriendsFromSN.has_value());

    engine::Promise<void> second = Friends().Load(true);
    ASSERT_TRUE(RunUntil([&] { return !second.IsPending(); }));
    EXPECT_EQ(SocialFriendsStandIn::Requests, 1) << "signed out, the network is not asked";
    // With the network's friends forgotten and not fetched again, only the fake friend is left to
    // ask about.
    EXPECT_EQ(Wire().back(), R"(frnd ["fake"])");
}

TEST_F(UserFriendsLoadTest, CustomFriendsAreAskedForOnceEach)
{
    // The info carries custom friends as one string divided by bars, here c1 and c2.
    Apply(R"(, "custom_friends": "c1|c2"}})");
    Server.Push({200, Users({"c1", "c2"})});
    bool appended = false;
    Friends().CheckCustomFriends({"c1", "c2"}, true).Done([&](bool any) { appended = any; });
    Settle();
    EXPECT_TRUE(appended);
    EXPECT_EQ(Uids(Friends().CustomFriends), (std::vector<std::string>{"c1", "c2"}));

    // The flag is still true from the first call, so the check below also proves that this
    // callback ran and reported that nothing was added.
    Friends().CheckCustomFriends({"c1", "c2"}, true).Done([&](bool any) { appended = any; });
    Settle();
    EXPECT_FALSE(appended);
    EXPECT_EQ(Wire(), std::vector<std::string>{R"(nghbrs ["c1","c2"])"}) << "loaded custom friends cause no request";
}

TEST_F(UserFriendsLoadTest, AFriendsInfoOpensTheFriendsChannelsUntilTheNextMapSwitch)
{
    Game::Static->Settings->SHOW_ACTION_NEIGHBOURS = true;
    std::shared_ptr<UserData> visited = Game::AllUsers->CreateUser(std::string("f1"), true);
    // An old train wish is planted so that its removal can be seen; the answer carries no train
    // data, which leaves the list empty.
    visited->Wishes->All[UserWishType::Train].emplace_back();
    Server.Push({200, R"({"users": {"f1": {"info": {"uid": "f1", "level": 4}, )"
                      R"("channels": {"frndinfo": {"name": "ch:f1:frndinfo", "db": "dev", "pool": "main"}}}}})"});

    engine::Promise<void> info = Friends().LoadFriendInfo(*visited);
    ASSERT_TRUE(RunUntil([&] { return !info.IsPending(); }));
    EXPECT_TRUE(info.IsResolved());
    EXPECT_EQ(Wire(), std::vector<std::string>{R"(frndinfo "f1")"});
    EXPECT_TRUE(visited->Wishes->All[UserWishType::Train].empty()) << "the answer's train data replaces the old";
    ASSERT_EQ(Friends().FriendsChannelsWithSubscribe.size(), 1u);
    EXPECT_EQ(Friends().FriendsChannelsWithSubscribe.front().Name, "ch:f1:frndinfo");

    // Stands for the map switch: it drops the channels that the friend's info opened.
    Friends().UnsubscribeFriendsInfo();
    EXPECT_TRUE(Friends().FriendsChannelsWithSubscribe.empty());

    Game::Static->Settings->SHOW_ACTION_NEIGHBOURS = false;
    Server.Push({200, R"({"users": {"f1": {"info": {"uid": "f1"}}}})"});
    engine::Promise<void> quiet = Friends().LoadFriendInfo(*visited);
    ASSERT_TRUE(RunUntil([&] { return !quiet.IsPending(); }));
    EXPECT_TRUE(Friends().FriendsChannelsWithSubscribe.empty()) << "friends' actions are not shown";
}

TEST_F(UserFriendsLoadTest, TheInvitationSharesTheLandingLinkOrTheStoreLink)
{
    const GameLocalization::Texts texts{{"invite_friend_mobile_title", "Come"}, {"invite_friend_mobile_msg", "Join: @1"}};
    Game::Localization = std::make_shared<GameLocalization>(_texts);
    Game::Localization->Load(&texts);
    // This uid and the locale below turn up in the expected links, as af_sub2=u7 and lang=pt in
    // one and friend_u7 in the other.
    Game::User->RegisterData->Uid = "u7";
    GameLocalization::Locale = "pt";
    Game::Mobile = std::make_shared<PlatformMobile>();
    NativeShareStandIn::Result = AbstractShare::ShareResult::Shared;
    struct Case {
        std::string Landing;
        int Location;
        std::string Text;
    };
    // With a landing link set, the text is that link alone, with the uid, location 3 and locale as
    // parameters. Without one, the store link replaces @1 in the localized message. Its referrer
    // is encoded twice: %2526 becomes %26 and then an ampersand, %253D becomes %3D and then an
    // equals sign, so two decodings give friend_u7&loc=2, and the location is not split off as a
    // parameter of the store link itself.
    const Case cases[] = {
        {"https://invite.example/farm", UserFriends::INVITE_OFFER,
            "https://invite.example/farm?af_sub1=invite&af_sub2=u7&af_sub3=3&lang=pt"},
        {"", UserFriends::INVITE_RATING, "Join: " + PlatformMobile::ShareUrl() + "&referrer=friend_u7%2526loc%253D2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Landing);
        Game::Static->Settings->ONE_LINK_LANDING = c.Landing;
        // Cleared for each case, so the single sheet found below belongs to this invitation.
        NativeShareStandIn::Sheets.clear();
        Friends().Invite(c.Location);
        ASSERT_EQ(NativeShareStandIn::Sheets.size(), 1u);
        EXPECT_EQ(NativeShareStandIn::Sheets.front().Subject, "Come");
        EXPECT_EQ(NativeShareStandIn::Sheets.front().Text, c.Text);
        EXPECT_TRUE(NativeShareStandIn::Sheets.front().FileName.empty()) << "no picture";
    }
    // Gives the logged events time to be sent before the requests are searched.
    Frames(10);
    int successes = 0;
    for (const auto& request : Server.Requests()) {
        for (const char* logged : {R"("invite_success","data":{"val":"3"})", R"("invite_success","data":{"val":"2"})"}) {
            // A body that holds both events adds two, so the total is 2 whether they travel
            // together or in separate requests.
            successes += request.Body.find(logged) != std::string::npos ? 1 : 0;
        }
    }
    EXPECT_EQ(successes, 2) << "a shared invitation is logged with its location";
    // The fixture's destructor does not drop this object, so the test does it while the _texts it
    // was built from still exists.
    Game::Localization.reset();
}

TEST_F(UserFriendsLoadTest, TheInvitationsLoaderWaitsForTheSheetOnlyWhenOneOpens)
{
    struct Case {
        const char* Name;
        bool WithShare;
        bool Hold;
        bool AlreadyOpen;
        bool UpAfterInvite;
    };
    // The loader stays up in one case only, when the invitation opened a sheet that has not
    // answered. In the last case the sheet on screen belongs to the earlier share, so the
    // invitation has nothing to wait for.
    const Case cases[] = {
        {"no sharing set up", false, false, false, false},
        {"the sheet answers at once", true, false, false, false},
        {"the sheet has not answered", true, true, false, true},
        {"a sheet is already open", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NativeShareStandIn::Reset();
        Game::Mobile = std::make_shared<PlatformMobile>();
        Game::Mobile->Share = c.WithShare ? std::make_shared<AndroidIosShare>() : nullptr;
        // Set before the earlier share below, which has to stay unanswered to count as an open
        // sheet.
        NativeShareStandIn::HoldAnswer = c.Hold;
        if (c.AlreadyOpen) {
            Game::Mobile->Share->ShareText("earlier", "earlier", nullptr, nullptr, "");
        }
        Friends().Invite(UserFriends::INVITE_NORMAL);
        Frames(40);
        EXPECT_EQ(Spinner->IsShowing(), c.UpAfterInvite);
        // Answers whichever sheet is still held; afterwards the loader must be down in all four
        // cases, including those where it was never left up.
        NativeShareStandIn::Answer();
        Frames(40);
        EXPECT_FALSE(Spinner->IsShowing());
    }
}

} // namespace
