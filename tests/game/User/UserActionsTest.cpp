// The commands a player sends about itself, against a scripted server: the
// heartbeat and the online mark the server orders, the log upload it orders,
// saving name and avatar, deleting the account, and another player's market.

#include "game/GameLoggerFixture.h"
#include "game/Network/Queries/QueryManagerFixture.h"

#include "GameReloader.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/Operations/Api/Session/OnlineOperation.h"
#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Sockets/UserChannels.h"
#include "User/UserActions.h"

#include "engine/core/Promise.h"
#include "engine/io/Settings.h"
#include "engine/render/ApplicationEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// Enough frames for the reloader to take up a focus change before Game::Active is read.
constexpr int REPORT_FRAMES = 4;
constexpr float SECOND = 1.0f;
// As one-second frames this is 61 seconds: past the first beat of a one-minute timer and well
// short of the second, so one run of it yields at most one mark per timer.
constexpr int MINUTE_AND_A_BIT = 61;

engine::Settings& Store() { return engine::Settings::Instance(); }

// Builds the list in the shape Update takes: each entry is a map holding the single key "action".
// ActionsOf({"online", "online"}) gives two entries, since duplicates are kept.
std::vector<UserActions::Action> ActionsOf(const std::vector<std::string>& names)
{
    std::vector<UserActions::Action> list;
    for (const std::string& name : names) {
        list.emplace_back()["action"] = name;
    }
    return list;
}

// A social network that counts its sign-outs.
class SignedInAdapter : public AbstractSocialAdapter {
public:
    SignedInAdapter() : AbstractSocialAdapter(nullptr) {}
    void Logout() override { ++Logouts; }
    int Logouts = 0;
};

class UserActionsTest : public QueryManagerFixture {
protected:
    // The reply for requests that have no pushed answer: a batch answer with four empty responses.
    // Tests that care about an answer push their own before the command goes out.
    UserActionsTest() { _server.SetDefault({200, R"({"responses":[{},{},{},{}]})"}); }

    // The settings store, the static data, the logger and the locale are shared by the whole
    // process. Whatever a test leaves in them would be there when the next one starts, so they are
    // cleared here whether or not the test used them.
    ~UserActionsTest() override
    {
        for (std::string_view key : StoredLoginKeys) {
            Store().DeleteKey(key);
        }
        Game::Static.reset();
        Game::GameLogger.reset();
        GameLocalization::Locale = "en";
    }

    // One list drives storing, checking and erasing, so a login key added here is covered by all
    // of them. It holds two logins of two keys each: the plain uid and auth key, and the code
    // login's pair.
    static constexpr std::string_view StoredLoginKeys[] = {UserRegisterData::UID_KEY, UserRegisterData::AUTH_KEY_KEY,
        UserRegisterData::CodeUidKey, UserRegisterData::CodeAuthKey};

    // Every game command that reached the server, batches opened, in order.
    std::vector<Value> SentCommands() const
    {
        std::vector<Value> commands;
        for (const auto& request : _server.Requests()) {
            // Requests to other targets on the same server are not game commands and would spoil
            // the counts.
            if (request.Target.find("api.php") == std::string::npos) {
                continue;
            }
            const Value sent = SentJson(request);
            // A batch wraps its commands in "requests". Opening it makes a command count the same
            // whether it went alone or with others: a lone "online" followed by a batch of "uname"
            // and "online" gives three entries in that order.
            if (sent["action"] == "requests") {
                commands.insert(commands.end(), sent["requests"].begin(), sent["requests"].end());
            } else {
                commands.push_back(sent);
            }
        }
        return commands;
    }

    // Reads the server's requests afresh on each call, so it can serve as a RunUntil condition
    // that sees new arrivals. The counts run from the start of the test; inside a loop, compare
    // with a count taken beforehand.
    std::vector<Value> Sent(const std::string& action) const
    {
        std::vector<Value> found;
        for (const Value& command : SentCommands()) {
            if (command["action"] == action) {
                found.push_back(command);
            }
        }
        return found;
    }

    std::size_t OnlineMarks() const { return Sent("online").size(); }

