/*
 * Sells slot packs for production buildings, one position per building id, and sees each purchase
 * through to the added slots. BuyBankItem first selects the building on the server, then stores a
 * waiting record in the player's settings, then opens the store. The slots are added when
 * OnPositionBuyEnd finds that record, not in the store's success callback. BankItems mirrors
 * Positions and is rebuilt whenever they change. TryReinit asks the server for a new round once
 * the time is over.
 */
#include "User/Offers/UserOfferBuyProductionSlots.h"

#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferInitOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferSetOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyProductionSlots.h"
#include "Static/Bank/UserBank.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/UserOfferBuyProductionSlotsWaiting.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include <charconv>
#include <stdexcept>

namespace {

// Null when the player or bank is not loaded or the lookup finds nothing; RebuildBankItems leaves
// such positions out.
std::shared_ptr<const UserBankItem> SlotsBankItem(std::int32_t id)
{
    return Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(id) : nullptr;
}

QueryManager* Queries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

UserSettings* PlayerSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

std::optional<std::int32_t> MapObjectId(const std::string& key)
{
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be a number that fits: "42" gives 42, while "42a", an empty key or an
    // overflowing one gives none.
    return error == std::errc() && end == key.data() + key.size() ? std::optional<std::int32_t>(id) : std::nullopt;
}

} // namespace

UserOfferBuyProductionSlots::UserOfferBuyProductionSlots(int id)
    : UserOffer(id)
{
    // Each listener added here needs its match in the destructor, with the same object and method,
    // or the bus keeps a pointer to a destroyed offer.
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::OnPositionBuyEnd>(
            this, &UserOfferBuyProductionSlots::OnPositionBuyEnd));
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapProductionBuySlot>(
            this, &UserOfferBuyProductionSlots::OnProductionBuySlot));
    }
}

// The bus would otherwise call a dead offer once the player's list drops it.
UserOfferBuyProductionSlots::~UserOfferBuyProductionSlots()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::OnPositionBuyEnd>(
            this, &UserOfferBuyProductionSlots::OnPositionBuyEnd));
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapProductionBuySlot>(
            this, &UserOfferBuyProductionSlots::OnProductionBuySlot));
    }
}

const UserOfferBuyProductionSlotsPosition* UserOfferBuyProductionSlots::GetPosition(std::int32_t id) const
{
    // Uses find so that asking about an unknown building creates no entry. The pointer stays good
    // only until that position is erased or ClearInfo runs.
    const auto found = Positions.find(id);
    return found != Positions.end() ? &found->second : nullptr;
}

const UserOfferBuyProductionPositionInfo* UserOfferBuyProductionSlots::GetPositionInfo(std::int32_t id) const
{
    const auto found = PositionsInfo.find(id);
    return found != PositionsInfo.end() ? &found->second : nullptr;
}

bool UserOfferBuyProductionSlots::BuyInProgress() const
{
    const UserSettings* settings = PlayerSettings();
    // The record lives in the player's settings and not in this object, so the answer does not
    // depend on which offer instance started the purchase.
    return settings != nullptr && UserOfferBuyProductionSlotsWaiting::Load(*settings).has_value();
}

bool UserOfferBuyProductionSlots::IsCurrentlyBuying(const UserMapObjectProduction& production) const
{
    const UserSettings* settings = PlayerSettings();
    const auto waiting = settings != nullptr ? UserOfferBuyProductionSlotsWaiting::Load(*settings) : std::nullopt;
    // The waiting record keeps the building's id as its slots position id, which is why it can be
    // compared with the production's own id.
    return waiting.has_value() && waiting->SlotsPositionId == production.Id;
}

void UserOfferBuyProductionSlots::Update(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        UserOffer::Update(data);
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferBuyProductionSlots>(data);
    // Compared before the base update, while TimeEnd still holds the earlier value. A different
    // end time means a new round, so TryReinit may send its request again later; a record
    // repeating the same time leaves the flag alone.
    if (record.TimeEnd && record.TimeEnd != TimeEnd) {
        _isReinit = false;
    }
    UserOffer::Update(data);
    UpdatePositions(data);
    if (record.PositionInfo) {
        // Infos are keyed by bank position id, unlike Positions, which are keyed by building id.
        // Entries are merged, and infos the record does not name stay.
        for (const auto& [bankId, entry] : *record.PositionInfo) {
            UpdatePositionInfo(bankId, entry);
        }
    }
    if (!record.BonusTranslationKey.empty()) {
        BonusTranslationKey = record.BonusTranslationKey;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyProductionSlots>(this));
    }
}

