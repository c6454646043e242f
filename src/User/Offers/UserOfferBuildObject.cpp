/*
 * Fills a ticket pack from server records: the current and old bank positions, the ticket item,
 * its count and the bonus. Ids are resolved against the player's bank and the static catalogue
 * during Update, and the getters work from the stored results.
 */
#include "User/Offers/UserOfferBuildObject.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuildObject.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

namespace {

UserOffer::BankItemPtr BankPosition(int id)
{
    // Gives null while the player or the bank is not loaded, and callers store that null as it is.
    return Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(id) : nullptr;
}

} // namespace

std::optional<std::string> UserOfferBuildObject::OldPrice() const
{
    return OldBankItem != nullptr ? std::optional<std::string>(OldBankItem->Label()) : std::nullopt;
}

std::string UserOfferBuildObject::GetBuildRightSpritePath() const
{
    std::string path(SPRITE_PATH);
    if (ItemTicket == nullptr || !ItemTicket->EntityUpgradeId || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        // Without a ticket, an upgrade target or a catalogue the bare folder prefix is returned.
        // With a model id of "mill" the result would be "img/entities/mill".
        return path;
    }
    if (const auto entity = Game::Static->Entities->Get(*ItemTicket->EntityUpgradeId)) {
        path += entity->ModelId;
    }
    return path;
}

void UserOfferBuildObject::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferBuildObject>(data);
    if (record.BankPosition) {
        BankItem = BankPosition(*record.BankPosition);
        // The single position sits under key 1. Assigning over it keeps one entry however often
        // records arrive, and a failed lookup puts a null there.
        BankItems.insert_or_assign(1, BankItem);
    }
    if (record.OldBankPosition) {
        OldBankItem = BankPosition(*record.OldBankPosition);
    }
    if (record.ItemTicket) {
        // A failed lookup replaces the earlier ticket with null instead of keeping it.
        ItemTicket = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(*record.ItemTicket)
                                                                                : nullptr;
    }
    if (record.CountTicket) {
        CountTicket = *record.CountTicket;
    }
    UpdateBonus(record.Bonus, record.BonusTranslationKey);
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuildObject>(this));
    }
}