    // The app in the background (false) or the foreground, as the reloader sees it.
    void Focus(bool focus)
    {
        // Added on first use and then reused, because a further call would put another reloader on
        // the same game object. It is in place before the focus event is raised, so that it can
        // react to it.
        if (_reloader == nullptr) {
            _reloader = &Game::Instance()->GetGameObject().AddComponent<GameReloader>();
        }
        engine::ApplicationEvents::Focus.Invoke(focus);
        Frames(REPORT_FRAMES);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with the wrong focus and the failure recorded.
        ASSERT_EQ(Game::Active(), focus);
    }

    // Replaces the whole static data, not just the words: after this call the catalogue holds
    // nothing but these settings.
    static void UseDeleteWords(const Settings::Links& words)
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->DeleteConfirmLangs = words;
    }

    // Each value is derived from its key, so the four entries are distinct and none is empty.
    static void StoreLogins()
    {
        for (std::string_view key : StoredLoginKeys) {
            Store().SetString(key, std::string(key) + "-value");
        }
    }

    // Not the opposite of AllLoginsStored: with one of four keys erased, both "any stored" and
    // "not all stored" are true. The deletion test uses that gap to catch a partial clean-up.
    static bool AnyLoginStored()
    {
        return std::any_of(std::begin(StoredLoginKeys), std::end(StoredLoginKeys),
            [](std::string_view key) { return Store().HasKey(key); });
    }

    static bool AllLoginsStored()
    {
        return std::all_of(std::begin(StoredLoginKeys), std::end(StoredLoginKeys),
            [](std::string_view key) { return Store().HasKey(key); });
    }

    // Meant for a promise that is already rejected. The handler writes into a local, so the text
    // is filled only if Catch calls it before returning; for a promise that was resolved the
    // result is an empty string.
    static std::string Describe(const engine::Promise<void>& promise)
    {
        std::string text;
        promise.Catch([&](const std::exception_ptr& error) { text = engine::DescribeException(error); });
        return text;
    }

    // Not owned: the component belongs to the game object. Null until the first call of Focus.
    GameReloader* _reloader = nullptr;
};

// --- The heartbeat and the server's orders

TEST_F(UserActionsTest, TheHeartbeatBeatsEveryMinuteOnlyInTheForegroundUntilUnloaded)
{
    Focus(true);
    Game::User->OnLoad();
    // Loaded twice on purpose. If both timers lived, one minute would bring two marks, and the
    // settled count of one further down would fail.
    Game::User->OnLoad();
    Frames(MINUTE_AND_A_BIT, SECOND);
    ASSERT_TRUE(RunUntil([&] { return OnlineMarks() == 1; })) << "a second OnLoad replaced the first timer";

    Focus(false);
    Frames(MINUTE_AND_A_BIT, SECOND);
    // Absence can only be checked after settling; a mark still on its way would otherwise arrive
    // after the check and go unnoticed.
    Settle();
    EXPECT_EQ(OnlineMarks(), 1U) << "no beat in the background";

    Focus(true);
    Frames(MINUTE_AND_A_BIT, SECOND);
    ASSERT_TRUE(RunUntil([&] { return OnlineMarks() == 2; }));

    // The game is still in the foreground here, so the silence of the next minute comes from the
    // unload alone.
    Game::User->OnUndload();
    Frames(MINUTE_AND_A_BIT, SECOND);
    Settle();
    EXPECT_EQ(OnlineMarks(), 2U);
}

TEST_F(UserActionsTest, AnOrderedMarkAfterLoadingGoesOutAtOnceEvenInTheBackground)
{
    Focus(false);
    // The contrast to the order below: a direct SendOnline stays quiet in the background even with
    // true, while Update sends under the same conditions.
    Game::User->SendOnline(true);
    Settle();
    ASSERT_EQ(OnlineMarks(), 0U);

    UserActions actions;
    auto list = ActionsOf({"online"});
    actions.Update(&list);

    ASSERT_TRUE(RunUntil([&] { return OnlineMarks() == 1; }));
}

