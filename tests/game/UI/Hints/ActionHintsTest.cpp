// The community hint's buttons: one handler per button however often the
// hint is refilled, and a details request that fails lets the player ask again.

#include "game/UI/Hints/HintFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/Hints/RacingCommunityEmblemHint.h"
#include "User/Racing/RacingCommunity.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Swaps the hint's community actions for a recorder and drives the hint's two buttons against it.
// A test shows the hint through the builder, taps a button or calls its click handler, and then
// looks at which requests, openings and visits were recorded. Details requests stay pending until
// the test resolves or rejects the stored promise, so the test decides what the hint sees while it
// waits and afterwards.
class FakeCommunityActions : public IRacingCommunityActions {
public:
    bool IsOwnCommunity(const RacingCommunity& community) const override { return community.Cid == OwnId; }
    bool CanSeeDetails() const override { return DetailsAllowed; }
    engine::Promise<void> RequestDetails(const RacingCommunity&) override
    {
        Requests.emplace_back();
        // The caller gets a copy of the stored promise, and the tests settle the stored one, so
        // both have to share one state.
        return Requests.back();
    }
    void OpenInternalRating(const RacingCommunity& community) override { Opened.push_back(community.Cid); }
    void Visit(const RacingCommunity& community) override { Visited.push_back(community.Cid); }

    // A community shown with cid 1 counts as the player's own, while 2 and 7 belong to others.
    std::string OwnId = "1";
    bool DetailsAllowed = true;
    std::vector<engine::Promise<void>> Requests;
    std::vector<std::string> Opened;
    std::vector<std::string> Visited;
};

class ActionHintsTest : public HintFixture {
protected:
    ActionHintsTest()
    {
        // The template is found by this name, so it must match the string passed to ShowHint.
        List->Add(engine::Template("RacingCommunityEmblemHint", [](engine::GameObject& root) {
            HintBody(root);
            auto& hint = root.AddComponent<RacingCommunityEmblemHint>();
            hint.commName = &engine::GameObject::Create("commName", &root).AddComponent<engine::Text>();
            hint.btn_details = &uitest::MakeButton("btn_details", root, {50, 20}, {80, 30});
            hint.btn_visit = &uitest::MakeButton("btn_visit", root, {150, 20}, {80, 30});
        }));
    }

    RacingCommunityEmblemHint& Show(const std::string& cid, const std::string& name)
    {
        auto community = std::make_shared<RacingCommunity>(cid);
        community->Name = name;
        // The community is captured by value as a shared pointer, so it stays alive if the fill
        // outlives this call. Actions is set before SetData so the hint has it while filling.
        const auto fill = std::function<void(RacingCommunityEmblemHint&)>([this, community](RacingCommunityEmblemHint& hint) {
            hint.Actions = Actions;
            hint.SetData(community);
        });
        auto* hint = Builder->ShowHint<RacingCommunityEmblemHint>("RacingCommunityEmblemHint", fill, nullptr, nullptr);
        EXPECT_NE(hint, nullptr);
        return *hint;
    }

    std::shared_ptr<FakeCommunityActions> Actions = std::make_shared<FakeCommunityActions>();
};

TEST_F(ActionHintsTest, ARefilledHintKeepsOneHandlerPerButtonAndItsCommunity)
{
    RacingCommunityEmblemHint& hint = Show("7", "Green acres");
    // With the first showing this makes three fillings. A handler added on each would turn the
    // single tap below into three visits.
    GameLocalization::OnChangeLocaleEvent.Invoke();
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(hint.commName->GetText(), "Green acres");

    Tap(hint.btn_visit->GetGameObject());
    EXPECT_EQ(Actions->Visited, std::vector<std::string>{"7"});
    Tap(hint.btn_details->GetGameObject());
    EXPECT_EQ(Actions->Requests.size(), 1u);
    // The rating opens only once the request has succeeded, and the click flag is down again
    // afterwards.
    Actions->Requests.front().Resolve();
    EXPECT_EQ(Actions->Opened, std::vector<std::string>{"7"});
    EXPECT_FALSE(hint.WasClick());
}

TEST_F(ActionHintsTest, AFailedDetailsRequestLetsThePlayerAskAgain)
{
    RacingCommunityEmblemHint& hint = Show("7", "Green acres");
    hint.OnDetailsClick();
    // The first request is still pending here, so this click must be swallowed.
    hint.OnDetailsClick();
    ASSERT_EQ(Actions->Requests.size(), 1u) << "a running request is not asked twice";
    Actions->Requests.front().Reject(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_FALSE(hint.WasClick());
    EXPECT_TRUE(Actions->Opened.empty());

    // Clicking works again only because the rejection cleared the flag; the second request gets a
    // new promise beside the rejected one.
    hint.OnDetailsClick();
    EXPECT_EQ(Actions->Requests.size(), 2u);
}

TEST_F(ActionHintsTest, TheButtonsFollowTheLevelAndWhoseCommunityItIs)
{
    // Set before Show, because the buttons are switched while the hint is being filled.
    Actions->DetailsAllowed = false;
    RacingCommunityEmblemHint& own = Show("1", "Mine");
    EXPECT_FALSE(own.btn_details->GetGameObject().ActiveSelf());
    EXPECT_FALSE(own.btn_visit->GetGameObject().ActiveSelf());

    Actions->DetailsAllowed = true;
    RacingCommunityEmblemHint& other = Show("2", "Theirs");
    EXPECT_TRUE(other.btn_details->GetGameObject().ActiveSelf());
    EXPECT_TRUE(other.btn_visit->GetGameObject().ActiveSelf());
}

} // namespace
