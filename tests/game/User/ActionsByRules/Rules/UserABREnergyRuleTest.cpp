/*
 * Checks the rules that hold a set back by the player's story energy: two that want it within
 * bounds, one of them adding the free energy of a running offer, and one that waits for a spend.
 * Each test puts the HUD, energy and offer it needs into Game's globals, sends a set through
 * SetWith() and reads from Shown() whether its "done" window came. The bounds are judged within
 * Send(), so the models have to be there first; the retry checks bring them late and step the
 * seconds by hand.
 */
#include "game/User/ActionsByRules/ActionsByRulesFixture.h"

#include "Core/GameTime.h"
#include "UI/HUD/HUD.h"
#include "User/Offers/UserOffers.h"
#include "User/Story/UserStoryEnergy.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using test::ActionsByRulesFixture;
using test::SetWith;
using Strings = std::vector<std::string>;

class UserABREnergyRuleTest : public ActionsByRulesFixture {
protected:
    // The catalogue's story energy item, which the rules count flights of.
    UserABREnergyRuleTest()
    {
        // Item 2 is the one GiveSuperEnergyOffer() hands out, and item 1 is the currency of its
        // price.
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "island_add_energy", "type": "island_add_energy"}}})"}});
    }

    // These are globals that the tests fill, so they are emptied here for the next test.
    ~UserABREnergyRuleTest() override
    {
        Game::HUD = {};
        Game::User->StoryEnergy.reset();
        Game::User->Offers.reset();
    }

    // A running super-energy offer whose one position gives four energy, for free or for coins.
    static void GiveSuperEnergyOffer(bool free)
    {
        auto record = nlohmann::ordered_json::parse(R"({"type": "se", "data": {"1": [{"item": {"id": 2, "cnt": 4}}]}})");
        // An end one hour ahead keeps the offer running for the whole test.
        record["tm"] = GameTime::Now() + 3600;
        if (!free) {
            // The price alone makes the position a paid one; without it the position counts as
            // free.
            record["data"]["1"][0]["price"] = {{"id", 1}, {"cnt", 5}};
        }
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(UserOffers::CreateOffer(31, record));
    }

    void GiveHud()
    {
        auto& object = engine::GameObject::Create("HUD");
        engine::RectTransform::Ensure(object);
        Game::HUD = &object.AddComponent<HUD>();
    }

    // The player's energy as bonus units only, so that no clock moves it.
    UserStoryEnergy& GiveEnergy(int count)
    {
        Game::User->StoryEnergy = std::make_shared<UserStoryEnergy>(Game::User.get());
        Game::User->StoryEnergy->BonusEnergy = count;
        return *Game::User->StoryEnergy;
    }
};

TEST_F(UserABREnergyRuleTest, EnergyRulesPassOnlyInsideTheirBoundsOnceTheModelsAreThere)
{
    enum class Offer { None, Free, Paid };
    struct Case {
        std::string Rule;
        bool Hud;
        int Energy;
        bool Passes;
        Offer SuperEnergy = Offer::None;
    };
    // Both bounds are included: 5 and 10 pass, 4 and 11 do not, and without a HUD even 7 fails. In
    // "energyWithFree" a free offer adds its four, so 3 + 4 = 7 meets the bounds 7 to 7. A paid
    // offer adds nothing, and plain "energy" ignores even a free one.
    const std::vector<Case> cases{
        {R"({"type": "energy", "s": 5, "e": 10})", true, 7, true},
        {R"({"type": "energy", "s": 5, "e": 10})", true, 5, true},
        {R"({"type": "energy", "s": 5, "e": 10})", true, 10, true},
        {R"({"type": "energy", "s": 5, "e": 10})", true, 4, false},
        {R"({"type": "energy", "s": 5, "e": 10})", true, 11, false},
        {R"({"type": "energy", "s": 5, "e": 10})", false, 7, false},
        {R"({"type": "energyWithFree", "s": 0, "e": 3})", true, 3, true},
        {R"({"type": "energyWithFree", "s": 0, "e": 3})", true, 4, false},
        {R"({"type": "energyWithFree", "s": 7, "e": 7})", true, 3, true, Offer::Free},
        {R"({"type": "energyWithFree", "s": 7, "e": 7})", true, 3, false, Offer::Paid},
        {R"({"type": "energy", "s": 7, "e": 7})", true, 3, false, Offer::Free},
    };
    for (const Case& c : cases) {
        if (c.Hud) {
            GiveHud();
        }
        GiveEnergy(c.Energy);
        if (c.SuperEnergy != Offer::None) {
            GiveSuperEnergyOffer(c.SuperEnergy == Offer::Free);
        }
        Send(SetWith(c.Rule));
        EXPECT_EQ(Shown().size(), c.Passes ? 1u : 0u) << c.Rule << " at " << c.Energy;
        // A failed rule would be tried again, so its chain is ended before the next case. The HUD
        // goes too, or the case without one would still find that of the case before.
        Rules.Dispose();
        ClearShown();
        Game::HUD = {};
        Game::User->Offers.reset();
    }
}

TEST_F(UserABREnergyRuleTest, WithoutStoryEnergyTheRuleRetriesUntilItComes)
{
    GiveHud();
    Send(SetWith(R"({"type": "energy", "s": 1, "e": 9})"));
    // The energy comes at 1.9 s without waking the rule. The second step ends at 1.9 + 1.2 = 3.1
    // s, just past the rerun at 3 s, which finds 2 within 1 to 9.
    Seconds(1.9f);
    GiveEnergy(2);
    EXPECT_TRUE(Shown().empty());
    // Failed at 2 s, run again a second later.
    Seconds(1.2f);
    EXPECT_EQ(Shown(), Strings{"done"});
}

TEST_F(UserABREnergyRuleTest, SpendRuleWaitsForEnergyToBeSpent)
{
    UserStoryEnergy& energy = GiveEnergy(5);
    Send(SetWith(R"({"type": "energySpend"})"));
    // Removing nothing is no spend, so the rule goes on waiting; the real spend below passes it at
    // once, with no frame stepped.
    energy.Remove(0);
    EXPECT_TRUE(Shown().empty());
    energy.Remove(2);
    EXPECT_EQ(Shown(), Strings{"done"});

    // The set now starts with no energy to listen to. The spend at 4.9 s goes unheard, the rerun
    // comes before 6.1 s, and only the next spend adds a second "done" to the one still in the
    // journal.
    Game::User->StoryEnergy.reset();
    Send(SetWith(R"({"type": "energySpend"})"));
    Seconds(4.9f);
    GiveEnergy(5).Remove(1);
    EXPECT_EQ(Shown(), Strings{"done"}) << "not listening before its rerun";
    Seconds(1.2f);
    Game::User->StoryEnergy->Remove(1);
    EXPECT_EQ(Shown(), (Strings{"done", "done"}));
}

} // namespace