// A null entry drops its building's position; the entries are read one by
// one, so that a null is told apart from an empty entry.
void UserOfferBuyProductionSlots::UpdatePositions(const nlohmann::ordered_json& data)
{
    // Reads the raw JSON instead of the mapped record, because the null entries matter here.
    // Without an object under "data" the positions and the base list stay untouched.
    const auto section = data.find("data");
    if (section == data.end() || !section->is_object()) {
        return;
    }
    for (const auto& [key, entry] : section->items()) {
        const std::optional<std::int32_t> id = MapObjectId(key);
        if (!id) {
            // A bad key costs only its own entry; the rest of the section is still read.
            GameLogger::warning("[Offers] Slots position of no map object: " + key);
        } else if (entry.is_null()) {
            RemovePosition(*id);
        } else {
            UpdatePosition(*id, entry);
        }
    }
    // One rebuild after the loop covers the updated entries, since UpdatePosition does not touch
    // the base list itself.
    RebuildBankItems();
}

// An entry without a bank position cannot be sold: it creates no position
// and only updates one the building already has.
void UserOfferBuyProductionSlots::UpdatePosition(std::int32_t id, const nlohmann::ordered_json& entry)
{
    const auto record = engine::json::FromJson<ServerOfferBuyProductionSlotsData>(entry);
    // This test has to come before the indexing below, which would create an empty position for
    // the building.
    if (!record.BankPosition && Positions.find(id) == Positions.end()) {
        GameLogger::warning("[Offers] Slots position without a bank position for " + std::to_string(id));
        return;
    }
    UserOfferBuyProductionSlotsPosition& position = Positions[id];
    // A plain back pointer: the position is held inside this offer's map and does not own the
    // offer.
    position.Offer = this;
    position.Id = id;
    if (record.BankPosition) {
        position.BankItemId = *record.BankPosition;
        position.BankItem = SlotsBankItem(*record.BankPosition);
    }
    // Slots and bonus are overwritten only when sent, so an entry with just a new bank position
    // keeps the old slot count.
    if (record.Slots) {
        position.Slots = *record.Slots;
    }
    if (!record.Bonus.empty()) {
        position.Bonus = record.Bonus;
    }
}

void UserOfferBuyProductionSlots::UpdatePositionInfo(
    std::int32_t bankId, const ServerOfferBuyProductionPositionInfo& entry)
{
    // An info is created at first mention, even when the entry carries neither an old position nor
    // a bonus.
    UserOfferBuyProductionPositionInfo& info = PositionsInfo[bankId];
    info.Offer = this;
    info.Id = bankId;
    if (entry.OldBankPosition) {
        info.OldBankItemId = *entry.OldBankPosition;
        info.OldBankItem = SlotsBankItem(*entry.OldBankPosition);
    }
    if (!entry.Bonus.empty()) {
        info.Bonus = entry.Bonus;
    }
}

void UserOfferBuyProductionSlots::RemovePosition(std::int32_t id)
{
    // An unknown id erases nothing, so calling this twice for one building is harmless. References
    // to the erased position are dead afterwards.
    Positions.erase(id);
    RebuildBankItems();
}

// The base list runs beside the positions: each building's bank item under the building's id.
void UserOfferBuyProductionSlots::RebuildBankItems()
{
    // Cleared first so that buildings whose position or bank item has gone leave no entry behind.
    BankItems.clear();
    for (const auto& [id, position] : Positions) {
        if (position.BankItem != nullptr) {
            BankItems.insert_or_assign(id, position.BankItem);
        }
    }
}

void UserOfferBuyProductionSlots::ClearInfo()
{
    // Empties all three maps together, so the base list never outlives the positions it mirrors.
    // The waiting record in the settings is not touched, and a purchase under way can still
    // finish.
    BankItems.clear();
    Positions.clear();
    PositionsInfo.clear();
}

