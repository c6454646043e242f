// The advert partner base: reload delays by format and settings, the rewarded
// show protocol (rewards and closes in any order), the interstitial's
// callbacks, and the banner state machine.

#include "game/User/Ad/AdvertFixture.h"

#include "GameReloader.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Counts the loads of each format; an interstitial without a loaded advert
// closes at once, as a partner without an SDK interstitial does.
class CountingPartner : public test::ScriptedPartner {
public:
    // The three load overrides count first and then run the base's load, so the base's own
    // handling of a load still takes place.
    void LoadRewardAd() override
    {
        ++RewardLoads;
        AbstractMobileAdvertising::LoadRewardAd();
    }
    void LoadInterstitialAd() override
    {
        ++InterstitialLoads;
        AbstractMobileAdvertising::LoadInterstitialAd();
    }
    void LoadOfferwallAd() override
    {
        ++OfferwallLoads;
        AbstractMobileAdvertising::LoadOfferwallAd();
    }

    // When set, the close event arrives inside StartShowInterstitial, before the caller's
    // ShowInterstitial has returned.
    bool CloseAtOnce = false;
    int RewardLoads = 0;
    int InterstitialLoads = 0;
    int OfferwallLoads = 0;

protected:
    void StartShowInterstitial() override
    {
        // The scripted start runs before the close, so the show is begun before it is ended.
        test::ScriptedPartner::StartShowInterstitial();
        if (CloseAtOnce) {
            OnInterstitialClosed(std::nullopt);
        }
    }
};

class AbstractMobileAdvertisingTest : public test::AdvertFixture {
protected:
    // AdvertFixture is constructed before this member, so the component is added only after the
    // base fixture's setup. Partner is a reference to that component and owns nothing.
    AbstractMobileAdvertisingTest() : Partner(Game::Instance()->GetGameObject().AddComponent<CountingPartner>()) {}

    // Time moves in frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame: 14.5
    // s gives 145 frames and 1 s gives 10.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // A rewarded show at point 3 that counts its callbacks.
    void ShowReward()
    {
        // Raising the flag by hand stands for a finished load; without it ShowRewardAd returns
        // false. A failing ASSERT_TRUE leaves only this helper, and the calling test goes on.
        Partner.IsRewardLoadedReactive.SetValue(true);
        ASSERT_TRUE(Partner.ShowRewardAd(
            3, [this](const std::optional<AbstractMobileAdvertising::Params>&) { ++Completed; }, [this] { ++Closed; }));
    }

    CountingPartner& Partner;
    int Completed = 0;
    int Closed = 0;
};

} // namespace

TEST_F(AbstractMobileAdvertisingTest, ReloadDelaysFollowTheFormatAndTheSettings)
{
    struct Case {
        const char* Name;
        AbstractMobileAdvertising::PartnerSettings Settings;
        std::function<void(CountingPartner&)> Event;
        // A pointer to member picks the counter that the row watches; it is read below as
        // partner.*c.Loads.
        int CountingPartner::*Loads;
        float Delay;  // negative: no reload at all
    };
    // The rows pin down which events obey the settings. For a rewarded failure "4" turns the
    // default 15 s into 4 s, and "-1" stops the reload, as it does for the offer-wall. The
    // interstitial follows neither setting: it reloads 30 s after a failure and 5 s after a close
    // even with "-1".
    const std::vector<Case> cases{
        {"rewarded failure, default 15 s", {}, [](auto& p) { p.OnRewardLoadFailed("x"); }, &CountingPartner::RewardLoads, 15},
        {"rewarded failure by the setting", {{"err_timeout", "4"}}, [](auto& p) { p.OnRewardLoadFailed("x"); },
            &CountingPartner::RewardLoads, 4},
        {"rewarded failure, -1 stops it", {{"err_timeout", "-1"}}, [](auto& p) { p.OnRewardLoadFailed("x"); },
            &CountingPartner::RewardLoads, -1},
        {"offer-wall failure, -1 stops it", {{"err_timeout", "-1"}}, [](auto& p) { p.OnOfferwallLoadFailed("x"); },
            &CountingPartner::OfferwallLoads, -1},
        {"offer-wall close by the setting", {{"succ_timeout", "7"}}, [](auto& p) { p.OnOfferwallClosed(); },
            &CountingPartner::OfferwallLoads, 7},
        {"interstitial failure ignores -1", {{"err_timeout", "-1"}}, [](auto& p) { p.OnInterstitialLoadFailed("x"); },
            &CountingPartner::InterstitialLoads, 30},
        {"interstitial close ignores the setting", {{"succ_timeout", "-1"}},
            [](auto& p) { p.OnInterstitialClosed(std::nullopt); }, &CountingPartner::InterstitialLoads, 5},
    };
    for (const Case& c : cases) {
        // Each row gets a new partner, so neither the counts nor a reload still pending from an
        // earlier row can reach its checks.
        auto& partner = Game::Instance()->GetGameObject().AddComponent<CountingPartner>();
        partner.UpdateServerSettings(c.Settings);
        c.Event(partner);
        // The delay is checked from both sides: for 15 s there must be no load after 14.5 s and
        // exactly one after 15.5 s. A row that expects no reload is watched for 60.5 s in total,
        // well beyond the longest delay in the table.
        const float wait = c.Delay < 0 ? 60.0f : c.Delay;
        Seconds(wait - 0.5f);
        EXPECT_EQ(partner.*c.Loads, 0) << c.Name << ": too early";
        Seconds(1.0f);
        EXPECT_EQ(partner.*c.Loads, c.Delay < 0 ? 0 : 1) << c.Name;
    }
}

