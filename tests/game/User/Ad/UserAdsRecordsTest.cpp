// The advert points from the player record: a point's kind is fixed by its
// first record, partners and rewards come in the server's order, cinema points
// count the tickets held, the partners' settings reach the advertising layer,
// and the adverts the server pushes are shown one at a time.

#include "game/Static/CatalogueFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/Ad/UserAdCinemaPoint.h"
#include "User/Ad/UserServerAdvert.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int CINEMA_TICKET = 77;

class UserAdsRecordsTest : public test::AdvertFixture {
protected:
    // The base fixture has already started the game and created the player, so only the ticket is
    // added here. Item 77 must be in the catalogue before records arrive, since a ticket id that
    // is not found there gives a plain point.
    UserAdsRecordsTest()
    {
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"77": {"id": 77, "#id": "ticket_cinema"}}})"}}));
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
    }

    // A text that does not parse fails the test but still returns an empty record, because a gtest
    // ASSERT cannot be used in a function that returns a value.
    static ServerUser Record(const std::string& text)
    {
        auto record = engine::json::FromText<ServerUser>(text);
        EXPECT_TRUE(record.has_value()) << text;
        return record.value_or(ServerUser{});
    }

    static void ApplyAdverts(const std::string& adverts)
    {
        // Update gets a pointer into this local record, or null when the section is absent, so the
        // record has to outlive the call.
        const ServerUser record = Record(R"({"adverts": )" + adverts + "}");
        Ads().Update(record.Ads ? &*record.Ads : nullptr);
    }

    // The count is absolute, not added to what is held: going from 0 to 3 and then to 1 leaves 1.
    static void HoldTickets(int count)
    {
        const std::map<int, int> counts{{CINEMA_TICKET, count}};
        Game::User->Items->Update(&counts, 1);
    }

    std::vector<std::string> DebugLines() const { return _log.Texts(engine::LogLevel::Debug); }

private:
    LogRecord _log;
};

TEST_F(UserAdsRecordsTest, APointTakesItsPartnersAndRewardsFromItsRecord)
{
    // Only "ironsource" gets a network. The server allows "applovin" and lists it first, yet it
    // cannot serve, so the second partner is the one chosen.
    AddNetwork("ironsource");
    // The time lies 10 s before the fixture's clock of 1700000000, so the point is already open.
    ApplyAdverts(R"({"3": {"type": "reward", "tm": 1699999990, "cnt": 5, "max": 10, "partners": [
        {"id": 31, "partner": "applovin", "available": true},
        {"id": 32, "partner": "ironsource", "available": true,
         "reward": {"items": [{"id": 2, "cnt": 4}], "transl_key": "you_got", "transl_args": ["4"]}}]}})");

    auto point = Ads().GetUserAdPoint(3);
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->IsReward());
    EXPECT_EQ(point->Count, 5);
    EXPECT_EQ(point->Max, 10);
    ASSERT_EQ(point->Partners.size(), 2U);
    EXPECT_EQ(point->Partners[0]->ServerPoint, 31);
    EXPECT_FALSE(point->Partners[0]->HaveServerReward());
    EXPECT_TRUE(point->Partners[1]->HaveServerReward());
    EXPECT_EQ(point->Partners[1]->YouGotItemsTextArgs, std::vector<std::string>{"4"});
    EXPECT_EQ(point->GetAvailableRewardPartner(), point->Partners[1]);
    EXPECT_TRUE(UserAds::IsRewardAdAvailable(3, false));
    const auto lines = DebugLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "UserAds updated"), 1);

    // Marking the point used takes one view off the visible count, 5 to 4, and closes the point
    // until the server sends its next record.
    point->SetDirty();
    EXPECT_EQ(point->VisibleCount(), 4);
    EXPECT_FALSE(UserAds::IsRewardAdAvailable(3, false)) << "a used point waits for its next record";

    // The visible count returning to 5 shows that this record cleared the used mark; otherwise it
    // would still be 4.
    ApplyAdverts(R"({"3": {"type": "interstitial", "cnt": 5}})");
    EXPECT_EQ(Ads().GetUserAdPoint(3), point) << "the point is kept";
    EXPECT_TRUE(point->IsReward()) << "its kind is kept";
    EXPECT_EQ(point->Partners.size(), 2U) << "no list, same partners";
    EXPECT_EQ(point->VisibleCount(), 5);
    // An empty list differs from a missing one: it removes the partners, while a missing list
    // keeps them.
    ApplyAdverts(R"({"3": {"partners": []}})");
    EXPECT_TRUE(point->Partners.empty());
}

