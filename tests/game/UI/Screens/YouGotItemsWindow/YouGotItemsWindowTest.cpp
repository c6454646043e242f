// The you-got-items window: it claims once, flies the items only when the
// claim is granted, stays closable whatever the claim does, doubles for a
// watched advert and never changes the caller's list.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"
#include "UI/General/ItemCountView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using test::RewardWindowFixture;

// Opens the window through one of two helpers, lets time run until it is ready, then presses
// buttons by path and reads three things: whether the window closed, how often a claim was sent
// and what Flying() holds. The claim callbacks and the tests share state through the fixture's
// members. The callback puts a new promise into Claim, so a test has to press the take button
// before it resolves or rejects that promise. Closed is the promise the opener got back, and it
// resolves when the window goes away.
constexpr const char* TAKE = "Content/Panel/getRwdBtn";
constexpr const char* DOUBLE = "Content/Panel/doubleBtn";

class YouGotItemsWindowTest : public RewardWindowFixture {
protected:
    // Averages the x of two diagonal corners, which gives the middle wherever the pivot stands.
    // World corners make rects with different parents comparable.
    static float MidX(const engine::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    }

    // Opens the window with a claim the test answers and waits for its tiles and buttons.
    YouGotItemsWindow* OpenWithClaim(std::vector<ItemCount> items, int type = YouGotItemsWindow::TYPE_GOT)
    {
        Closed = YouGotItemsWindow::Of(*Windows, std::move(items), type, [this] {
            ++Claims;
            // A new pending promise for each call. The returned copy shares its state with the
            // member, which is how a later Claim.Resolve() in a test reaches the window.
            Claim = engine::Promise<void>();
            return Claim;
        });
        Seconds(1.5f);
        return Windows->GetOpenWindow<YouGotItemsWindow>();
    }

    // Here the plain claim is granted at once, so the advert is the one answer left for the test
    // to give. The advert's result picks the callback: a resolved promise counts a doubled claim
    // and calls success, a rejected one calls failure.
    YouGotItemsWindow* OpenWithDouble(std::vector<ItemCount> items)
    {
        Closed = YouGotItemsWindow::Of(
            *Windows, std::move(items), YouGotItemsWindow::TYPE_GOT,
            [this] {
                ++Claims;
                return engine::Promise<void>::Resolved();
            },
            [this](YouGotItemsWindow::AdAction success, YouGotItemsWindow::AdAction failure) {
                // The handlers run long after this lambda has returned, so success and failure are
                // captured by value. References to the parameters would dangle by then.
                Adverts.ShowAdPromise(18).Done([this, success](const AdOptions&) {
                    ++DoubledClaims;
                    success();
                },
                    [failure](std::exception_ptr) { failure(); });
            },
            [] { return true; }, 18);
        Seconds(1.5f);
        return Windows->GetOpenWindow<YouGotItemsWindow>();
    }

    std::vector<ItemCount> Reward() const { return {ItemCount(COINS, 30), ItemCount(CRYSTALS, 5)}; }

    engine::Promise<void> Closed;
    // Means something to a test only after a press on the take button, because the callback
    // replaces it.
    engine::Promise<void> Claim;
    // Plain and doubled claims are counted apart, so a test can show which of the two was sent and
    // that the other was not.
    int Claims = 0;
    int DoubledClaims = 0;
};

TEST_F(YouGotItemsWindowTest, AGrantedClaimClosesTheWindowAndFliesTheItems)
{
    YouGotItemsWindow* window = OpenWithClaim(Reward());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(*window, TAKE));
    EXPECT_FALSE(Shown(*window, DOUBLE)) << "no advert was offered";
    EXPECT_EQ(At<engine::Text>(*window, "Content/Panel/header")->GetText(), "get_reward_title");

    Press(*window, TAKE);
    // Pressed again while the first claim is pending. A second call would also replace Claim, and
    // the Resolve() below would then answer the wrong promise.
    Press(*window, TAKE);
    EXPECT_EQ(Claims, 1) << "the take button loses its handler once the claim is sent";
    EXPECT_FALSE(window->WasClose()) << "the window waits for the claim's answer";
    EXPECT_TRUE(Flying().empty());

    // No frame runs after this, so closing, resolving Closed and starting the flight must all
    // happen inside the resolve itself.
    Claim.Resolve();
    EXPECT_TRUE(window->WasClose());
    EXPECT_TRUE(Closed.IsResolved());
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 30}, {CRYSTALS, 5}}));
}