TEST_F(UserActionsTest, OrdersDuringLoadingSendOneMarkWhenTheGameHasLoaded)
{
    Game::IsLoaded.SetValue(false);
    UserActions actions;
    // Two orders while loading must share one wait. With a wait for each, the load would release
    // two marks.
    auto list = ActionsOf({"online", "online"});
    actions.Update(&list);
    Settle();
    EXPECT_EQ(OnlineMarks(), 0U);

    Game::IsLoaded.SetValue(true);
    ASSERT_TRUE(RunUntil([&] { return OnlineMarks() == 1; }));

    // A second change from false to true. A wait still subscribed after the first load would
    // answer it with another mark.
    Game::IsLoaded.SetValue(false);
    Game::IsLoaded.SetValue(true);
    Settle();
    EXPECT_EQ(OnlineMarks(), 1U) << "the wait ended with the first load";
}

TEST_F(UserActionsTest, AWaitOfActionsGoneBeforeTheLoadSendsNothing)
{
    Game::IsLoaded.SetValue(false);
    auto actions = std::make_unique<UserActions>();
    auto list = ActionsOf({"online"});
    actions->Update(&list);
    // Destroyed while its wait is pending. The wait has to end with its owner, or the load below
    // would call into an object that is gone.
    actions.reset();

    Game::IsLoaded.SetValue(true);
    Settle();
    EXPECT_EQ(OnlineMarks(), 0U);
}

TEST_F(UserActionsTest, OnlyKnownActionsRunAndTheLogUploadHasNoName)
{
    RecordingUploader uploader;
    GameLogger::Context context;
    // The logger gets the address of a local uploader, so it must not outlive this scope.
    context.GameUploader = [&]() -> ILogUploader* { return &uploader; };
    const auto folder = std::filesystem::temp_directory_path() / "user-actions-logs";
    Game::GameLogger = std::make_shared<GameLogger>(folder, context);

    UserActions actions;
    // A null list is accepted and does nothing.
    actions.Update(nullptr);
    // Names are compared exactly, case included: "Online" and "GAMELOGS" are as unknown as
    // "reload" or the empty name.
    std::vector<UserActions::Action> skipped = ActionsOf({"Online", "reload", "", "GAMELOGS"});
    // An entry with a different key, and after it one with no keys at all: both are passed over
    // without stopping the walk through the list.
    skipped.emplace_back()["act"] = "online";
    skipped.emplace_back();
    actions.Update(&skipped);
    Settle();
    EXPECT_EQ(OnlineMarks(), 0U);
    EXPECT_TRUE(uploader.Logs.empty());

    auto upload = ActionsOf({"gamelogs"});
    actions.Update(&upload);
    // No frames are run in between, so the uploader must have been called within Update itself.
    ASSERT_EQ(uploader.Logs.size(), 1U);
    EXPECT_EQ(uploader.Logs[0].Name, std::nullopt);
    // Dropped while the uploader it refers to still exists, and before its log folder is deleted.
    Game::GameLogger.reset();
    std::filesystem::remove_all(folder);
}

TEST_F(UserActionsTest, TheRecordsActionsReachOnlyTheCurrentPlayer)
{
    Game::User->Init();
    auto other = std::make_shared<UserData>("77");
    // The other player is initialised as well, so its missing Actions come from not being the
    // current player and not from a skipped Init.
    other->Init();
    EXPECT_NE(Game::User->Actions, nullptr);
    EXPECT_EQ(other->Actions, nullptr);

    const auto answer = engine::json::FromText<BaseApiResponse>(
        R"({"users": {"u42": {"info": {"uid": "u42"}, "actions": [{"action": "online"}]}}})");
    ASSERT_TRUE(answer.has_value());
    // Goes the whole way an answer takes: the updater hands the record to the player with its uid,
    // whose Actions then carry out the order.
    Game::ServerDataUpdater->Update(*answer);

    ASSERT_TRUE(RunUntil([&] { return OnlineMarks() == 1; }));
}

// --- Name, avatar and language

