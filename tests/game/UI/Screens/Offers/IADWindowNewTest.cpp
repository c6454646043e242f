// The no-ads window: its rows without the no-ads item, the result of each way
// of closing it, and a pushed interstitial, and the pushed adverts queued
// behind it, that wait for it.

#include "game/Static/CatalogueFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/IADWindowNew.h"
#include "User/Ad/UserServerAdvert.h"
#include "User/Offers/UserOfferInterstitial.h"
#include "User/Offers/UserOffers.h"

#include "engine/ui/Text.h"

#include "UI/ServerWindowsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets up a player whose no-ads offer is sold through a bank position, then opens the window
// directly or by a pushed advert. The window reports its end through OnCloseResult, and a pushed
// interstitial goes by that result: false lets the advert run, true skips it. Scripted partners
// record what was shown, so the tests can check the order of window and adverts. The server's
// window queue must have run before a pushed window can open, which the fixture sees to and the
// last test undoes.
constexpr int POSITION = 31;
// A pushed advert carries this id to ask for the offer's window first; a push with 0 names no
// offer and goes straight to the advert.
constexpr int OFFER_ID = 9;
constexpr int INTERSTITIAL_POINT = 3;
constexpr int REWARD_POINT = 4;

// Position is shared by the bank and the offer, so a change a test makes to it reaches the next
// window that is opened.
class IADWindowNewTest : public test::AdvertFixture {
protected:
    IADWindowNewTest() : test::AdvertFixture(nullptr, true)
    {
        // Item 50 is the no-ads item, which gets no row; items 2 and 4 are there so that other
        // goods can have theirs.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json",
            R"({"items": {"2": {"id": 2, "#id": "Money2"}, "4": {"id": 4, "#id": "Egg"},
                "50": {"id": 50, "#id": "noads"}}})"}}));
        Game::User->Bank = std::make_shared<UserBank>();
        Position = std::make_shared<UserBankItem>(50, 1);
        Position->Id = POSITION;
        Game::User->Bank->All[POSITION] = Position;
        // The same object goes into the bank and the offer. The offer is then listed among the
        // player's offers, where a push can find it by its id.
        Offer->BankItem = Position;
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(Offer);
        // The server's window queue has run, as at the end of loading.
        if (Game::ServerWindowsController != nullptr) {
            // Without this run a pushed no-ads window would stay waiting, as the last test shows.
            Game::ServerWindowsController->CheckQueue(true).Done();
        }
    }

    IADWindowNew* Open()
    {
        IADWindowNew* window = IADWindowNew::Of(Offer);
        Frames(2);
        return window;
    }
    // Counts the active children beside the row template. The template is a child too, so it must
    // be inactive, or an offer with no rows would count as 1.
    static int ShownRows(const IADWindowNew& window)
    {
        int rows = 0;
        for (engine::GameObject* child : window.itemTemplate->Parent()->Children()) {
            rows += child->ActiveSelf() ? 1 : 0;
        }
        return rows;
    }
    static void Press(ButtonText& button) { button.onClick().OnNext(engine::Unit{}); }

    // The pushed interstitial's partner, its advert loaded.
    test::ScriptedPartner& InterstitialPartner()
    {
        test::ScriptedPartner& network = AddNetwork("scripted");
        // The partner has to report a loaded advert, or the push would find nothing to show.
        network.IsInterstitialLoadedReactive.SetValue(true);
        // The point is tied to the partner by the network's name, so this string has to match the
        // one given to AddNetwork.
        AddPartner(AddPoint(INTERSTITIAL_POINT, "interstitial"), "scripted");
        return network;
    }

    std::shared_ptr<UserBankItem> Position;
    std::shared_ptr<UserOfferInterstitial> Offer = std::make_shared<UserOfferInterstitial>(OFFER_ID);
};

} // namespace

