// The quest's party step: it fails without the player's party offer, goes on
// at once for the party's start and holds the quest for every other kind.

#include "game/Static/Story/Actions/Base/StoryActionFixture.h"

#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// One table of cases drives the party step: each row sets up the player's offers, executes the
// action through a scene and compares the state of the returned promise with the expected outcome.
class PartyActionTest : public test::StoryActionFixture {};

TEST_F(PartyActionTest, ThePartyStepNeedsTheOfferAndOnlyTheStartGoesOn)
{
    enum class Outcome { Rejected, Resolved, Pending };
    struct Case {
        const char* action;
        bool offer;
        Outcome outcome;
    };
    // The first parameter decides: "1" goes on, while "2" or no parameter at all holds the quest.
    // The first row shows that a missing offer rejects even the step that would go on.
    const Case cases[] = {
        {R"({"type": "party_action", "params": ["1"]})", false, Outcome::Rejected},
        {R"({"type": "party_action", "params": ["1"]})", true, Outcome::Resolved},
        {R"({"type": "party_action", "params": ["2"]})", true, Outcome::Pending},
        {R"({"type": "party_action"})", true, Outcome::Pending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.offer ? " with the offer" : " without the offer"));
        // Every row gets a new offers object, so the offer pushed for one row cannot leak into
        // another.
        Game::User->Offers = std::make_shared<UserOffers>();
        if (c.offer) {
            Game::User->Offers->All.push_back(std::make_shared<UserStoryOfferParty>(5));
        }
        const engine::Promise<void> run = Scene(c.action)->Execute();
        // The frames give a step that should wait a chance to finish wrongly before its promise is
        // read.
        Frames(2);
        // Two checks tell three outcomes apart: a resolved promise is neither pending nor
        // rejected.
        EXPECT_EQ(run.IsPending(), c.outcome == Outcome::Pending);
        EXPECT_EQ(run.IsRejected(), c.outcome == Outcome::Rejected);
    }
}

} // namespace
