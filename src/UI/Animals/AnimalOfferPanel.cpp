/*
 * Fills the offer block from the position that matches the panel's offer key, or hides the block
 * when there is no match. Init comes first: it stores the panel and the offer, and the Show
 * methods run after it has found a position, so they read the offer without testing it. The buy
 * button leads to OnOfferBuyClick, which closes the panel and hands the bank item and the pen to
 * the offer.
 */
#include "UI/Animals/AnimalOfferPanel.h"

#include "Static/Bank/UserBank.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Offers/UserOfferBuyAnimals.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void ShowText(const engine::Handle<engine::Text>& field, const std::string& value)
{
    if (engine::Text* text = field.Get()) {
        text->SetText(value);
    }
}

void ShowNode(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

} // namespace

void AnimalOfferPanel::Init(AnimalsPanel* animalsPanel, std::shared_ptr<UserOfferBuyAnimals> offer)
{
    _animalsPanel = animalsPanel;
    _offer = std::move(offer);
    const UserOfferBuyAnimalsPosition* position
        = _offer != nullptr && animalsPanel != nullptr ? _offer->GetPosition(animalsPanel->OfferKey()) : nullptr;
    // A null offer, a null panel and a key without a position all end here. Init can hide the
    // block but does not show it again; the panel does that in RefreshOfferVisibility.
    if (position == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    ShowText(_title, _offer->Title());
    ShowItems();
    ShowOldPrice(*position);
    ShowBonus(*position);
    std::shared_ptr<const UserBankItem> bankItem = position->BankItem;
    UserBank::MakeBuyButton(_buyButton.Get(), bankItem.get(), [this, bankItem] { OnOfferBuyClick(bankItem.get()); });
}

void AnimalOfferPanel::ShowItems()
{
    for (std::size_t i = 0; i < _items.size(); ++i) {
        ItemCountView* view = _items[i].Get();
        if (view == nullptr) {
            continue;
        }
        // With three views and two items, views 0 and 1 are filled and view 2 is hidden; with more
        // items than views, the surplus is not shown.
        const bool has = i < _offer->BuyItems.size();
        view->GetGameObject().SetActive(has);
        if (has) {
            view->SetItemCount(_offer->BuyItems[i]);
        }
    }
}

void AnimalOfferPanel::ShowOldPrice(const UserOfferBuyAnimalsPosition& position)
{
    ShowNode(_oldPrice.Get(), position.HasOldPrice());
    if (position.HasOldPrice()) {
        ShowText(_oldPrice, position.OldPrice().value_or(""));
    }
}

void AnimalOfferPanel::ShowBonus(const UserOfferBuyAnimalsPosition& position)
{
    if (engine::GameObject* container = _saleContainer.Get()) {
        container->SetActive(position.HasBonus());
    }
    if (position.HasBonus()) {
        ShowText(_saleText, position.GetBonusString());
    }
}

void AnimalOfferPanel::OnOfferBuyClick(const UserBankItem* bankItem)
{
    // Closing may take this block down with the panel: keep what the purchase needs first.
    std::shared_ptr<UserOfferBuyAnimals> offer = _offer;
    // Held weakly, so the purchase does not keep the pen alive. It stays empty when the panel or
    // its model is gone.
    std::weak_ptr<UserMapObjectCote> cote;
    if (AnimalsPanel* panel = _animalsPanel.Get()) {
        if (UserMapObjectCote* model = panel->Model()) {
            cote = std::static_pointer_cast<UserMapObjectCote>(model->weak_from_this().lock());
        }
        panel->Close();
    }
    if (offer != nullptr) {
        offer->BuyBankItem(bankItem, std::move(cote));
    }
}
