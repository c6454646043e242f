/*
 * Opens the purchase window for the premium pass and carries the purchase through the bank. Init
 * takes the bank item from the current pass and binds it to the buy button; a click hands the bank
 * a callback and closes the window straight away. The promise from Of therefore says only that the
 * window closed, and success is reported through the caller's action alone.
 */
#include "UI/Screens/FarmerPass/FarmerPassPremiumWindow.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

engine::Promise<void> FarmerPassPremiumWindow::Of(std::function<void()> onBuyAction)
{
    const auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    WindowsController* windows = Game::Windows();
    if (pass == nullptr || pass->premiumBought || pass->getBankItem() == nullptr || windows == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto* window = windows->ScreenChange<FarmerPassPremiumWindow>(
        false, [action = std::move(onBuyAction)](FarmerPassPremiumWindow& made) { made.Init(action); });
    return window != nullptr ? window->closePromise : engine::Promise<void>::Resolved();
}

std::string FarmerPassPremiumWindow::Logo()
{
    return GameLocalization::IsLocaleZH() ? "img/fp/big_icon_premium_2_zh" : "img/fp/big_icon_premium_2";
}

void FarmerPassPremiumWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Desc = WindowLayout::TextAt(root, "Desc");
    Icon = WindowLayout::ImageAt(root, "Icon");
    BtnOk = WindowLayout::IconButtonAt(root, "BtnOk");
    WindowLayout::AddCloser(*this);
}

std::shared_ptr<UserOffer> FarmerPassPremiumWindow::Offer() const { return offer; }

void FarmerPassPremiumWindow::Init(std::function<void()> onBuyAction)
{
    OnBuyAction = std::move(onBuyAction);
    offer = UserOfferFarmerPass::getOfferFarmerPass();
    const std::string title = Game::Localize("fp_premium_title");
    if (Icon) {
        IconPlacer::LoadOrStandIn(Icon.Get(), Logo(), IconStandIn::PortraitOf(LOGO_KIND, title, Logo())).Done();
    }
    WindowLayout::SetText(Title, title);
    WindowLayout::SetText(Desc, Game::Localize("fp_premium_desc"));
    // Kept in a member because the button is given only a raw pointer and onBuyClick needs the
    // item later; without a pass it is null and a click buys nothing.
    userBankItem = offer != nullptr ? offer->getBankItem() : nullptr;
    UserBank::MakeBuyButton(BtnOk.Get(), userBankItem.get(), [this] { onBuyClick(); });
}

void FarmerPassPremiumWindow::onBuyClick()
{
    UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    if (bank != nullptr && userBankItem != nullptr) {
        // The reference is built from the item's id, so item 12 gives fp_premium_offer_12.
        bank->SetRef(REF_PREFIX + std::to_string(userBankItem->Id));
        // The purchase outlives the window, so the action is held by value.
        bank->Buy(*userBankItem, [action = OnBuyAction] {
            // The pass is looked up again at this point, since the current one may have changed
            // while the purchase ran. It is marked bought before the action, so that an action
            // which opens thresholds already finds the premium pass owned.
            if (const auto pass = UserOfferFarmerPass::getOfferFarmerPass()) {
                pass->SetPremiusBought(true);
            }
            if (action) {
                action();
            }
        });
    }
    // Runs whether or not a purchase was started, without waiting for its outcome.
    Close();
}

void FarmerPassPremiumWindow::Close()
{
    if (closePromise.IsPending()) {
        closePromise.Resolve();
    }
    AbstractWindow::Close();
}