void UserOfferBuyProductionSlots::BuyBankItem(const UserOfferBuyProductionSlotsPosition& position,
    const UserMapObjectProduction* production, Callback onComplete, Callback onError)
{
    // Copied up front because the position may be an entry of Positions, and the server's answer
    // can change or erase that entry before the callbacks run.
    std::shared_ptr<const UserBankItem> bankItem = position.BankItem;
    const std::int32_t bankItemId = position.BankItemId;
    const std::int32_t positionId = position.Id;
    const std::int32_t slots = position.Slots;
    // Held weakly so that a pending purchase does not keep alive an offer the player's list has
    // dropped.
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // The server must know which building the payment is for before the store opens, so the
    // purchase runs only after the selection has been answered.
    SetObjectToBuy(production).Done(
        [self, bankItem, bankItemId, positionId, slots, onComplete, onError] {
            auto offer = std::static_pointer_cast<UserOfferBuyProductionSlots>(self.lock());
            if (offer == nullptr || bankItem == nullptr || Game::User == nullptr || Game::User->Bank == nullptr) {
                GameLogger::warning("[Offers] The slots purchase lost its offer or bank position");
                return;
            }
            // The store's "payment" answer reports the paid position before the
            // store's success, so the record must already wait for it.
            StoreWaiting(UserOfferBuyProductionSlotsWaiting(bankItemId, positionId, slots));
            UserBank& bank = *Game::User->Bank;
            // The reference is set before Buy and ends with the bank item's id taken from the
            // position.
            bank.SetRef(std::string(BANK_REF) + std::to_string(bankItemId));
            bank.Buy(*bankItem,
                [self, positionId, onComplete] {
                    // Removes the sold position by its copied id, and only if the offer still
                    // exists; onComplete runs either way.
                    if (auto bought = std::static_pointer_cast<UserOfferBuyProductionSlots>(self.lock())) {
                        bought->RemovePosition(positionId);
                    }
                    if (onComplete) {
                        onComplete();
                    }
                },
                [bankItemId, positionId, onError] {
                    // A failed purchase must not leave its record behind, or BuyInProgress would
                    // go on answering true.
                    ClearWaiting(bankItemId, positionId);
                    if (onError) {
                        onError();
                    }
                });
        },
        [](const std::exception_ptr&) { GameLogger::info("[Offers] The slots purchase stopped before the store"); });
}

engine::Promise<void> UserOfferBuyProductionSlots::SetObjectToBuy(const UserMapObjectProduction* production)
{
    // The building must have a position in this offer. Otherwise, or without a query manager, the
    // promise is rejected and BuyBankItem never reaches the store.
    const UserOfferBuyProductionSlotsPosition* position = production != nullptr ? GetPosition(production->Id) : nullptr;
    QueryManager* queries = Queries();
    if (position == nullptr || queries == nullptr) {
        GameLogger::warning("[Offers] No slots position to select");
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No slots position")));
    }
    auto operation = OfferSetOperation::OfferSetSelectedOperation(Id, position->BankItemId, production->Id);
    engine::Promise<std::shared_ptr<BaseApiResponse>> answered;
    try {
        answered = queries->RequestPromise(operation, true);
    } catch (const std::exception& error) {
        // A request that cannot be sent is a refusal of the purchase, not a crash of the tap.
        GameLogger::warning(std::string("[Offers] The slots selection was not sent: ") + error.what());
        return engine::Promise<void>::Rejected(std::current_exception());
    }
    return answered.Then([](const std::shared_ptr<BaseApiResponse>& answer) {
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            // The answer's data is applied before its warning is looked at, so a refusal can still
            // bring the player's state up to date.
            Game::ServerDataUpdater->Update(*answer);
        }
        if (answer != nullptr && !answer->Warning.empty()) {
            // Throwing is how a refusal leaves this step: it keeps BuyBankItem from going on to
            // the store.
            throw std::runtime_error("The slots selection was refused: " + answer->Warning);
        }
    });
}

void UserOfferBuyProductionSlots::StoreWaiting(const UserOfferBuyProductionSlotsWaiting& waiting)
{
    // Without player settings nothing is stored, and OnPositionBuyEnd will then find no record to
    // act on.
    if (UserSettings* settings = PlayerSettings()) {
        UserOfferBuyProductionSlotsWaiting::Store(*settings, waiting);
    }
}