// A button without art is its colour: fading in, it keeps it, so its white
// label does not vanish on a white button.
TEST_F(YouGotItemsWindowTest, TheButtonsFadeInWithTheirOwnColours)
{
    YouGotItemsWindow* window = OpenWithDouble(Reward());
    ASSERT_NE(window, nullptr);
    // Gives the fade time to finish, since the alpha is compared with exactly 1.
    Seconds(2);
    for (const char* path : {TAKE, DOUBLE}) {
        ASSERT_TRUE(Shown(*window, path)) << path;
        const engine::Color color = At<engine::Image>(*window, path)->GetColor();
        EXPECT_EQ(color.a, 1.0f) << path;
        // Only pure white fails here; a colour with even one channel below 1 passes, so the test
        // does not depend on the button's exact colour.
        EXPECT_FALSE(color.r == 1.0f && color.g == 1.0f && color.b == 1.0f) << path << " turned white";
    }
}

TEST_F(YouGotItemsWindowTest, ARefusedClaimShowsTheErrorFliesNothingAndLetsTheWindowClose)
{
    YouGotItemsWindow* window = OpenWithClaim(Reward());
    ASSERT_NE(window, nullptr);
    Press(*window, TAKE);
    // The exception's text is what the error screen must show as its main text, so it is checked
    // word for word below.
    Claim.Reject(std::make_exception_ptr(std::runtime_error("no_reward_left")));

    EXPECT_FALSE(window->WasClose());
    auto* error = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(error, nullptr) << "the refusal is shown";
    EXPECT_EQ(error->Main(), "no_reward_left");
    error->Close();

    // The same button now has another role: the first press sent the claim, this one just closes
    // the window.
    Press(*window, TAKE);
    EXPECT_TRUE(window->WasClose()) << "the refused reward can still be closed";
    EXPECT_TRUE(Closed.IsResolved());
    EXPECT_EQ(Claims, 1) << "a refused claim is not sent again";
    // A flight started a little late would still be caught, because the check waits a few frames
    // after closing.
    Frames(3);
    EXPECT_TRUE(Flying().empty()) << "nothing was granted, nothing flies";
}

TEST_F(YouGotItemsWindowTest, AClaimThatNeverAnswersLeavesTheWindowClosableAndFliesOnlyOnceGranted)
{
    YouGotItemsWindow* window = OpenWithClaim(Reward());
    ASSERT_NE(window, nullptr);
    Press(*window, TAKE);
    Back();
    EXPECT_TRUE(Closed.IsResolved()) << "the back key closes while the claim is still pending";
    EXPECT_TRUE(Flying().empty()) << "not granted yet";

    // The window is already closed when this answer arrives, so the flight must not depend on the
    // window being open.
    Claim.Resolve();
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 30}, {CRYSTALS, 5}})) << "the late grant flies the items";
    EXPECT_EQ(Claims, 1);
}

TEST_F(YouGotItemsWindowTest, AWatchedAdvertDoublesTheRewardWithoutTheCallersListChanging)
{
    const std::vector<ItemCount> callers = Reward();
    YouGotItemsWindow* window = OpenWithDouble(callers);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(*window, DOUBLE));

    Press(*window, DOUBLE);
    EXPECT_EQ(Adverts.Shown, std::vector<int>{18});
    EXPECT_FALSE(Shown(*window, DOUBLE));
    // Unlike a pending claim, which the back key may leave behind, a running advert holds the
    // window open.
    Back();
    EXPECT_FALSE(window->WasClose()) << "no closing while the advert runs";

    // Runs the advert's handler at once, so DoubledClaims is checked before any time passes. The
    // tile needs the following 1.5 seconds to count from 30 up to 60.
    Adverts.Answer.Resolve(AdOptions::Of(18, std::nullopt));
    EXPECT_EQ(DoubledClaims, 1);
    Seconds(1.5f);
    // The window hands out the frames inside the tiles, so the tile component is found one parent
    // up. The first frame belongs to the coins, the first entry of the reward.
    auto* tile = window->Frames().front()->GetGameObject().Parent()->GetComponent<YouGotItemsWindowItem>();
    EXPECT_EQ(tile->Count(), 60) << "the tile counts up to the doubled amount";

    // After the double is claimed, this press closes the window and flies twice the reward, 2 x 30
    // coins and 2 x 5 crystals, without calling the plain claim.
    Press(*window, TAKE);
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Claims, 0) << "the doubled claim replaces the plain one";
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 60}, {CRYSTALS, 10}}));
    EXPECT_EQ(callers, Reward()) << "the caller's counts are its own";
}

