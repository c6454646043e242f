// The invite window: the threshold reward's bubble in rows of two, side by side and stacked (no box once it is taken), its
// auto-hide and toggle, the bar filled to the invited share, the invitation's location code by who opened the
// window from where, and the native advert beside the content.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/OfferInviteFriendsWindow2.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Friends/UserFriends.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the invite window for an offer with one of three friends invited and a threshold reward
// given as JSON, then reads the result from the scene: rows and cells of the bubble, the bar's
// fill, the content's position. Advertising is scripted, and a test that wants a native advert has
// to register the partner and its placement before opening. Several tests open more than one
// window in turn and close the earlier one first, letting frames pass so that the next starts
// alone.
class OfferInviteFriendsWindow2Test : public test::AdvertFixture {
protected:
    OfferInviteFriendsWindow2Test() : test::AdvertFixture(std::make_unique<test::ScriptedAdverts>(), true)
    {
        // The catalogue holds the five items that the rewards below refer to.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "10": {"id": 10, "#id": "Jam"}, "11": {"id": 11, "#id": "Rare"},
                "12": {"id": 12, "#id": "Nut"}}})"}}));
        // The invite button leaves its location code in this object, which the location test reads
        // back.
        Game::User->Friends = std::make_shared<UserFriends>();
    }

    // The reward is the raw JSON list for "rits"; "[]" stands for a threshold reward already
    // taken. By default the window counts as opened by the user and not from the bank.
    OfferInviteFriendsWindow2* Open(const std::string& reward, bool byUser = true, bool byBank = false)
    {
        auto offer = std::make_shared<UserOfferInviteFriends>(1443);
        offer->Update(nlohmann::ordered_json::parse(R"({"type": "frnd", "tm": 1700003600, "need": 3, "prg": 1,
            "fits": [{"id": 1, "cnt": 300}], "rits": )" + reward + "}"));
        OfferInviteFriendsWindow2* window = OfferInviteFriendsWindow2::Of(*Windows, offer, false, byUser, byBank, std::nullopt);
        Frames(3);
        return window;
    }
    // The items in each row of the bubble, in order.
    static std::vector<std::size_t> Rows(const OfferInviteFriendsWindow2& window)
    {
        std::vector<std::size_t> rows;
        for (engine::GameObject* row : window.rightItemBubble->Children()) {
            // Children of the bubble with another name are not rows and are skipped. A template
            // row left behind would show up as an extra count.
            if (row->Name() == "rightItemBubbleRow") {
                rows.push_back(row->ChildCount());
            }
        }
        return rows;
    }
    // Where each reward of the bubble is drawn, row by row.
    static std::vector<engine::Vector3> Cells(const OfferInviteFriendsWindow2& window)
    {
        std::vector<engine::Vector3> cells;
        for (engine::GameObject* row : window.rightItemBubble->Children()) {
            for (engine::GameObject* cell : row->Children()) {
                // Takes the position in the scene rather than within the row, so cells of
                // different rows can be compared.
                cells.push_back(cell->GetTransform().Position());
            }
        }
        return cells;
    }
    // Where each reward of the shown bubble of that reward is drawn, row by row.
    std::vector<engine::Vector3> ShownCells(const std::string& reward)
    {
        OfferInviteFriendsWindow2* window = Open(reward);
        if (window == nullptr) {
            return {};
        }
        window->ToggleBubble();
        Frames(2);
        std::vector<engine::Vector3> cells = Cells(*window);
        Close(*window);
        return cells;
    }
    // Reads the bubble's own active flag, the one toggling and auto-hide change.
    static bool BubbleShown(const OfferInviteFriendsWindow2& window) { return window.rightItemBubble->ActiveSelf(); }
    void Close(OfferInviteFriendsWindow2& window)
    {
        window.Close();
        // Lets the closing run its course before another window is opened.
        Frames(30);
    }
};

TEST_F(OfferInviteFriendsWindow2Test, TheThresholdRewardStandsInRowsOfTwoAndATakenOneHasNoBox)
{
    OfferInviteFriendsWindow2* single = Open(R"([{"id": 2, "cnt": 25}])");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(Rows(*single), std::vector<std::size_t>{1});
    // A lone reward gets a row of its own fixed width, and the bubble starts hidden.
    EXPECT_EQ(single->rightItemBubbleRow->Size().x, OfferInviteFriendsWindow2::SINGLE_ROW_WIDTH);
    EXPECT_FALSE(BubbleShown(*single));
    Close(*single);

    OfferInviteFriendsWindow2* five = Open(R"([{"id": 1, "cnt": 1}, {"id": 2, "cnt": 2}, {"id": 10, "cnt": 3},
        {"id": 11, "cnt": 4}, {"id": 12, "cnt": 5}])");
    ASSERT_NE(five, nullptr);
    // Five rewards in rows of two give 2, 2 and 1.
    EXPECT_EQ(Rows(*five), (std::vector<std::size_t>{2, 2, 1})) << "the template row is gone";
    EXPECT_TRUE(five->rewardBox->GetGameObject().ActiveSelf());
    Close(*five);

    // Shown, two rewards stand side by side and a third starts a row below them.
    const std::vector<engine::Vector3> cells = ShownCells(R"([{"id": 1, "cnt": 1}, {"id": 2, "cnt": 2}, {"id": 10, "cnt": 3}])");
    // Checked before the indexing below, which needs all three cells: the first two share a row
    // and the third begins the next.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_GT(std::abs(cells[1].x - cells[0].x), 10) << "not drawn on one another";
    EXPECT_GT(std::abs(cells[2].y - cells[0].y), 10) << "the second row stands below the first";

    OfferInviteFriendsWindow2* taken = Open("[]");
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->rewardBox->GetGameObject().ActiveSelf()) << "a taken reward leaves no box to open an empty bubble";
    // Toggled directly, since the box that would normally do it is hidden; an empty bubble must
    // stay closed even then.
    taken->ToggleBubble();
    EXPECT_FALSE(BubbleShown(*taken));
}