// Only the failed purchase's own record goes: a later purchase may have replaced it.
void UserOfferBuyProductionSlots::ClearWaiting(std::int32_t bankItemId, std::int32_t positionId)
{
    UserSettings* settings = PlayerSettings();
    const auto waiting = settings != nullptr ? UserOfferBuyProductionSlotsWaiting::Load(*settings) : std::nullopt;
    // Both ids must match. If purchase A for building 10 fails after B for building 11 was stored,
    // B's record stays. A match also implies that settings is not null, since the record was
    // loaded from it.
    if (waiting && waiting->BankPosition == bankItemId && waiting->SlotsPositionId == positionId) {
        UserOfferBuyProductionSlotsWaiting::Store(*settings, std::nullopt);
    }
}

void UserOfferBuyProductionSlots::RemoveObjectToBuy(const UserMapObjectProduction* production)
{
    // Missing static data counts as the setting being off, and then closing changes nothing.
    const bool removeOnClose = Game::Static != nullptr && Game::Static->Settings != nullptr
        && Game::Static->Settings->SLOTS_REMOVE_ON_CLOSE;
    const UserOfferBuyProductionSlotsPosition* position = production != nullptr ? GetPosition(production->Id) : nullptr;
    if (!removeOnClose || position == nullptr) {
        return;
    }
    if (QueryManager* queries = Queries()) {
        // The operation is built while position still points into the map, so this has to stay
        // ahead of ClearInfo. The command is queued with MultiRequest and its answer is not
        // awaited here.
        queries->MultiRequest(OfferSetOperation::OfferSetDeletedOperation(Id, position->BankItemId, production->Id))
            .Done();
    }
    // Drops the positions of all buildings, not just the one whose window was closed.
    ClearInfo();
}

void UserOfferBuyProductionSlots::TryReinit()
{
    // Does nothing while at least one second is left, or once this round's request has been made.
    if (TimeLeft() >= 1 || _isReinit) {
        return;
    }
    // Set before the request so that repeated calls send it once. Update lowers it again when a
    // record brings a different end time.
    _isReinit = true;
    // The old round's positions go at once, so nothing from it is offered while the new record is
    // awaited.
    ClearInfo();
    if (QueryManager* queries = Queries()) {
        queries->MultiRequest(std::make_shared<OfferInitOperation>(Id)).Done();
    }
}

// The record is cleared before the slots are added, so a repeated report adds nothing.
void UserOfferBuyProductionSlots::OnPositionBuyEnd(const UserEvents::OnPositionBuyEnd& event)
{
    UserSettings* settings = PlayerSettings();
    const auto waiting = settings != nullptr ? UserOfferBuyProductionSlotsWaiting::Load(*settings) : std::nullopt;
    // The event reports any bank position, so purchases that do not match the waiting record are
    // ignored here.
    if (!waiting || waiting->BankPosition != event.PositionId) {
        return;
    }
    // Reaching this line means a record was loaded, so settings is not null, and neither is
    // Game::User, which supplied it.
    UserOfferBuyProductionSlotsWaiting::Store(*settings, std::nullopt);
    UserMap* farm = Game::User->Maps != nullptr ? Game::User->Maps->Farm() : nullptr;
    // The building is looked up on the farm again by its stored id, since no pointer to it was
    // kept during the payment.
    const UserMap::ObjectPtr found = farm != nullptr ? farm->GetMapObjectById(waiting->SlotsPositionId) : nullptr;
    // The cast gives null for a missing building or one of another kind. Then no slots are added,
    // but the end event below is still sent.
    if (auto* production = dynamic_cast<UserMapObjectProduction*>(found.get())) {
        // The count comes from the waiting record, because the position itself may already have
        // been removed or changed.
        production->BuySlotsAndSpeedUpByOffer(waiting->SlotsPositionId, waiting->SlotsPositionSlotsCount);
    }
    EventController::TriggerEvent(UserEvents::UserSlotsOfferEndBuy(waiting->SlotsPositionId));
}

void UserOfferBuyProductionSlots::OnProductionBuySlot(const MapEvents::UserMapProductionBuySlot& event)
{
    // Once a building buys a slot, its pack is withdrawn. Removal is by id, so a building without
    // a position here is simply passed over.
    if (IsAvailable() && event.UserMapObject != nullptr) {
        RemovePosition(event.UserMapObject->Id);
    }
}
