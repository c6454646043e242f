/*
 * Takes in the server's record, describes the capacity on sale and hides the offer after a
 * purchase. The completion of BuyBankItem sets _wasBought, IsAvailable reads it, and Update lowers
 * it again when the record carries StorageItem.
 */
#include "User/Offers/UserOfferStorageUpgrade.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferStorageUpgrade.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

void UserOfferStorageUpgrade::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferStorageUpgrade>(data);
    // Each of these fields is optional, and one that is missing leaves the stored value alone.
    if (record.NeedShow) {
        NeedShow = *record.NeedShow;
    }
    if (record.BankPosition) {
        BankItem = Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(*record.BankPosition)
                                                                        : nullptr;
        // Slot 1 is overwritten even when the lookup gave null, so a position from an earlier
        // record does not linger there beside an empty BankItem.
        BankItems.insert_or_assign(1, BankItem);
    }
    if (record.UpgradeLevels) {
        UpgradeLevels = *record.UpgradeLevels;
    }
    UpdateBonus(record.Bonus, record.BonusTranslationKey);
    if (record.StorageItem) {
        BuyItemId = *record.StorageItem;
        BuyItem = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(BuyItemId) : nullptr;
        _wasBought = false;
    }
    // Raised last, so that listeners read the offer with the whole record applied.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferStorageUpgrade>(this));
    }
}

// The target level is the current one plus the levels sold; a storage short of
// it shows its last level.
std::string UserOfferStorageUpgrade::GetRightPanelDesc() const
{
    const auto storage = BuyItem != nullptr && Game::User != nullptr && Game::User->Maps != nullptr
        ? Game::User->Maps->GetStorageByUpgradeItem(BuyItem->ModelId)
        : nullptr;
    // Without the item, the player's maps or a storage with a known level there is nothing to
    // count from, and the text is empty.
    if (storage == nullptr || storage->Entity == nullptr || storage->Level == nullptr) {
        return {};
    }
    // A storage at level id 3 with 2 levels sold asks for level id 5. If there is no such level,
    // the text gives the MaxSlots of the last one.
    std::shared_ptr<EntityLevel> target = storage->Entity->GetLevelById(storage->Level->Id + UpgradeLevels);
    if (target == nullptr) {
        target = storage->Entity->GetLastLevel();
    }
    return target != nullptr ? Utils::Localize("upgrade_storage_real", {std::to_string(target->MaxSlots)}) : std::string();
}

void UserOfferStorageUpgrade::BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError)
{
    // The purchase may finish after the offer is gone. The weak pointer then skips the flags,
    // while the caller's onComplete still runs.
    const std::weak_ptr<UserOffer> self = weak_from_this();
    UserOffer::BuyBankItem(
        userBankItem,
        [self, onComplete = std::move(onComplete)] {
            if (auto offer = std::static_pointer_cast<UserOfferStorageUpgrade>(self.lock())) {
                // Both flags change before onComplete, so the caller's code already finds the
                // offer unavailable and its NeedShowIcon false.
                offer->_wasBought = true;
                offer->NeedShow = false;
            }
            if (onComplete) {
                onComplete();
            }
        },
        std::move(onError));
}