TEST_F(UserActionsTest, EachNameCommandCarriesItsKeysAndTheAloneOnesLockInput)
{
    // Keys lists what the command must carry. Its size also tells the commands apart: more than
    // one key means the full name command, for which the texts and the time zone are checked too.
    struct Case {
        std::string Name;
        std::function<void()> Call;
        bool Alone;
        std::vector<std::string> Keys;
    };
    const std::vector<std::string> all = {"fn", "ln", "avatar", "lang"};
    const std::vector<Case> cases = {
        {"name and avatar", [] { Game::User->SaveUserNameAndAvatar(); }, false, all},
        {"avatar alone", [] { Game::User->SaveUserAvatarRequest().Done(); }, true, {"avatar"}},
        {"name and avatar alone", [] { Game::User->SaveUserNameAndAvatarRequest(false).Done(); }, true, all},
    };
    Locker& locker = UseLocker();
    GameLocalization::Locale = "de";
    Game::User->SetFirstName("Ann");
    Game::User->LastName = "";
    Game::User->AvatarURL = "http://pics/ann.png";
    // Taken from the machine that runs the test. A zone of 0 is left out of the command, so the
    // expectation below has to follow the local setting to hold everywhere.
    const std::int32_t zone = UserNameOperation::LocalTimeZone();

    for (const Case& item : cases) {
        const std::size_t before = Sent("uname").size();
        item.Call();
        // Checked before any frame runs: a command sent alone locks input at the call itself, a
        // queued one not at all. After the answer the lock must be gone in both cases.
        EXPECT_EQ(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY), item.Alone) << item.Name;
        ASSERT_TRUE(RunUntil([&] { return Sent("uname").size() == before + 1; })) << item.Name;
        Settle();
        EXPECT_FALSE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY)) << item.Name;

        const Value sent = Sent("uname").back();
        // The list also names keys that no case expects, "pers" and "advert_id", to show that they
        // stay out.
        for (const std::string key : {"fn", "ln", "avatar", "lang", "tz", "pers", "advert_id"}) {
            // Example: with zone 3 the full commands must carry "tz" and the avatar command, with
            // its single key, must not; with zone 0 none of them may.
            const bool expected = std::find(item.Keys.begin(), item.Keys.end(), key) != item.Keys.end()
                || (key == std::string("tz") && item.Keys.size() > 1 && zone != 0);
            EXPECT_EQ(sent.contains(key), expected) << item.Name << " " << key;
        }
        EXPECT_EQ(sent["avatar"], "http://pics/ann.png") << item.Name;
        if (item.Keys.size() > 1) {
            EXPECT_EQ(sent["fn"], "Ann") << item.Name;
            EXPECT_EQ(sent["ln"], "") << item.Name << ": the chosen name clears the last name on the server";
            EXPECT_EQ(sent["lang"], "de") << item.Name;
        }
    }
}

TEST_F(UserActionsTest, TheAnswerOfAnAloneNameCommandIsAppliedOnlyWhenAskedBeforeItsPromiseResolves)
{
    struct Case {
        std::string Name;
        std::function<engine::Promise<void>()> Call;
        bool Applied;
    };
    const std::vector<Case> cases = {
        {"avatar", [] { return Game::User->SaveUserAvatarRequest(); }, true},
        {"name and avatar, updated", [] { return Game::User->SaveUserNameAndAvatarRequest(true); }, true},
        {"name and avatar, not updated", [] { return Game::User->SaveUserNameAndAvatarRequest(false); }, false},
    };
    for (const Case& item : cases) {
        _server.Push({200, R"({"message": "saved"})"});
        Updated.clear();
        // An optional, because zero updates is a valid result: no value means that the promise has
        // not resolved yet.
        std::optional<std::size_t> appliedWhenResolved;
        // Takes the count at the moment of resolving. Counting after RunUntil would also accept an
        // answer applied too late.
        item.Call().Then([&] { appliedWhenResolved = Updated.size(); });
        ASSERT_TRUE(RunUntil([&] { return appliedWhenResolved.has_value(); })) << item.Name;
        EXPECT_EQ(*appliedWhenResolved, item.Applied ? 1U : 0U) << item.Name;
    }
}

// --- Deleting the account