TEST_F(YouGotItemsWindowTest, AnAdvertClosedEarlyClaimsThePlainRewardAndNeverOffersTheDoubleAgain)
{
    YouGotItemsWindow* window = OpenWithDouble(Reward());
    ASSERT_NE(window, nullptr);
    Press(*window, DOUBLE);
    Adverts.Answer.Reject();
    // Long enough for the double button to come back if the window were to offer it again.
    Seconds(2);
    EXPECT_FALSE(Shown(*window, DOUBLE));
    EXPECT_EQ(DoubledClaims, 0);

    // The failed advert leaves the ordinary claim in place. OpenWithDouble grants it immediately,
    // so the window closes within this press.
    Press(*window, TAKE);
    EXPECT_EQ(Claims, 1);
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 30}, {CRYSTALS, 5}}));
}

TEST_F(YouGotItemsWindowTest, EntriesBelowOneAreLeftOutAndAListWithoutAnyOpensNothing)
{
    // Zero and a negative count cover both sides of "below one".
    const std::vector<ItemCount> empty = {ItemCount(COINS, 0), ItemCount(CRYSTALS, -2)};
    engine::Promise<void> none = YouGotItemsWindow::Of(*Windows, empty, YouGotItemsWindow::TYPE_GOT);
    // The promise must be resolved even though no window opened, or a caller waiting for the close
    // would wait forever.
    EXPECT_TRUE(none.IsResolved());
    EXPECT_EQ(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr);

    const std::vector<ItemCount> mixed = {ItemCount(COINS, 0), ItemCount(CRYSTALS, 4), ItemCount(EXP, 7)};
    YouGotItemsWindow::Of(*Windows, mixed, YouGotItemsWindow::TYPE_PAY);
    // No frame has run since Of, so the window, its filtered counts and its frames must exist as
    // soon as Of returns.
    auto* window = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ItemCounts(), (std::vector<ItemCount>{ItemCount(CRYSTALS, 4), ItemCount(EXP, 7)}));
    EXPECT_EQ(window->Frames().size(), 2U);
    EXPECT_EQ(mixed.size(), 3U) << "the caller's list keeps its entries";
    // TYPE_PAY has its own header text, different from the one TYPE_GOT shows in the first test.
    EXPECT_EQ(At<engine::Text>(*window, "Content/Panel/header")->GetText(), "wasPayment2");
}

TEST_F(YouGotItemsWindowTest, ScrollArrowsShowOnlyBeyondFiveTiles)
{
    // The two sizes stand on either side of the limit: five tiles still fit, six do not.
    for (const int tiles : {5, 6}) {
        std::vector<ItemCount> items;
        for (int i = 0; i < tiles; ++i) {
            // Counts start at 1 because lower entries would be dropped. The ids repeat on purpose
            // of the check below: six entries of two kinds must give six frames, so equal ids are
            // not merged.
            items.emplace_back(i % 2 == 0 ? COINS : CRYSTALS, i + 1);
        }
        YouGotItemsWindow::Of(*Windows, items, YouGotItemsWindow::TYPE_GOT);
        Seconds(3);
        auto* window = Windows->GetOpenWindow<YouGotItemsWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Frames().size(), static_cast<std::size_t>(tiles));
        // Hidden in both cases, because a row that is too long starts at its left end.
        EXPECT_FALSE(Shown(*window, "Content/Panel/scrollLeftBtn")) << tiles;
        EXPECT_EQ(Shown(*window, "Content/Panel/scrollRightBtn"), tiles > 5) << tiles;
        const float viewMid = MidX(*At<engine::RectTransform>(*window, "Content/Panel/scrollRect"));
        const float rowMid = MidX(*At<engine::RectTransform>(*window, "Content/Panel/scrollRect/content"));
        // With five tiles the middles must agree to within one unit. With six the row is wider
        // than the view and starts at the left, so its middle lies further right.
        EXPECT_EQ(std::fabs(rowMid - viewMid) < 1.0f, tiles <= 5) << tiles << ": a row that fits stands in the middle";
        window->Close();
        // Lets the closed window go before the next size opens, so the lookup finds the new one.
        Seconds(1);
    }
}

} // namespace
