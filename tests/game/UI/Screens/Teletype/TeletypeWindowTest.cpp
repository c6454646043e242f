// The teletype window: its pages of ads with the teletype offer and a native
// advert among them, the paid, advert and timed refreshes (the window locked
// only while one runs, and never for good), a tap on an ad that opens the
// advertiser's market and stops the feed, and buying the offer.

#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Market/MarketScreen.h"
#include "UI/Screens/Teletype/TeletypeAdView.h"
#include "UI/Screens/Teletype/TeletypeBuyOfferWindow.h"
#include "UI/Screens/Teletype/TeletypeItemView.h"
#include "UI/Screens/Teletype/TeletypeNativeAdView.h"
#include "UI/Screens/Teletype/TeletypeOfferView.h"
#include "UI/Screens/Teletype/TeletypePage.h"
#include "UI/Screens/Teletype/TeletypeWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Market/UserTeletype.h"
#include "User/Offers/UserOfferTeletype.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The teletype as a test scripts it: each refresh waits for the answer the test gives.
class ScriptedTeletype : public UserTeletype {
public:
    // Each call replaces Answer, so a test settles the latest refresh through it and has to do so
    // before another one starts. The returned promise and Answer stand for the same refresh, which
    // is how settling the member reaches the window.
    engine::Promise<void> Refresh(const AdOptions* advert) override
    {
        Advertised.push_back(advert != nullptr);
        Answer = engine::Promise<void>();
        return Answer;
    }

    // One entry per refresh, true when advert options came with it. Paid and timed refreshes both
    // leave false, and the size tells how many refreshes were started.
    std::vector<bool> Advertised;
    engine::Promise<void> Answer;
};

