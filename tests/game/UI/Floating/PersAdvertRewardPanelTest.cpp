// The advert character's panel against a scripted advert network: the watch
// button follows the advert's readiness within a second, and each time the
// advert becomes ready one showing is logged.

#include "game/UI/Floating/AdvertCharacter.h"
#include "game/User/Ad/AdvertFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "Network/Queries/Operations/IOperation.h"
#include "UI/Floating/PersAdvertRewardPanel.h"
#include "User/UserRegisterData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Switches a network's "loaded" flag and watches two results, the state of the panel's watch
// button and the number of "ad_win_seen" operations queued. The fixture counts those operations
// through a subscription, and Panel builds a panel with just its button and binds it to a
// character. The test connects that character to the network through a partner of the same name.
// The panel follows the flag with a delay, so frames have to run between each change and its
// check.
constexpr int ADVERT_POINT = 3;

class PersAdvertRewardPanelTest : public test::AdvertFixture {
protected:
    PersAdvertRewardPanelTest()
    {
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        UseNetwork();
        // Counts only requests whose "act" is "ad_win_seen"; a request without that key reads as
        // empty text and is passed over. The handler holds this fixture, so the destructor has to
        // end the subscription.
        _logs = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (operation->RequestObject()->Write().value("act", "") == "ad_win_seen") {
                ++_showings;
            }
        });
    }
    ~PersAdvertRewardPanelTest() override { _logs.Dispose(); }

    // The panel with its watch button, over a character of the advert point.
    PersAdvertRewardPanel& Panel(test::AdvertCharacter& character)
    {
        engine::GameObject& root = engine::GameObject::Create("PersAdsReward");
        engine::GameObject& button = engine::GameObject::Create("watchAd", &root);
        auto& watch = button.AddComponent<ButtonText>();
        watch.text = &engine::GameObject::Create("text", &button).AddComponent<engine::Text>();
        auto& panel = root.AddComponent<PersAdvertRewardPanel>();
        // The button and its text are in place before Init, which may already colour them for the
        // advert's first state.
        panel.watchAd = &watch;
        panel.Init(&character);
        return panel;
    }

    int Showings() const { return _showings; }

private:
    engine::Disposable _logs;
    int _showings = 0;
};

TEST_F(PersAdvertRewardPanelTest, TheWatchButtonTurnsActiveWithinASecondOfTheAdvertsReadinessAndLogsEachShowingOnce)
{
    UserAdPoint& point = AddPoint(ADVERT_POINT);
    AbstractMobileAdvertising& network = AddNetwork("ironsource");
    // Set before the panel exists, so it starts inactive and its opening logs no showing.
    network.IsRewardLoadedReactive.SetValue(false);
    auto& character = engine::GameObject::Create("advert").AddComponent<test::AdvertCharacter>();
    // The partner shares the network's name, is marked as available and points back to its advert
    // point, which leaves the loaded flag as the one condition the test varies.
    character.Partner = point.Partners.emplace_back(std::make_shared<UserPartnersPoint>());
    character.Partner->PartnerName = "ironsource";
    character.Partner->ServAvailable = true;
    character.Partner->Owner = &point;

    PersAdvertRewardPanel& panel = Panel(character);
    EXPECT_FALSE(panel.LastAdWasActive()) << "grey at once";
    EXPECT_EQ(Showings(), 0);

    network.IsRewardLoadedReactive.SetValue(true);
    Frames(55);
    EXPECT_TRUE(panel.LastAdWasActive());
    EXPECT_EQ(panel.watchAd->TextField()->GetColor(), panel.watchTextActive);
    // The flag stays true through these further frames, so a count still at 1 shows that the
    // change is logged and not each refresh.
    Frames(150);
    EXPECT_EQ(Showings(), 1) << "one showing while it stays ready";

    // The fall has to be noticed before the next rise; frames run between the two so that the
    // panel sees both, and the count goes from 1 to 2.
    network.IsRewardLoadedReactive.SetValue(false);
    Frames(55);
    EXPECT_FALSE(panel.LastAdWasActive());
    network.IsRewardLoadedReactive.SetValue(true);
    Frames(55);
    EXPECT_EQ(Showings(), 2) << "again on each change to ready";
}

} // namespace