TEST_F(OfferInviteFriendsWindow2Test, TheBubbleHidesAfterThreeSecondsOrOnASecondTap)
{
    OfferInviteFriendsWindow2* window = Open(R"([{"id": 2, "cnt": 25}])");
    ASSERT_NE(window, nullptr);
    window->ToggleBubble();
    EXPECT_TRUE(BubbleShown(*window));
    // The three seconds run out between frame 140 and frame 160, so the bubble is checked on both
    // sides of that moment.
    Frames(140);
    EXPECT_TRUE(BubbleShown(*window));
    Frames(20);
    EXPECT_FALSE(BubbleShown(*window)) << "three seconds passed";

    window->rewardBox->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(BubbleShown(*window));
    Frames(100);
    window->rewardBox->onClick().OnNext(engine::Unit{});
    EXPECT_FALSE(BubbleShown(*window));
    // Shown again 100 frames after the first tap. By the next check 200 frames have passed since
    // that tap, past its auto-hide, but only 100 since this one. A timer left over from the first
    // showing would have hidden the bubble.
    window->rewardBox->onClick().OnNext(engine::Unit{});
    Frames(100);
    EXPECT_TRUE(BubbleShown(*window)) << "the earlier auto-hide was cancelled";
}

TEST_F(OfferInviteFriendsWindow2Test, TheInvitationNamesWhoOpenedTheWindowAndFromWhere)
{
    struct Case {
        bool byUser;
        bool byBank;
        int location;
    };
    // The bank matters only when the user opened the window: 4 from the bank, 3 from elsewhere. A
    // window that opened by itself gives 5 either way.
    for (const Case& c : {Case{true, true, 4}, Case{true, false, 3}, Case{false, true, 5}, Case{false, false, 5}}) {
        SCOPED_TRACE(std::to_string(c.byUser) + " " + std::to_string(c.byBank));
        OfferInviteFriendsWindow2* window = Open("[]", c.byUser, c.byBank);
        ASSERT_NE(window, nullptr);
        // The code is read right after the click, with no frame between, so it has to be set
        // within the click.
        window->btn->onClick().OnNext(engine::Unit{});
        EXPECT_EQ(Game::User->Friends->LastInviteLocation, c.location);
        Close(*window);
    }
}

TEST_F(OfferInviteFriendsWindow2Test, TheBarFillsToTheInvitedShareAndOnlyShowsIt)
{
    OfferInviteFriendsWindow2* window = Open("[]");
    ASSERT_NE(window, nullptr);
    Frames(80);
    engine::RectTransform* fill = window->progressBar->FillRect();
    ASSERT_NE(fill, nullptr) << "the bar has a fill to show how many joined";
    // The fill's right anchor is the share itself: progress 1 of a needed 3 gives about 0.3333.
    EXPECT_NEAR(fill->AnchorMax().x, 1.0f / 3, 1e-4) << "one of three invited";
    EXPECT_FALSE(window->progressBar->IsInteractable()) << "a press must not change the count it shows";
}

TEST_F(OfferInviteFriendsWindow2Test, ANativeAdvertShiftsTheContentBesideIt)
{
    // The same offer without any advert gives the baseline: content centred at 0 and the advert
    // view off.
    OfferInviteFriendsWindow2* plain = Open("[]");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Content()->AnchoredPosition().x, 0);
    EXPECT_FALSE(plain->_nativeAd->GetGameObject().ActiveSelf());
    Close(*plain);

    auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
    // The partner is marked ready and given a native advert, here an empty object, before the
    // window opens.
    admob.Inited = true;
    AdmobAdvertising::NativeAd = engine::json::Value::object();
    Controller().Partners["admob"] = engine::Handle<AbstractMobileAdvertising>(&admob);
    // The placement ties this window's advert type to the partner registered above under the same
    // name, "admob".
    AddPartner(AddPoint(UserAdType::AD_NATIVE_BANNER_CIRCLE_OF_FRIENDS, "nbanner"), "admob");
    OfferInviteFriendsWindow2* advert = Open("[]");
    ASSERT_NE(advert, nullptr);
    // The content moves by the fixed shift and the advert view comes on together, so the two stand
    // side by side.
    EXPECT_EQ(advert->Content()->AnchoredPosition().x, OfferInviteFriendsWindow2::NATIVE_AD_SHIFT);
    EXPECT_TRUE(advert->_nativeAd->GetGameObject().ActiveSelf());
}

} // namespace
