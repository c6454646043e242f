/*
 * Of opens the window and hands the opener's action to Init, which keeps it with the running
 * party, fills the texts and makes btn a buy button that calls Buy. Buy asks the party for the
 * purchase and finishes in its callback.
 */
#include "UI/Screens/Party/PartyBuyPremiumPassWindow.h"

#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserStoryOfferParty.h"

#include <utility>

engine::Promise<void> PartyBuyPremiumPassWindow::Of(std::function<void()> onBuy)
{
    WindowsController* windows = Game::Windows();
    auto* window = windows == nullptr ? nullptr
                                      : windows->ScreenChange<PartyBuyPremiumPassWindow>(
                                          false, [onBuy](PartyBuyPremiumPassWindow& opened) { opened.Init(onBuy); }, false);
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void PartyBuyPremiumPassWindow::OnAwake()
{
    PartyWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    // The first pair is spelled out so that the list's type can be deduced; the others convert to
    // it.
    for (auto [field, name] : {std::pair{&title, "title"}, {&desc1, "desc1"}, {&desc2, "desc2"}, {&desc3, "desc3"},
             {&desc4, "desc4"}, {&descPremium, "descPremium"}}) {
        *field = TrainLayout::Text(root, name);
    }
    btn = TrainLayout::TextIconButton(root, "btn");
}

void PartyBuyPremiumPassWindow::Init(std::function<void()> onBuy)
{
    buyPremium = std::move(onBuy);
    Party = OffersController::GetStoryOfferParty();
    SetText("title", "party_buy_premium_pass_title");
    SetText("descPremium", "party_buy_premium_pass_desc");
    for (int k = 1; k <= 4; ++k) {
        SetText("desc" + std::to_string(k), "party_buy_premium_pass_desc" + std::to_string(k));
    }
    if (btn && Party != nullptr) {
        UserBank::MakeBuyButton(btn.Get(), Party->PremiumPos.get(), [this] { Buy(); });
    }
}

void PartyBuyPremiumPassWindow::Buy()
{
    // Disabled before the purchase starts, so a second click cannot start another while the first
    // is pending.
    if (btn) {
        btn->SetButtonEnabled(false);
    }
    // A pass that is already owned closes the window without running the opener's action.
    if (Party == nullptr || Party->IsPremiumBuyed) {
        Close();
        return;
    }
    // The answer can come after the window is gone. The party and the action are therefore copied
    // into the callback, and only the closing depends on the window.
    engine::Handle<PartyBuyPremiumPassWindow> self(this);
    const std::shared_ptr<UserStoryOfferParty> party = Party;
    const std::function<void()> onBuy = buyPremium;
    party->BuyPremiumPass().Then([self, party, onBuy](bool bought) {
        if (bought) {
            // The pass is unlocked first, so the opener's action already finds it unlocked.
            party->UnlockPremuim();
            if (onBuy) {
                onBuy();
            }
        }
        if (self) {
            self->Close();
        }
    });
}
