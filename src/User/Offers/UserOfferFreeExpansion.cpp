/*
 * Sells a pack of expansion tickets and, after the purchase, uses a ticket on the land the player
 * had chosen. BuyBankItem remembers the expansion, the purchase callback subscribes to finished
 * drops, and the drop of the expansion ticket ends that subscription and starts the land purchase.
 * _needBuyExpansion carries the target across these stages, and _waitingForExpansion prevents a
 * second subscription. A new server record refreshes the pack and clears the bought mark.
 */
#include "User/Offers/UserOfferFreeExpansion.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFreeExpansion.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/Expansion/BuyExpansionNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

namespace {

std::shared_ptr<Item> ExpansionTicket()
{
    // Null while the static data or its item catalogue is not there; OnDropFinished treats that as
    // no match and goes on waiting.
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TicketExtension() : nullptr;
}

} // namespace

// The drop handler captures a raw this, so the subscription has to end with the offer, or a later
// drop would call into a destroyed object.
UserOfferFreeExpansion::~UserOfferFreeExpansion() { _dropSubscription.Dispose(); }

std::string UserOfferFreeExpansion::GetRightPanelDesc() const
{
    return Utils::Localize("buy_expansion_real", {std::to_string(BuyItemCount)});
}

void UserOfferFreeExpansion::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferFreeExpansion>(data);
    if (record.BankPosition) {
        BankItem = Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(*record.BankPosition)
                                                                        : nullptr;
        // Overwrites the entry under 1 so that it stays equal to BankItem, even when the lookup
        // gave null; a plain insert would keep the old position.
        BankItems.insert_or_assign(1, BankItem);
    }
    if (record.BuyItemId) {
        BuyItemId = *record.BuyItemId;
        BuyItem = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(BuyItemId) : nullptr;
    }
    if (record.BuyItemCount) {
        BuyItemCount = *record.BuyItemCount;
    }
    UpdateBonus(record.Bonus, record.BonusTranslationKey);
    // Every record puts the pack on sale again while the offer's time lasts.
    _wasBought = false;
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferFreeExpansion>(this));
    }
}

void UserOfferFreeExpansion::BuyBankItem(
    const UserBankItem* userBankItem, const MapHomeExpansion* expansion, Callback onComplete, Callback onError)
{
    // Stored before the purchase starts, because the success callback reads it.
    _needBuyExpansion = expansion;
    // The callback holds the offer weakly: if the offer is gone when the purchase succeeds, the
    // waiting is skipped but onComplete still runs.
    const std::weak_ptr<UserOffer> self = weak_from_this();
    UserOffer::BuyBankItem(
        userBankItem,
        [self, onComplete = std::move(onComplete)] {
            if (auto offer = std::static_pointer_cast<UserOfferFreeExpansion>(self.lock())) {
                // Makes IsAvailable false until the next server record resets it.
                offer->_wasBought = true;
                if (offer->_needBuyExpansion) {
                    offer->OpenExpasionAutomatic();
                }
            }
            if (onComplete) {
                onComplete();
            }
        },
        std::move(onError));
}

void UserOfferFreeExpansion::OpenExpasionAutomatic()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // A call during a running wait needs no new subscription, since the target is read from the
    // field when the ticket lands.
    if (_waitingForExpansion || items == nullptr) {
        return;
    }
    _waitingForExpansion = true;
    _dropSubscription = items->OnDropFinishEvent.Subscribe([this](const ItemCount& dropped) { OnDropFinished(dropped); });
}

void UserOfferFreeExpansion::OnDropFinished(const ItemCount& dropped)
{
    const std::shared_ptr<Item> ticket = ExpansionTicket();
    // Drops of other items pass by and the wait goes on.
    if (ticket == nullptr || dropped.ItemId != ticket->Id) {
        return;
    }
    // Ends the wait before the land is bought, so a drop caused by that purchase does not enter
    // here again and a later pack can subscribe anew.
    _dropSubscription.Dispose();
    _waitingForExpansion = false;
    OpenNeededExpansion();
}

// The player may have opened the expansion or spent the ticket meanwhile.
void UserOfferFreeExpansion::OpenNeededExpansion()
{
    const MapHomeExpansion* expansion = _needBuyExpansion.Get();
    UserMapExpansion* land = expansion != nullptr ? expansion->Expansion : nullptr;
    if (land == nullptr || !land->CanBuyExpansion(true)) {
        return;
    }
    WindowsController* windows = Game::Windows();
    AbstractWindow* top = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    // Closes the top window if it is the purchase window for this same expansion; a window for
    // other land stays open.
    if (auto* shown = dynamic_cast<BuyExpansionNewWindow*>(top); shown != nullptr && shown->Expansion.Get() == expansion) {
        shown->Close();
    }
    land->Buy(true).Done();
    // Forgets the target, so a later wait started through OpenExpasionAutomatic does not buy the
    // same land again.
    _needBuyExpansion = nullptr;
}