TEST_F(AbstractMobileAdvertisingTest, ASettingThatIsNoDecimalIntegerIsRefused)
{
    // The whole text has to be a number: "5s" is refused and not read as 5. Absent settings are
    // accepted, as the next check shows.
    EXPECT_THROW(Partner.UpdateServerSettings(AbstractMobileAdvertising::PartnerSettings{{"err_timeout", "5s"}}),
        std::invalid_argument);
    EXPECT_NO_THROW(Partner.UpdateServerSettings(std::nullopt));
}

TEST_F(AbstractMobileAdvertisingTest, NothingLoadedShowsNothingAndCallsNothing)
{
    int failed = 0;
    // The two formats refuse in different ways. ShowRewardAd returns false and calls neither
    // callback, while ShowInterstitial reports through its second callback.
    EXPECT_FALSE(Partner.ShowRewardAd(3, [this](const auto&) { ++Completed; }, [this] { ++Closed; }));
    Partner.ShowInterstitial(3, [this](const auto&) { ++Completed; }, [&] { ++failed; });
    Frames(5);
    EXPECT_FALSE(Partner.IsAdShowing);
    EXPECT_TRUE(Partner.Shown.empty());
    EXPECT_EQ(Partner.Interstitials, 0);
    EXPECT_EQ(failed, 1) << "only the interstitial's failure callback runs";
    EXPECT_EQ(Completed + Closed, 0);
}

TEST_F(AbstractMobileAdvertisingTest, ARewardAfterTheCloseIsStillPaidAndASecondOneIsIgnored)
{
    ShowReward();
    EXPECT_TRUE(Partner.IsAdShowing);
    EXPECT_EQ(Partner.Shown, std::vector<int>{3});
    // The close takes effect over the following frames, so its callback and flags are read only
    // after them.
    Partner.OnRewardClosed(std::nullopt);
    Frames(3);
    EXPECT_EQ(Closed, 1);
    EXPECT_FALSE(Partner.IsAdShowing);
    EXPECT_FALSE(Partner.IsRewardLoadedReactive.Value());

    // The show is already over here, so the completion callback must outlive the close. The first
    // late reward uses it up and the second finds nothing to call.
    Partner.OnRewarded("", std::nullopt);
    Partner.OnRewarded("", std::nullopt);
    EXPECT_EQ(Completed, 1) << "a late reward reaches the caller once";
}

TEST_F(AbstractMobileAdvertisingTest, ASecondCloseOnlyReleasesTheLock)
{
    ShowReward();
    Partner.OnRewarded("", std::nullopt);
    Partner.OnRewardClosed(std::nullopt);
    Frames(3);
    ASSERT_EQ(Closed, 1);

    // The lock is taken again by hand, so the second close has something to release. That close
    // must free the lock without running either callback again.
    Game::GameReloader()->UpdateLockOnce(AbstractMobileAdvertising::REWARD_LOCK_KEY);
    Partner.OnRewardClosed(std::nullopt);
    Frames(3);
    EXPECT_FALSE(Game::GameReloader()->IsUpdateLockedByKey(AbstractMobileAdvertising::REWARD_LOCK_KEY));
    EXPECT_EQ(Closed, 1) << "no second close callback";
    EXPECT_EQ(Completed, 1);
}

TEST_F(AbstractMobileAdvertisingTest, ALoadFailureDuringTheShowStillEndsTheShow)
{
    ShowReward();
    // Shows that the lock is really held; otherwise the check for its release at the end would
    // prove nothing.
    EXPECT_TRUE(Game::GameReloader()->IsUpdateLockedByKey(AbstractMobileAdvertising::REWARD_LOCK_KEY));
    // The failure runs the close callback at once, without a frame. The real close that follows
    // still has to clear the showing flag and the lock, but must not call back a second time.
    Partner.OnRewardLoadFailed("gone");
    EXPECT_EQ(Closed, 1) << "the waiting caller is released by the failure";
    Partner.OnRewardClosed(std::nullopt);
    Frames(3);
    EXPECT_FALSE(Partner.IsAdShowing) << "the controller's and the windows' waits must end";
    EXPECT_FALSE(Game::GameReloader()->IsUpdateLockedByKey(AbstractMobileAdvertising::REWARD_LOCK_KEY));
    EXPECT_EQ(Closed, 1);
}