// Puts a scripted teletype, scripted adverts and a hand-moved clock under the real window, so a
// test decides when a refresh or an advert ends and how. The helpers change the model directly;
// the window shows such a change only when it is opened or redrawn afterwards.
class TeletypeWindowTest : public test::AdvertFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    // These ids have to match the entries in the items.json text loaded by the constructor.
    static constexpr int JAM = 10;
    static constexpr int RARE = 11;

    TeletypeWindowTest() : test::AdvertFixture(std::make_unique<test::ScriptedAdverts>(), true)
    {
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "10": {"id": 10, "#id": "Jam"}, "11": {"id": 11, "#id": "Rare"}}})"},
            {"tt.json", R"({"ttprice": {"id": 2, "cnt": 4}, "tttime": 3600})"}}));
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "me";
        Game::User->Init();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        // Has to be in place before SetFreeRefreshIn below, which reaches the teletype through an
        // unchecked cast to this type.
        Game::User->Teletype = std::make_shared<ScriptedTeletype>();
        Game::Checks = std::make_shared<GameChecks>(std::make_shared<test::RecordingBankWindows>());
        // The device clock reads _now, so time stands still until Wait moves it. Server time is
        // set to the same moment, which leaves no offset between the two.
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::UpdateFromServer(NOW);
        UseNetwork();
        // The last page is static and outlives a window, so it is reset here and in the destructor
        // to keep one test's page out of the next.
        TeletypeWindow::ResetLastPage();
        // Ten minutes ahead, so no timed refresh gets in the way of a test that does not ask for
        // one.
        SetFreeRefreshIn(600);
    }
    ~TeletypeWindowTest() override
    {
        Game::Checks.reset();
        TeletypeWindow::ResetLastPage();
    }

    static ScriptedTeletype& Teletype() { return static_cast<ScriptedTeletype&>(*Game::User->Teletype); }
    test::ScriptedAdverts& Adverts() { return static_cast<test::ScriptedAdverts&>(Controller()); }
    // Counted from NOW and not from the moved clock: after Wait(2), a value of 5 leaves three
    // seconds.
    static void SetFreeRefreshIn(std::int64_t seconds) { Teletype().RefreshTime = NOW + seconds; }

    static void AddAds(int count)
    {
        // Ad i sells i + 1 of JAM at price 10 + i, so three ads have counts 1, 2, 3 and prices 10,
        // 11, 12. Cells names an ad by that count. Numbering starts over with each call, so clear
        // the ads first if the names have to stay unique.
        for (int i = 0; i < count; ++i) {
            UserTeletypeAd ad;
            ad.User = std::make_shared<UserData>("seller" + std::to_string(i));
            ad.SellItem = ItemCountPrice(ItemCount(JAM, i + 1), 10 + i);
            Teletype().Ads.push_back(std::move(ad));
        }
    }
    static std::shared_ptr<UserOfferTeletype> AddOffer(int position)
    {
        auto offer = std::make_shared<UserOfferTeletype>(7);
        offer->Type = "tt";
        // The numbers agree with each other: 5 in place of 20 is 75 percent off. The position is a
        // cell index from 0, so 2 puts the offer after two ads.
        offer->Update(nlohmann::ordered_json::parse(R"({"type": "tt", "rits": {"id": 11, "cnt": 2},
            "oits": {"id": 2, "cnt": 20}, "its": {"id": 2, "cnt": 5}, "sale": 75, "img": 3, "pos": )"
            + std::to_string(position) + "}"));
        Game::User->Offers->All.push_back(offer);
        return offer;
    }
    // A native banner partner ready at the teletype's point.
    void AddNativeAdvert()
    {
        auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
        admob.Inited = true;
        // NativeAd is static and nothing here takes it back, nor the partner registered below, so
        // an advert once added stays for the windows opened later in the same test.
        AdmobAdvertising::NativeAd = engine::json::Value::object();
        Controller().Partners["admob"] = engine::Handle<AbstractMobileAdvertising>(&admob);
        AddPartner(AddPoint(TeletypeWindow::AD_NATIVE_BANNER_TELETYPE, "nbanner"), "admob");
    }

    TeletypeWindow* Open(bool afterReload = false)
    {
        TeletypeWindow* window = TeletypeWindow::Of(*Windows, afterReload);
        Frames(3);
        return window;
    }
    void Wait(int seconds)
    {
        // The clock moves before the frames play, so the window's timer already sees the new time.
        // The cast cuts off a fraction of a frame, and the extra frame makes up for it.
        _now += seconds;
        GameTime::SetDirty();
        Frames(static_cast<int>(static_cast<float>(seconds) / FRAME) + 1);
    }

    // What each cell of the window's pages shows, page by page: "ad 3" (its
    // count), "offer", "native", or "-" for a hidden cell.
    static std::vector<std::vector<std::string>> Cells(const TeletypeWindow& window)
    {
        std::vector<std::vector<std::string>> pages;
        for (int i = 0; i < window.pager->PageCount(); ++i) {
            std::vector<std::string> shown;
            for (const auto& cell : window.pager->Page(i)->GetComponent<TeletypePage>()->views) {
                engine::GameObject* content = cell->currentView;
                // The hidden check comes first, so content left in an inactive cell is not
                // reported. An active cell with content of some other kind adds nothing, which
                // makes the page's list too short and fails the comparison.
                if (!cell->GetGameObject().ActiveSelf() || content == nullptr) {
                    shown.emplace_back("-");
                } else if (const auto* ad = content->GetComponent<TeletypeAdView>()) {
                    shown.push_back("ad " + std::to_string(ad->Ad.SellItem->Count));
                } else if (content->GetComponent<TeletypeOfferView>() != nullptr) {
                    shown.emplace_back("offer");
                } else if (content->GetComponent<TeletypeNativeAdView>() != nullptr) {
                    shown.emplace_back("native");
                }
            }
            pages.push_back(std::move(shown));
        }
        return pages;
    }
    static void Tap(BasicButton* button)
    {
        // A failed assertion here leaves only Tap; the calling test goes on.
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
    bool IsOpen(const AbstractWindow* window) const
    {
        // Compares addresses without touching `window`, so it can be asked about a window that has
        // already been destroyed.
        for (const AbstractWindow* open : Windows->OpenWindows()) {
            if (open == window) {
                return true;
            }
        }
        return false;
    }

private:
    std::int64_t _now = NOW;
};

using Pages = std::vector<std::vector<std::string>>;