TEST_F(UserActionsTest, TheConfirmationIsTheLowerCasedWordOfTheLanguageExactly)
{
    struct Case {
        std::string Locale;
        std::string Text;
        bool Valid;
    };
    // Only the catalogue's word is lower-cased, never the player's text: "DELETE" fails although
    // it is the stored spelling, and spaces are not trimmed. Letters outside ASCII are lowered
    // too, as in "LÖSCHEN" to "löschen". French has no word of its own here and accepts the
    // English one.
    const std::vector<Case> cases = {
        {"en", "delete", true},
        {"en", "DELETE", false},
        {"en", "Delete", false},
        {"en", " delete", false},
        {"en", "delete ", false},
        {"en", "", false},
        {"de", "löschen", true},
        {"de", "LÖSCHEN", false},
        {"de", "lÖschen", false},
        {"ru", "удалить", true},
        {"ru", "Удалить", false},
        {"fr", "delete", true},
    };
    UseDeleteWords({{"en", "DELETE"}, {"de", "LÖSCHEN"}, {"ru", "УДАЛИТЬ"}});
    for (const Case& item : cases) {
        GameLocalization::Locale = item.Locale;
        EXPECT_EQ(UserData::ValidateConfirmString(item.Text), item.Valid) << item.Locale << " \"" << item.Text << "\"";
    }

    Game::Static.reset();
    GameLocalization::Locale = "en";
    EXPECT_FALSE(UserData::ValidateConfirmString("ok")) << "without the catalogue nothing confirms";
}

TEST_F(UserActionsTest, AWrongConfirmationSendsNothingAndKeepsTheLogins)
{
    UseDeleteWords({{"en", "delete"}});
    StoreLogins();
    // Differs from the stored word only by its capital letter.
    Game::User->RemoveProfile("Delete");
    Settle();
    EXPECT_TRUE(Sent("unlink").empty());
    EXPECT_TRUE(AllLoginsStored());
}

TEST_F(UserActionsTest, ADeletedAccountForgetsBothLoginsAndReloadsWithANewSession)
{
    UseDeleteWords({{"en", "delete"}});
    StoreLogins();
    Game::User->RegisterData->SetAdvertisingId("ad-7");
    auto social = std::make_shared<SignedInAdapter>();
    Game::Social->Adapter = social;
    // Lets the "uname" command already pending go out and be answered first. Otherwise it could
    // take the answer pushed next, which is meant for the deletion.
    ASSERT_TRUE(RunUntil([&] { return Sent("uname").size() == 1; }));
    Settle();
    _server.Push({200, R"({"success": true})"});
    // Recording has to begin before the call, since the reloader's line is written while the
    // deletion is carried out.
    LogRecord log;

    Game::User->RemoveProfile("delete");

    // Waits for the first key to vanish, then demands that all four are gone: the logins have to
    // be erased together.
    ASSERT_TRUE(RunUntil([&] { return !AllLoginsStored(); }));
    EXPECT_FALSE(AnyLoginStored()) << "the code login would sign back into the deleted account";
    EXPECT_EQ(social->Logouts, 1) << "the social network is signed out too";
    const std::vector<Value> unlink = Sent("unlink");
    ASSERT_EQ(unlink.size(), 1U);
    EXPECT_EQ(unlink[0]["confirm"], "delete");
    EXPECT_EQ(unlink[0]["lang"], "en");
    EXPECT_EQ(unlink[0]["advertising_id"], "ad-7");
    // Both are signs that the reload has begun: the game no longer counts as loaded, and the query
    // manager accepts no more work.
    EXPECT_FALSE(Game::IsLoaded.Value());
    EXPECT_FALSE(Manager().IsValid) << "the reload stops the requests at once";
    const auto& lines = log.Lines();
    EXPECT_TRUE(std::any_of(
        lines.begin(), lines.end(), [](const auto& line) { return line.second == "[RELOADER] Start Reload Game"; }));
}