TEST_F(UserAdsRecordsTest, ACinemaPointIsOpenWhileTheFreeViewsOrTheTicketsLast)
{
    ApplyAdverts(R"({"3": {"type": "reward", "ticket": 77}, "4": {"type": "reward", "ticket": 999}})");
    ASSERT_NE(std::dynamic_pointer_cast<UserAdCinemaPoint>(Ads().GetUserAdPoint(3)), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<UserAdCinemaPoint>(Ads().GetUserAdPoint(4)), nullptr)
        << "an unknown ticket makes a plain point";

    struct Case {
        const char* Name;
        std::string Record;
        int Tickets;
        bool Restricted;
        int CountLeft;
    };
    // Free views count only once the time has passed, tickets count at any time. The last case
    // gives 2 free views + 1 ticket = 3, while the second is still waiting, so its 3 views add
    // nothing and 0 tickets leave it restricted.
    const Case cases[] = {
        {"waiting, no free views, 2 tickets", R"({"tm": 1700000100, "ticket": 77})", 2, false, 2},
        {"waiting, no tickets", R"({"tm": 1700000100, "ticket": 77, "cnt": 3})", 0, true, 0},
        {"time passed, cnt 0", R"({"tm": 1699999000, "ticket": 77, "cnt": 0})", 3, false, 3},
        {"time passed, free views", R"({"tm": 1699999000, "ticket": 77, "cnt": 2})", 1, false, 3},
    };
    for (const Case& c : cases) {
        ApplyAdverts(R"({"3": )" + c.Record + "}");
        HoldTickets(c.Tickets);
        // Each case updates the same point 3, which must remain a cinema point although the record
        // changes; the reference cast throws if it does not.
        auto& cinema = dynamic_cast<UserAdCinemaPoint&>(*Ads().GetUserAdPoint(3));
        EXPECT_EQ(cinema.NotAvailableRestriction(), c.Restricted) << c.Name;
        EXPECT_EQ(cinema.CountLeft(), c.CountLeft) << c.Name;
    }
    ApplyAdverts(R"({"4": {"tm": 1700000100, "cnt": 3}})");
    EXPECT_TRUE(Ads().GetUserAdPoint(4)->NotAvailableRestriction()) << "a plain point waits despite its views";
}

TEST_F(UserAdsRecordsTest, PartnerSettingsReachTheAdvertisingLayer)
{
    test::ScriptedPartner& network = AddNetwork("ironsource");
    const ServerUser record =
        Record(R"({"adv_partners": {"ironsource": {"key": "abc"}, "unknown": {"key": "x"}}})");
    // The section is dereferenced without a check, so the record text above has to contain
    // "adv_partners".
    Ads().UpdateSettings(&*record.AdvertisingPartners);

    EXPECT_EQ(network.Settings, (AbstractMobileAdvertising::PartnerSettings{{"key", "abc"}}));
    // Both settings are stored, but only the name with a registered network is passed on.
    EXPECT_EQ(Ads().PartnersSettings.size(), 2U);
    EXPECT_EQ(Controller().Partners.count("unknown"), 0U) << "a name without a partner class is passed over";
}

// A partner whose next video is ready as soon as a show closes.
class ReloadingPartner : public test::ScriptedPartner {
public:
    // Reporting the video as loaded within the load call itself leaves no gap between shows.
    // Without it the queued adverts would find no ready partner after the first one closes.
    void LoadRewardAd() override
    {
        AbstractMobileAdvertising::LoadRewardAd();
        OnRewardLoaded();
    }
};

TEST_F(UserAdsRecordsTest, ServerAdvertsAreShownOneAtATimeInArrivalOrder)
{
    // Repeats the steps of AddNetwork by hand, because that helper can only create a plain
    // ScriptedPartner.
    auto* network = &Game::Instance()->GetGameObject().AddComponent<ReloadingPartner>();
    network->Inited = true;
    network->IsRewardLoadedReactive.SetValue(true);
    network->UpdateServerSettings(AbstractMobileAdvertising::PartnerSettings{{"succ_timeout", "0"}});
    Controller().Partners["ironsource"] = engine::Handle<AbstractMobileAdvertising>(network);
    for (int id : {3, 4, 5}) {
        AddPartner(AddPoint(id), "ironsource");
    }
    // Adverts pushed while the game is not loaded are only queued, so 3 and 4 are both waiting
    // when the pass begins.
    Game::IsLoaded.SetValue(false);
    Ads().OnServerAd(UserServerAdvert{3, 0});
    Ads().OnServerAd(UserServerAdvert{4, 0});
    EXPECT_TRUE(network->Shown.empty()) << "nothing shows before the game has loaded";

    Game::IsLoaded.SetValue(true);
    // The second call finds a pass running and starts no further show; its promise resolves
    // together with the first.
    engine::Promise<void> pass = Ads().CheckInterstitial();
    engine::Promise<void> again = Ads().CheckInterstitial();
    Ads().OnServerAd(UserServerAdvert{5, 0});
    EXPECT_EQ(network->Shown, std::vector<int>{3}) << "one advert at a time";

    // The frames after the close give the queue time to start its next show before the list is
    // checked.
    auto close = [this, network] {
        network->OnRewardClosed(std::nullopt);
        Frames(4);
    };
    // Only the first advert is rewarded before it closes. The others close without a reward and
    // the queue moves on all the same.
    network->OnRewarded("", std::nullopt);
    close();
    EXPECT_EQ(network->Shown, (std::vector<int>{3, 4}));
    close();
    EXPECT_EQ(network->Shown, (std::vector<int>{3, 4, 5})) << "an advert pushed meanwhile joins the running pass";
    // Advert 5 is still on screen, so the pass ends only with the third close.
    EXPECT_TRUE(pass.IsPending());
    close();
    EXPECT_TRUE(pass.IsResolved());
    EXPECT_TRUE(again.IsResolved());
    EXPECT_TRUE(Ads().CheckInterstitial().IsResolved()) << "an empty queue resolves at once";
}

} // namespace
