// The new reward window: its advert row of the partner's reward, the advert
// through the stand-in, the refusal report, and the lists of the caller and the
// partner left as they were.

#include "game/User/Ad/AdvertFixture.h"
#include "game/UI/Screens/ScriptedAdverts.h"

#include "Core/Ads/CustomAdReward.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using Counts = std::vector<ItemCount>;

constexpr int PARTNER_POINT = 14;
constexpr const char* NEW_AD_BUTTON = "Content/Panel/adBtn";
constexpr const char* NEW_TAKE = "Content/Panel/getRwdBtn";

ItemCount WithPercent(int id, float percent)
{
    // The count is zero, so whatever this entry adds to a reward comes from its percentage of the
    // base item.
    ItemCount entry(id, 0);
    entry.BonusPercent = percent;
    return entry;
}

// Opens the window with callbacks that write each claim to a journal, so a test can tell which
// claim was made, how often, and whether the refusal had been queued before it. Advert answers and
// the advert's claim stay pending until the test settles them.
class YouGotItemsNewWindowTest : public test::AdvertFixture {
protected:
    YouGotItemsNewWindowTest() : AdvertFixture(std::make_unique<test::ScriptedAdverts>())
    {
        UseNetwork();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Partner = &ReadyPoint(PARTNER_POINT);
    }

    // The cast is valid because the constructor hands the base fixture a ScriptedAdverts as its
    // controller.
    test::ScriptedAdverts& Adverts() { return static_cast<test::ScriptedAdverts&>(Controller()); }

    YouGotItemsNewWindow* Open(const Counts& items, bool showOnlyWithAd = false)
    {
        Result = YouGotItemsNewWindow::Of(*Windows, items, YouGotItemsNewWindow::TYPE_GOT,
            [this] {
                // The refusal has to be queued before the claim is made. The order is recorded at
                // the moment of the call, since afterwards the queue alone would not show it.
                Journal.push_back(WasQueued("adprtntr_cancel") ? "claim after cancel" : "claim");
                return engine::Promise<void>::Resolved();
            },
            [this](const AdOptions& options, const std::shared_ptr<UserPartnersPoint>& partner) {
                Journal.push_back("advert claim " + std::to_string(options.Adp_id));
                EXPECT_EQ(partner.get(), Partner);
                // A fresh pending promise for each advert claim. The test resolves the member
                // later and so decides when the claim is finished.
                AdvertClaim = engine::Promise<void>();
                return AdvertClaim;
            },
            CustomAdReward::Of(PARTNER_POINT), true, true, showOnlyWithAd);
        Frames(30);
        // Null when no window is open after the frames, which is a valid outcome for a reward
        // shown only with an advert.
        return Windows->GetOpenWindow<YouGotItemsNewWindow>();
    }

    static void Press(const AbstractWindow& window, const char* path)
    {
        engine::GameObject* node = window.GetGameObject().Find(path);
        // A failed assertion leaves just this helper and not the calling test, but it keeps the
        // missing node from being used.
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    }
    static bool Shown(const AbstractWindow& window, const char* path)
    {
        engine::GameObject* node = window.GetGameObject().Find(path);
        // Asks for the state in the whole hierarchy, so a node that is active under a hidden
        // parent counts as not shown. A missing node does too.
        return node != nullptr && node->ActiveInHierarchy();
    }
    static std::vector<bool> Badges(const YouGotItemsNewWindowScrollContainer& row)
    {
        std::vector<bool> badges;
        for (const auto& frame : row.Frames) {
            // The list holds the frames within the items, so the item with its advert badge is one
            // step up, at the frame's parent.
            badges.push_back(frame->GetGameObject().Parent()->GetComponent<YouGotItemsWindowItem>()->AdIcon->ActiveSelf());
        }
        return badges;
    }

    WindowsController* Windows = nullptr;
    UserPartnersPoint* Partner = nullptr;
    engine::Promise<bool> Result;
    engine::Promise<void> AdvertClaim;
    std::vector<std::string> Journal;
};