TEST_F(UserActionsTest, ARefusedDeletionHoldsOtherCommandsUntilItsAnswerThenLetsThemGo)
{
    // An explicit false, an answer without the key and an empty body all count as a refusal; only
    // "success": true deletes.
    const std::vector<std::string> refusals = {R"({"success": false})", "{}", ""};
    UseDeleteWords({{"en", "delete"}});
    StoreLogins();
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        const std::string& refusal = refusals[i];
        const std::size_t namesBefore = Sent("uname").size();
        // Longer than the settling frames, so that the deletion is still under way after them.
        _server.Push({200, refusal, false, 2000});
        Game::User->RemoveProfile("delete");
        // Issued straight after the deletion, so it has to wait behind it and leave once the
        // refusal has come in.
        Game::User->SaveUserNameAndAvatar();
        // Requests pile up over the loop, so round i expects i + 1 deletions in total.
        ASSERT_TRUE(RunUntil([&] { return Sent("unlink").size() == i + 1; })) << refusal;
        Settle();
        EXPECT_EQ(Sent("uname").size(), namesBefore) << refusal << ": held while the deletion is under way";

        ASSERT_TRUE(RunUntil([&] { return Sent("uname").size() == namesBefore + 1; })) << refusal;
        EXPECT_TRUE(AllLoginsStored()) << refusal;
        EXPECT_TRUE(Game::IsLoaded.Value()) << refusal;
    }
}

TEST_F(UserActionsTest, ADeletionWhileTheQueueIsClosedSendsNothingAndLeavesItClosed)
{
    UseDeleteWords({{"en", "delete"}});
    StoreLogins();
    // The queue is closed by someone else before the deletion starts. The deletion may open only a
    // queue that it closed itself.
    Manager().LockNewRequestsQueue();

    Game::User->RemoveProfile("delete");

    Settle();
    EXPECT_TRUE(Sent("unlink").empty());
    // A probe: a request made now must still be refused. The empty Then merely turns the result
    // into a Promise<void>, which Describe takes.
    auto refused = Manager().RequestPromise(std::make_shared<OnlineOperation>(), false).Then([](const auto&) {});
    EXPECT_NE(Describe(refused).find("Can't send"), std::string::npos) << "the queue stays closed";
    EXPECT_TRUE(AllLoginsStored());
}

// --- Another player's market

TEST_F(UserActionsTest, TheCurrentPlayersMarketIsAtHand)
{
    // Resolved on return, without a frame or a request; unloading is just as silent.
    EXPECT_TRUE(Game::User->LoadMarket().IsResolved());
    Game::User->UnloadMarket();
    Settle();
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(UserActionsTest, AnotherPlayersMarketIsAskedForAloneAndAppliedBeforeItResolves)
{
    Locker& locker = UseLocker();
    auto other = std::make_shared<UserData>("77");
    other->Init();
    _server.Push({200, R"({"users": {"77": {"info": {"uid": "77"}, "channels": {"m": {"name": "ch:77:rsshop"}}}}})"});

    bool channelWhenResolved = false;
    // Looks for the channel at the moment of resolving. If the promise resolved before the record
    // was applied, the flag would stay false and the wait below would fail.
    other->LoadMarket().Then(
        [&] { channelWhenResolved = other->Channels != nullptr && other->Channels->MarketChannel(); });
    EXPECT_TRUE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
    ASSERT_TRUE(RunUntil([&] { return channelWhenResolved; }));

    const std::vector<Value> sent = SentCommands();
    // Exactly one command: nothing else may travel with a market request.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]["action"], "rsshopinfo");
    EXPECT_EQ(sent[0]["id"], "77");
    EXPECT_FALSE(sent[0].contains("uids"));
}

TEST_F(UserActionsTest, AMarketRequestThatIsDroppedRejects)
{
    // The delayed answer keeps the first command under way, so the market request cannot be
    // answered before the reset.
    _server.Push({200, "{}", false, 300});
    Manager().RequestPromise(std::make_shared<OnlineOperation>(), false).Done([](const auto&) {});
    auto other = std::make_shared<UserData>("77");
    engine::Promise<void> market = other->LoadMarket();
    Frame();

    Manager().ResetManager();

    // The reset rejects the promise at once, which is why Describe can read the reason without
    // running another frame.
    EXPECT_NE(Describe(market).find("Request dropped"), std::string::npos);
}

} // namespace