TEST_F(TeletypeWindowTest, AdsFillPagesOfSixWithTheOfferAtItsPlaceAndTheNativeAdvertFirst)
{
    struct Case {
        const char* name;
        int ads;
        std::optional<int> offerAt;
        bool native;
        Pages cells;
    };
    const std::vector<std::string> six{"ad 1", "ad 2", "ad 3", "ad 4", "ad 5", "ad 6"};
    // Seven ads fill two pages, six and one. With the offer one page more is expected than the ads
    // alone need: 7 ads give 2 + 1 pages, 3 ads give 1 + 1, the last one all hidden. The native
    // advert takes the first cell without adding a page, so "ad 6" is not among the expected
    // cells. That case stands last because the loop does not remove the advert again.
    for (const Case& c : {Case{"nothing to show", 0, std::nullopt, false, {}},
             Case{"7 ads", 7, std::nullopt, false, {six, {"ad 7", "-", "-", "-", "-", "-"}}},
             Case{"7 ads and the offer", 7, 2, false,
                 {{"ad 1", "ad 2", "offer", "ad 3", "ad 4", "ad 5"}, {"ad 6", "ad 7", "-", "-", "-", "-"},
                     {"-", "-", "-", "-", "-", "-"}}},
             Case{"an offer placed past the end", 3, 40, false, {{"ad 1", "ad 2", "ad 3", "offer", "-", "-"}, {"-", "-", "-", "-", "-", "-"}}},
             Case{"6 ads and a native advert", 6, std::nullopt, true,
                 {{"native", "ad 1", "ad 2", "ad 3", "ad 4", "ad 5"}}}}) {
        SCOPED_TRACE(c.name);
        // The model is shared by all cases, so the ads and the offer of the previous one have to
        // go first.
        Teletype().Ads.clear();
        Game::User->Offers->All.clear();
        AddAds(c.ads);
        if (c.offerAt) {
            AddOffer(*c.offerAt);
        }
        if (c.native) {
            AddNativeAdvert();
        }
        TeletypeWindow* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->PageSize(), 6);
        EXPECT_EQ(Cells(*window), c.cells);
        window->Close();
        // Gives the closing time to finish before the next case opens its window.
        Frames(30);
    }
}

TEST_F(TeletypeWindowTest, EveryRefreshOutcomeLetsTheWindowCloseAgain)
{
    enum class Way { Paid, Advert };
    struct Case {
        const char* name;
        Way way;
        bool watched;  // the advert ran to its end
        bool accepted; // the model's refresh resolved
        int lastPage;
    };
    // The expected last page differs by way: a paid refresh goes back to page 0 only when it
    // succeeds, while the advert way ends on page 0 whatever its outcome.
    for (const Case& c : {Case{"paid and done", Way::Paid, true, true, 0},
             Case{"paid and refused", Way::Paid, true, false, 1},
             Case{"advert watched and done", Way::Advert, true, true, 0},
             Case{"advert watched, refresh refused", Way::Advert, true, false, 0},
             Case{"advert closed early", Way::Advert, false, false, 0}}) {
        SCOPED_TRACE(c.name);
        Teletype().Ads.clear();
        Teletype().Advertised.clear();
        AddAds(7);
        TeletypeWindow* window = Open();
        ASSERT_NE(window, nullptr);
        Tap(window->btn_right.Get());
        Frames(30);
        ASSERT_EQ(TeletypeWindow::LastPage(), 1);
        // The model shrinks from 7 ads to 1 behind the window's back, so the page count tells
        // later whether it was redrawn: 1 page if so, 2 if the old pages stayed.
        Teletype().Ads.resize(1);
        if (c.way == Way::Paid) {
            // Tapped twice on purpose: the single entry expected in Advertised below shows that
            // the second tap starts no second refresh.
            Tap(window->btn_refresh.Get());
            Tap(window->btn_refresh.Get());
        } else {
            Tap(window->btn_adv.Get());
            EXPECT_EQ(Adverts().Shown.back(), TeletypeWindow::AD_REWARD_TELETYPE);
            // Reloading begins with the advert itself, before the model is asked for anything.
            ASSERT_TRUE(window->IsReloading());
            c.watched ? Adverts().Answer.Resolve(AdOptions::Of(TeletypeWindow::AD_REWARD_TELETYPE, std::nullopt))
                      : Adverts().Answer.Reject(nullptr);
        }
        // An advert closed early never reaches the model, so there is no refresh to check or
        // settle.
        if (c.watched) {
            ASSERT_EQ(Teletype().Advertised, std::vector<bool>{c.way == Way::Advert});
            EXPECT_FALSE(window->CanClose.Value()) << "locked while the refresh runs";
            c.accepted ? Teletype().Answer.Resolve() : Teletype().Answer.Reject(nullptr);
        }
        // No frame is played in between: the window has to be free as soon as the answer is in.
        EXPECT_FALSE(window->IsReloading());
        EXPECT_TRUE(window->CanClose.Value());
        const bool redrawn = c.watched && c.accepted;
        EXPECT_EQ(window->pager->PageCount(), redrawn ? 1 : 2) << "redrawn from the model's new ads";
        EXPECT_EQ(TeletypeWindow::LastPage(), c.lastPage);
        window->Close();
        Frames(30);
        EXPECT_FALSE(IsOpen(window));
    }
}