TEST_F(YouGotItemsNewWindowTest, AWatchedAdvertAddsThePartnersRewardWithoutChangingThePartnersList)
{
    Partner->RewardItems = Counts{WithPercent(1, 50)};
    const Counts callers = {ItemCount(1, 3)};
    YouGotItemsNewWindow* window = Open(callers);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(*window, "Content/Panel/normalScrollContainer")) << "every base item is raised";
    ASSERT_TRUE(window->adScrollContainer);
    EXPECT_EQ(Badges(*window->adScrollContainer), std::vector<bool>{true});
    EXPECT_EQ(window->adScrollContainer->GetGameObject().GetTransform().LocalPosition(), (engine::Vector3{0, -24, 0}));
    ASSERT_TRUE(Shown(*window, NEW_AD_BUTTON));

    Press(*window, NEW_AD_BUTTON);
    EXPECT_EQ(Adverts().Shown, std::vector<int>{PARTNER_POINT});
    // The attempt falls between the start of the advert and its answer, and must leave the window
    // open.
    window->Close();
    EXPECT_FALSE(window->WasClose()) << "no closing while the advert runs";
    // The answer must come before the claim is resolved: it is what calls the advert callback, and
    // that callback stores the new promise. Resolved the other way round, the line below would
    // settle an older promise and the window would go on waiting.
    Adverts().Answer.Resolve(AdOptions::Of(PARTNER_POINT, std::nullopt));
    AdvertClaim.Resolve();
    // Half of 3 is 1.5, which becomes 2, and 3 + 2 = 5.
    EXPECT_EQ(window->ItemCounts(), Counts{ItemCount(1, 5)}) << "50 % of 3, rounded up, joins the reward";

    Press(*window, NEW_TAKE);
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(Journal, std::vector<std::string>{"advert claim " + std::to_string(PARTNER_POINT)}) << "no second claim";
    EXPECT_FALSE(WasQueued("adprtntr_cancel"));
    EXPECT_TRUE(Result.IsResolved() && Result.Result());
    ASSERT_TRUE(Partner->RewardItems);
    // The percentage was turned into a count for this window alone. A count written back into the
    // shared entry would show here and would spoil the next reward.
    EXPECT_EQ(Partner->RewardItems->front().Count, 0) << "the partner's reward is not rewritten";
    EXPECT_EQ(callers, Counts{ItemCount(1, 3)});

    Open({ItemCount(1, 4)});
    auto* next = Windows->GetOpenWindow<YouGotItemsNewWindow>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->adScrollContainer->Frames.size(), 1U) << "a later window gets the partner's reward afresh";
}

TEST_F(YouGotItemsNewWindowTest, DecliningTheOfferedAdvertReportsItOnceBeforeTheClaim)
{
    // Item 1 is in both lists and goes to the advert row, item 5 is in the reward alone and goes
    // to the plain row, and item 2 is in the advert's list alone and appears in neither.
    Partner->RewardItems = Counts{ItemCount(1, 10), ItemCount(2, 4)};
    YouGotItemsNewWindow* window = Open({ItemCount(1, 3), ItemCount(5, 2)});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->normalScrollContainer->Frames.size(), 1U) << "the item the advert does not raise";
    EXPECT_EQ(window->adScrollContainer->Frames.size(), 1U) << "advert items the reward lacks are not shown";
    EXPECT_EQ(Badges(*window->adScrollContainer), std::vector<bool>{true});
    EXPECT_EQ(Badges(*window->normalScrollContainer), std::vector<bool>{false});

    Press(*window, NEW_TAKE);
    // The second press must do nothing: the journal holds one claim and the queue one refusal.
    Press(*window, NEW_TAKE);
    EXPECT_EQ(Journal, std::vector<std::string>{"claim after cancel"});
    EXPECT_EQ(std::count_if(Queued.begin(), Queued.end(),
                  [](const std::string& text) { return text.find("[adprtntr_cancel]") != std::string::npos; }),
        1);
    EXPECT_TRUE(window->WasClose());
}

TEST_F(YouGotItemsNewWindowTest, AnAdvertClosedEarlyLeavesTheOfferAndTheRefusalToTheTake)
{
    Partner->RewardItems = Counts{ItemCount(1, 10)};
    YouGotItemsNewWindow* window = Open({ItemCount(1, 3)});
    ASSERT_NE(window, nullptr);
    Press(*window, NEW_AD_BUTTON);
    // A rejected answer stands for an advert that was not watched to its end. The advert claim is
    // not called, and the reward keeps its count of 3.
    Adverts().Answer.Reject();
    EXPECT_FALSE(Shown(*window, NEW_AD_BUTTON)) << "the advert is not offered again";
    Press(*window, NEW_TAKE);
    // Starting the advert does not count as accepting it, so the take still reports the refusal
    // first.
    EXPECT_EQ(Journal, std::vector<std::string>{"claim after cancel"});
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(window->ItemCounts(), Counts{ItemCount(1, 3)});
}

TEST_F(YouGotItemsNewWindowTest, WithoutAnAdvertAShowOnlyWithAdRewardIsClaimedSilently)
{
    // An empty list means that the partner has nothing to add, so no advert can be offered
    // although the point is ready.
    Partner->RewardItems = Counts{};
    EXPECT_EQ(Open({ItemCount(1, 3)}, true), nullptr);
    EXPECT_EQ(Journal, std::vector<std::string>{"claim"});
    // The promise resolves with false for a reward claimed without its window, while the window
    // closed by the take above gives true.
    EXPECT_TRUE(Result.IsResolved() && !Result.Result());

    Journal.clear();
    YouGotItemsNewWindow* window = Open({ItemCount(1, 3), ItemCount(2, 0)});
    ASSERT_NE(window, nullptr) << "without the switch the window shows, with the plain row only";
    // The entry with a count of zero gets no frame, so one of the two items is shown.
    EXPECT_EQ(window->normalScrollContainer->Frames.size(), 1U);
    EXPECT_FALSE(Shown(*window, "Content/Panel/adScrollContainer"));
    EXPECT_FALSE(Shown(*window, NEW_AD_BUTTON));
    Press(*window, NEW_TAKE);
    EXPECT_EQ(Journal, std::vector<std::string>{"claim"}) << "no advert offered, nothing to report";
}

} // namespace
