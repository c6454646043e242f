// The community gift letters: one at a time, each showing its items with their
// pictures or tiles, and closing one (the back key included) asks the server
// for its gift.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "UI/Screens/Offers/CommunityGiftWindow.h"
#include "User/Gifts/UserGifts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens a gift's letter and records the action of each API request as it is queued, so a test can
// tell what closing the letter asked for without needing an answer. The gift list is shared with
// the global user, which lets a test fill it and check it directly.
class CommunityGiftWindowTest : public test::OfferBankPositionsFixture {
protected:
    CommunityGiftWindowTest()
    {
        Game::User->UserGifts = Gifts;
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
        // Operations that carry some other kind of request are skipped, and a request without an
        // action is recorded as an empty string.
        _watch = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& op) {
            if (const auto* request = dynamic_cast<const BaseApiRequest*>(op->RequestObject())) {
                Sent.push_back(request->Action.value_or(""));
            }
        });
    }
    // The callback writes to Sent through this fixture, so it must be cut off before the members
    // go.
    ~CommunityGiftWindowTest() override { _watch.Dispose(); }

    static std::shared_ptr<UserGift> Gift(const std::string& type, std::vector<ItemCount> items)
    {
        auto gift = std::make_shared<UserGift>();
        gift->Type = type;
        gift->User = "Ann";
        gift->Items = std::move(items);
        return gift;
    }
    // Takes the first text of each cell in child order, so the result can be compared with the
    // gift's items in sequence. Every cell must hold a text.
    static std::vector<std::string> Counts(const CommunityGiftWindow& window)
    {
        std::vector<std::string> counts;
        for (const engine::GameObject* cell : window.itemsPanel->GetGameObject().Children()) {
            counts.push_back(cell->GetComponentInChildren<engine::Text>(true)->GetText());
        }
        return counts;
    }

    std::shared_ptr<UserGifts> Gifts = std::make_shared<UserGifts>();
    std::vector<std::string> Sent;

private:
    engine::Disposable _watch;
};

TEST_F(CommunityGiftWindowTest, TheLetterShowsItsItemsAndTheBackKeyTakesTheGift)
{
    const auto gift = Gift("1", {ItemCount(COINS, 200), ItemCount(CRYSTALS, 3), ItemCount(EGG, 5)});
    Gifts->All.push_back(gift);
    // Held by a handle because the window may be destroyed after the back key; the check below
    // accepts either a dead handle or a window marked as closed.
    const engine::Handle<CommunityGiftWindow> first(CommunityGiftWindow::Of(*Windows, gift));
    Frame();
    ASSERT_TRUE(first);
    EXPECT_EQ(Counts(*first), (std::vector<std::string>{"x200", "x3", "x5"}));
    for (const engine::GameObject* cell : first->itemsPanel->GetGameObject().Children()) {
        const auto* icon = cell->GetComponentInChildren<engine::Image>(true);
        EXPECT_TRUE(icon != nullptr && icon->GetSprite().has_value()) << "an item without art shows its tile";
    }
    EXPECT_EQ(first->fromNameTMP->GetText(), "Ann");
    Seconds(1);
    Back();
    EXPECT_TRUE(!first || first->WasClose());
    // Comparing the whole list also fails on a second request for the same gift.
    EXPECT_EQ(Sent, (std::vector<std::string>{"gift"}));
    EXPECT_EQ(Gifts->All.size(), 1u) << "the gift leaves the list once the server has answered";
}

} // namespace
