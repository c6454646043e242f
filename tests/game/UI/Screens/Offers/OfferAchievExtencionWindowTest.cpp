// The achievement offer's extension window: its first opening at step 0
// starts the offer and tells the server once, later openings do neither;
// slots beyond the offer's items are hidden, and groups left without one; the input lock is released
// when the sale block has no animation to play, and the window closes once
// the offer ends.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Core/Locker.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/Items3Group.h"
#include "UI/Screens/Offers/OfferAchievExtencionWindow.h"
#include "User/Offers/UserOfferAchiev.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Opens the window through the bank-position fixture, with a real Locker installed as the global
// and a counter on the query manager's stream of added operations. The offer is prepared but not
// started. Each test opens it, moves the clock or runs frames, then reads the offer's Step and
// TimeEnd, the slots or the lock key.
class OfferAchievExtencionWindowTest : public test::OfferBankPositionsFixture {
protected:
    static constexpr std::int64_t DURATION = 900;

    OfferAchievExtencionWindowTest()
    {
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        // A loopback address keeps what the offer sends on this machine; the tests count
        // operations as they are added and need no answer.
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
        _steps = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) {
                // The pointer cast gives null for any other request type, so those operations add
                // 0.
                Steps += dynamic_cast<const OfferStepRequest*>(operation->RequestObject()) != nullptr ? 1 : 0;
            });
        Offer->_offerWindowType = UserOfferAchiev::EXTENSION_WINDOW;
        Offer->_duration = DURATION;
        Offer->Type = "achiev";
        Offer->BankItem = Position(31, {{COINS, 100}});
        // Four entries, but id 999 is not in the catalogue, so only three can fill slots.
        Offer->Items = {ItemCount(COINS, 100), ItemCount(CRYSTALS, 5), ItemCount(EGG, 3), ItemCount(999, 1)};
    }
    ~OfferAchievExtencionWindowTest() override
    {
        // The callback writes to Steps through this, so it is cut off before the fixture goes.
        _steps.Dispose();
        Game::Locker = nullptr;
    }

    OfferAchievExtencionWindow* Open() { return OfferAchievExtencionWindow::Of(*Windows, Offer); }

    std::shared_ptr<UserOfferAchiev> Offer = std::make_shared<UserOfferAchiev>(6);
    int Steps = 0;

private:
    engine::Disposable _steps;
};

TEST_F(OfferAchievExtencionWindowTest, OnlyTheFirstOpeningStartsTheOfferAndTellsTheServer)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Offer->Step, 1);
    EXPECT_EQ(Offer->TimeEnd, Now + DURATION);
    EXPECT_EQ(Steps, 1);
    window->Close();
    // Lets the first window finish closing before the same offer is opened again.
    Frames(30);

    Advance(60);
    ASSERT_NE(Open(), nullptr);
    // The clock is now 60 seconds on, so a restarted offer would end at NOW + 960 instead of NOW +
    // 900.
    EXPECT_EQ(Offer->TimeEnd, NOW + DURATION) << "the clock runs from the first opening";
    EXPECT_EQ(Steps, 1);
}

TEST_F(OfferAchievExtencionWindowTest, SlotsAndGroupsBeyondTheItemsAreHidden)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<bool> shown;
    std::vector<bool> groups;
    for (const auto& group : window->_itemGroups) {
        groups.push_back(group->GetGameObject().ActiveSelf());
        for (const auto& slot : group->Items) {
            shown.push_back(slot->GetGameObject().ActiveSelf());
        }
    }
    // Three groups of three slots, read group by group: the first group is full, and the other two
    // stay empty.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, false, false, false}))
        << "three items of the catalogue, one unknown";
    EXPECT_EQ(groups, (std::vector<bool>{true, false, false})) << "a group without an item shows no empty column";
}

TEST_F(OfferAchievExtencionWindowTest, TheInputIsFreedWithoutASaleAnimationAndTheEndClosesTheWindow)
{
    // Step 1 marks the offer as started, so opening must leave this two-second end time alone and
    // send no step.
    Offer->Step = 1;
    Offer->TimeEnd = Now + 2;
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Game::Locker->IsLockedByKey(OfferAchievExtencionWindow::LOCK_KEY));
    Seconds(1.0f);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(OfferAchievExtencionWindow::LOCK_KEY))
        << "placeholder art has no sale animation";
    bool closed = false;
    // Subscribed before the clock reaches TimeEnd, so the close cannot be missed.
    window->ClosePromise().Done([&closed] { closed = true; });
    Advance(2);
    Seconds(1.0f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Steps, 0) << "an offer already started is not started again";
}

} // namespace