TEST_F(IADWindowNewTest, TheNoAdsItemHasNoRowAndTheOtherItemsHaveOneEach)
{
    struct Case {
        std::vector<ItemCount> Items;
        int Rows;
    };
    // The first case holds the no-ads item alone and gives 0 rows. The second adds items 2 and 4
    // to it, so three items give 2 rows.
    const std::vector<Case> cases{
        {{ItemCount(50, 1)}, 0},
        {{ItemCount(50, 1), ItemCount(2, 30), ItemCount(4, 5)}, 2},
    };
    for (const Case& c : cases) {
        // The items are set before the window opens, since the rows are made from them then.
        Position->BuyItems = c.Items;
        IADWindowNew* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ShownRows(*window), c.Rows) << c.Items.size() << " items";
        // Each row's count is written as the template's, centred under its icon.
        const engine::Text* look = window->itemTemplate->Find("count")->GetComponent<engine::Text>();
        for (engine::GameObject* row : window->itemTemplate->Parent()->Children()) {
            // Hidden children, the template among them, are passed over, so only real rows are
            // compared with the template's look.
            const engine::Text* count = row->ActiveSelf() ? row->Find("count")->GetComponent<engine::Text>() : nullptr;
            if (count != nullptr) {
                EXPECT_EQ(count->Alignment(), look->Alignment()) << count->GetText();
                EXPECT_FLOAT_EQ(count->FontSize(), look->FontSize()) << count->GetText();
            }
        }
        EXPECT_EQ(window->title->GetText(), "ads_window_title");
        EXPECT_EQ(window->_closeButton->Text(), "playwithads");
        // The window is closed and given time to go before the next case opens its own.
        window->Close();
        Frames(20);
    }
}

TEST_F(IADWindowNewTest, TheBeagleWithoutHisArtLeavesHisNamedTileRatherThanAGap)
{
    IADWindowNew* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(10);
    ASSERT_TRUE(window->_character);
    EXPECT_NE(window->_character->Find(CharacterStandIn::NODE), nullptr);
}

// Each way of closing needs a window of its own, because a window gives its result once. The
// result is there right after the press, before any frame has passed.
TEST_F(IADWindowNewTest, OnlyTheCloseButtonWithoutABuyGivesFalse)
{
    IADWindowNew* window = Open();
    ASSERT_NE(window, nullptr);
    Press(*window->_closeButton);
    ASSERT_TRUE(window->OnCloseResult.IsResolved());
    EXPECT_FALSE(window->OnCloseResult.Result());
    Frames(20);

    window = Open();
    ASSERT_NE(window, nullptr);
    Press(*window->_buttonBuy);
    ASSERT_TRUE(window->OnCloseResult.IsResolved());
    EXPECT_TRUE(window->OnCloseResult.Result()) << "bought";
    Frames(20);

    window = Open();
    ASSERT_NE(window, nullptr);
    Windows->CloseAllScreens();
    ASSERT_TRUE(window->OnCloseResult.IsResolved());
    // True does not always mean a purchase: a close by the controller gives it too, so code that
    // reads the result may take only false as the player's choice of adverts.
    EXPECT_TRUE(window->OnCloseResult.Result()) << "closed by the controller";
}

TEST_F(IADWindowNewTest, ThePushedInterstitialOfTheNoAdsOfferRunsOnlyAfterTheCloseButton)
{
    test::ScriptedPartner& network = InterstitialPartner();
    UserServerAdvert{INTERSTITIAL_POINT, OFFER_ID}.Show().Done();
    Frames(2);
    auto* window = Windows->GetOpenWindow<IADWindowNew>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(network.Interstitials, 0) << "the window comes first";

    // The same push comes again while the window is open. It must neither open a second window nor
    // leave a second advert behind, which the count of 1 at the end confirms.
    UserServerAdvert{INTERSTITIAL_POINT, OFFER_ID}.Show().Done();
    Frames(2);
    EXPECT_EQ(Windows->OpenWindows().size(), 1u) << "a second push meanwhile is dropped";

    Press(*window->_closeButton);
    Frames(5);
    EXPECT_EQ(network.Interstitials, 1);
}