TEST_F(TeletypeWindowTest, TheTimedRefreshRunsWhenDueAndARefusedOneIsTriedAgain)
{
    AddAds(2);
    SetFreeRefreshIn(2);
    TeletypeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->time->GetText(), "00:00:02");
    Wait(2);
    // False, as the timed refresh passes no advert options.
    ASSERT_EQ(Teletype().Advertised, std::vector<bool>{false});
    EXPECT_TRUE(window->CanClose.Value()) << "the timed refresh does not hold the window";

    Teletype().Answer.Reject(nullptr);
    EXPECT_FALSE(window->IsReloading());
    // The refusal left RefreshTime in the past, so the next second of the timer starts a second
    // refresh.
    Wait(1);
    ASSERT_EQ(Teletype().Advertised.size(), 2U) << "the feed goes on after a refusal";

    // Moved before the answer, or the refresh would be due again at once. The new time is NOW + 2
    // + 3600; the clock stands at NOW + 3 and the Wait below takes it to NOW + 4, which leaves
    // 3598 seconds, shown as 00:59:58.
    Teletype().RefreshTime += 3600;
    Teletype().Answer.Resolve();
    EXPECT_FALSE(window->IsReloading());
    Wait(1);
    EXPECT_EQ(window->time->GetText(), "00:59:58");
}

TEST_F(TeletypeWindowTest, ATapOnAnAdOpensThatMarketAndStopsTheFeed)
{
    AddAds(3);
    TeletypeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<UserData> seller = Teletype().Ads[1].User;
    const std::string shown = window->time->GetText();
    // With neither an offer nor a native advert, cell 1 shows Ads[1], the seller kept above.
    Tap(window->pager->Page(0)->GetComponent<TeletypePage>()->views[1]->currentView->GetComponent<TeletypeAdView>()->button.Get());

    auto* market = Windows->GetOpenWindow<MarketScreen>();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->IsTeletype);
    EXPECT_EQ(market->currentUsersList.size(), 3U);
    EXPECT_EQ(market->CurrentUserData, seller);
    // Tells whether the window still exists before the lines below use the raw pointer.
    const engine::Handle<TeletypeWindow> teletype(window);
    ASSERT_TRUE(teletype) << "closing, not gone yet";
    EXPECT_TRUE(window->IsReloadingBlocked());
    // Makes a refresh due right now and calls the timer by hand, so only the block can keep the
    // model from being asked.
    SetFreeRefreshIn(0);
    window->OnTimer();
    EXPECT_TRUE(Teletype().Advertised.empty()) << "no refresh of its own any more";
    EXPECT_EQ(window->time->GetText(), shown) << "the countdown stands still";
}

TEST_F(TeletypeWindowTest, TheBoughtOfferLeavesTheFeedAtOnceAndItsWindowOpensOnce)
{
    AddAds(6);
    const std::shared_ptr<UserOfferTeletype> offer = AddOffer(0);
    // Exactly the offer's price of 5, enough for one purchase.
    Game::User->Items->AddItems({ItemCount(2, 5)});
    TeletypeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pager->PageCount(), 2);
    auto* cell = window->pager->Page(0)->GetComponent<TeletypePage>()->views[0]->currentView->GetComponent<TeletypeOfferView>();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->animalImage.Get(), nullptr);
    EXPECT_TRUE(cell->animalImage->GetSprite().has_value()) << "the seller's picture has no art here: its stand-in shows";
    Tap(cell->button.Get());
    Tap(cell->button.Get());
    Frames(3);
    auto* buy = Windows->GetOpenWindow<TeletypeBuyOfferWindow>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Offer(), offer);
    int opened = 0;
    // GetOpenWindow gives back a single window, so a duplicate shows up only by going through the
    // whole list.
    for (AbstractWindow* open : Windows->OpenWindows()) {
        opened += dynamic_cast<TeletypeBuyOfferWindow*>(open) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(opened, 1) << "a second tap on the cell opens no second window";

    // Two taps again: the count of 2 below is one purchase's reward, where a second one would make
    // it 4.
    Tap(buy->_button.Get());
    Tap(buy->_button.Get());
    Frames(30);

    EXPECT_EQ(Game::User->Items->GetCount(RARE, false, 1), 2);
    EXPECT_FALSE(offer->IsAvailable()) << "over at once";
    EXPECT_EQ(offer->TimeLeftString(), Game::Localize("completed"));
    EXPECT_EQ(Game::User->Offers->GetByType<UserOfferTeletype>(), offer) << "still in the list until the server disables it";
    EXPECT_FALSE(IsOpen(buy));
    // The page added for the offer goes with it, so the six ads are back on one page.
    EXPECT_EQ(Cells(*window), (Pages{{"ad 1", "ad 2", "ad 3", "ad 4", "ad 5", "ad 6"}})) << "redrawn without the offer";
}

} // namespace
