/*
 * Holds animal packs keyed by a number of pens, refreshes them from partial server records and
 * sells one for a given pen. Positions is the source of truth, and the base class's BankItems is
 * rebuilt from it after each change of packs. A purchase goes through the player's bank, and its
 * success puts the pen in the slot queue before the tickets are checked.
 */
#include "User/Offers/UserOfferBuyAnimals.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyAnimals.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <string>

namespace {

std::shared_ptr<const UserBankItem> BankPosition(const std::optional<int>& id)
{
    if (!id || Game::User == nullptr || Game::User->Bank == nullptr) {
        return nullptr;
    }
    return Game::User->Bank->GetById(*id);
}

} // namespace

const UserOfferBuyAnimalsPosition* UserOfferBuyAnimals::GetPosition(int key) const
{
    const auto found = Positions.find(key);
    // The pointer leads into Positions, so it must not be kept once that entry is gone.
    return found != Positions.end() ? &found->second : nullptr;
}

void UserOfferBuyAnimals::BuyBankItem(
    const UserBankItem* bankItem, std::weak_ptr<UserMapObjectCote> cote, Callback onComplete, Callback onError)
{
    if (bankItem == nullptr || Game::User == nullptr || Game::User->Bank == nullptr) {
        if (onError) {
            onError();
        }
        return;
    }
    UserBank& bank = *Game::User->Bank;
    // The reference is set before the purchase starts; bank item 57 gives "animal_57".
    bank.SetRef(std::string(BANK_REF) + std::to_string(bankItem->Id));
    bank.Buy(
        *bankItem,
        [cote = std::move(cote), onComplete = std::move(onComplete)] {
            // A pen taken off its map meanwhile waits for nothing.
            auto pen = cote.lock();
            // The callback holds the pen weakly, so a pending purchase does not keep it alive.
            // Losing the pen skips only the queue, and onComplete still runs.
            if (pen != nullptr && pen->UserMap != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
                // The pen has to be queued before the check, or the check would run without it.
                Game::User->Items->AddCoteToSlotQueue(pen);
                Game::User->Items->CheckCoteSlotBuyTickets();
            }
            if (onComplete) {
                onComplete();
            }
        },
        std::move(onError));
}

void UserOfferBuyAnimals::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferBuyAnimals>(data);
    if (record.Data) {
        for (const auto& [key, entry] : *record.Data) {
            // Creates the pack when its key is new. Packs the record does not name stay, and so do
            // fields that a named pack leaves out.
            UserOfferBuyAnimalsPosition& position = Positions[key];
            if (entry.BankPosition) {
                position.BankItem = BankPosition(entry.BankPosition);
            }
            if (entry.OldBankPosition) {
                position.OldBankItem = BankPosition(entry.OldBankPosition);
            }
            position.UpdateBonus(entry.Bonus, entry.BonusTranslationKey);
        }
        RebuildBankItems();
    }
    if (record.ItemFood) {
        BuyItems = *record.ItemFood;
    }
    if (record.CoteEntity && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        CoteEntity = Game::Static->Entities->Get(*record.CoteEntity);
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimals>(this));
    }
}

// The base list holds each pack's position under its number of pens, as the packs do.
void UserOfferBuyAnimals::RebuildBankItems()
{
    // Starting from empty removes entries whose lookup has since failed. Packs 0, 1 and 2 with no
    // bank item for 1 leave keys 0 and 2.
    BankItems.clear();
    for (const auto& [key, position] : Positions) {
        if (position.BankItem != nullptr) {
            BankItems.insert_or_assign(key, position.BankItem);
        }
    }
}