TEST_F(IADWindowNewTest, APushedInterstitialWithoutTheOfferRunsAtOnceAndABuySkipsIt)
{
    test::ScriptedPartner& network = InterstitialPartner();
    // Offer id 0 means there is no window to wait for, so the advert runs within a few frames.
    UserServerAdvert{INTERSTITIAL_POINT, 0}.Show().Done();
    Frames(3);
    EXPECT_EQ(network.Interstitials, 1);
    EXPECT_EQ(Windows->GetOpenWindow<IADWindowNew>(), nullptr);

    UserServerAdvert{INTERSTITIAL_POINT, OFFER_ID}.Show().Done();
    Frames(2);
    auto* window = Windows->GetOpenWindow<IADWindowNew>();
    ASSERT_NE(window, nullptr);
    Press(*window->_buttonBuy);
    Frames(5);
    // The 1 is from the first push; the purchase made the window's result true, so the second push
    // adds nothing.
    EXPECT_EQ(network.Interstitials, 1) << "no interstitial after a purchase";
}

TEST_F(IADWindowNewTest, APushedAdvertQueuedBehindTheNoAdsWindowWaitsForItsClose)
{
    test::ScriptedPartner& interstitials = InterstitialPartner();
    test::ScriptedPartner& videos = AddNetwork("videos");
    AddPartner(AddPoint(REWARD_POINT), "videos");
    // The two adverts are only queued here, the interstitial first; CheckInterstitial then works
    // through them in that order.
    Ads().OnServerAd(UserServerAdvert{INTERSTITIAL_POINT, OFFER_ID});
    Ads().OnServerAd(UserServerAdvert{REWARD_POINT, 0});
    const engine::Promise<void> pass = Ads().CheckInterstitial();
    Frames(2);
    auto* window = Windows->GetOpenWindow<IADWindowNew>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(videos.Shown.empty()) << "the video waits while the player decides";
    // The pass stays pending as long as the window is open, and that is what holds back the video
    // behind it.
    EXPECT_TRUE(pass.IsPending());

    Press(*window->_closeButton);
    Frames(5);
    EXPECT_EQ(interstitials.Interstitials, 1);
    EXPECT_EQ(videos.Shown, std::vector<int>{REWARD_POINT}) << "the next advert follows the window's close";
}

// The load sequence waits for the pushed adverts before it runs the server's
// window queue, so an advert pushed during loading must not hold it.
TEST_F(IADWindowNewTest, DuringLoadingTheNoAdsWindowWaitsForTheServersQueueWithoutHoldingTheAdverts)
{
    ASSERT_NE(Game::ServerWindowsController, nullptr);
    test::ScriptedPartner& network = InterstitialPartner();
    // Puts the controller back to the state before its queue has run, as during loading.
    Game::ServerWindowsController->Dispose();
    const engine::Promise<void> shown = UserServerAdvert{INTERSTITIAL_POINT, OFFER_ID}.Show();
    Frames(2);
    // The push resolves although its window has not opened. If it waited for the window, and the
    // window for the queue, loading would never get as far as the queue.
    EXPECT_TRUE(shown.IsResolved());
    EXPECT_EQ(Windows->GetOpenWindow<IADWindowNew>(), nullptr) << "the window waits for the queue";

    // Running the queue lets the window open, and from there the usual path holds: the close
    // button gives false and the advert runs.
    Game::ServerWindowsController->CheckQueue(true).Done();
    Frames(2);
    auto* window = Windows->GetOpenWindow<IADWindowNew>();
    ASSERT_NE(window, nullptr);
    Press(*window->_closeButton);
    Frames(5);
    EXPECT_EQ(network.Interstitials, 1);
}