// The server asked for the pre-show report, and the request queue refuses it
// (as while a reload holds it): nothing is shown, and the show must not hold
// the game or its caller for good.
TEST_F(AbstractMobileAdvertisingTest, ARefusedPreShowReportEndsTheShowAndReleasesItsCaller)
{
    // Three conditions make the refusal: a working request queue, the demand for a report, and a
    // lock that keeps new requests out. The last two are undone at the end of the test.
    UseNetwork();
    UserData::NeedSendShowAdvert = true;
    Manager().LockNewRequestsQueue();
    for (const bool interstitial : {false, true}) {
        SCOPED_TRACE(interstitial ? "interstitial" : "reward");
        // Reset for each format, as each must report one close. Completed is left alone because it
        // has to stay at 0 across both passes.
        Closed = 0;
        if (interstitial) {
            Partner.IsInterstitialLoadedReactive.SetValue(true);
            Partner.ShowInterstitial(9, [this](const auto&) { ++Completed; }, [this] { ++Closed; });
        } else {
            ShowReward();
        }
        Frames(3);
        EXPECT_FALSE(Partner.IsAdShowing);
        // Asked without a key, so a lock left behind by either format would be noticed.
        EXPECT_FALSE(Game::GameReloader()->IsUpdateLocked());
        EXPECT_EQ(Closed, 1) << "the caller learns the advert closed";
        EXPECT_EQ(Completed, 0);
        EXPECT_TRUE(Partner.Shown.empty() && Partner.Interstitials == 0) << "nothing reached the partner";
    }
    // A stray reward event after the refused shows: their completion callbacks must have been
    // dropped by now.
    Partner.OnRewarded("", std::nullopt);
    EXPECT_EQ(Completed, 0) << "no reward for an advert never shown";
    Manager().UnlockNewRequestsQueue();
    UserData::NeedSendShowAdvert = false;
}

TEST_F(AbstractMobileAdvertisingTest, AnInterstitialThatClosesAtOnceRunsItsOwnCompletion)
{
    Partner.CloseAtOnce = true;
    std::vector<std::string> completed;
    for (const std::string name : {"first", "second"}) {
        Partner.IsInterstitialLoadedReactive.SetValue(true);
        // The close arrives while this call is still running, so the completion must be stored
        // before the show starts. Stored afterwards, the first close would find none and the
        // second would run the first one's, and the list would not read "first", "second".
        Partner.ShowInterstitial(9, [&completed, name](const auto&) { completed.push_back(name); }, nullptr);
        EXPECT_FALSE(Partner.IsAdShowing) << name;
    }
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Game::GameReloader()->IsUpdateLockedByKey(AbstractMobileAdvertising::INTERSTITIAL_LOCK_KEY));
}

TEST_F(AbstractMobileAdvertisingTest, ABannerFollowsItsStateMachine)
{
    using State = AbstractMobileAdvertising::State;
    EXPECT_FALSE(Partner.IsBannerPossible());
    Partner.BannerUnitId = "unit";
    EXPECT_TRUE(Partner.IsBannerPossible()) << "a unit id is enough before any load";
    // Cleared so that the later IsBannerPossible check rests on the LOADING state and not on the
    // unit id.
    Partner.BannerUnitId.clear();

    // A load event that no LoadBannerAd asked for must leave the state alone.
    Partner.OnBannerLoaded(std::nullopt);
    EXPECT_EQ(Partner.CurrentBannerState.Value(), State::NONE) << "a partner starts as destroyed";

    Partner.LoadBannerAd(AdSizeType::Standard, AbstractMobileAdvertising::AdPosition::Bottom);
    EXPECT_EQ(Partner.CurrentBannerState.Value(), State::LOADING);
    EXPECT_TRUE(Partner.IsBannerPossible());
    Partner.BannerDestroy();
    // Plays a load that finishes late: it was requested before the destroy and reported after it.
    Partner.OnBannerLoaded(std::nullopt);
    EXPECT_EQ(Partner.CurrentBannerState.Value(), State::NONE) << "a banner loading after the destroy is ignored";
    EXPECT_FALSE(Partner.IsBannerLoadedReactive.Value());

    int notified = 0;
    // The current value is skipped, so the counter holds only what the two load events send. A
    // property that stayed silent for an equal value would give 1 instead of 2.
    auto subscription = Partner.IsBannerLoadedReactive.SubscribeSkipFirst([&](bool) { ++notified; });
    Partner.LoadBannerAd(AdSizeType::Standard, AbstractMobileAdvertising::AdPosition::Bottom);
    Partner.OnBannerLoaded(std::nullopt);
    Partner.OnBannerLoaded(std::nullopt);
    EXPECT_EQ(Partner.CurrentBannerState.Value(), State::LOADED);
    EXPECT_EQ(notified, 2) << "every load is heard, even when the flag was already up";
    Partner.OnBannerLoadFailed("no fill");
    EXPECT_EQ(Partner.CurrentBannerState.Value(), State::FAILED);
    // The handler writes to a local variable by reference, so the subscription ends before that
    // variable goes out of scope.
    subscription.Dispose();
}
