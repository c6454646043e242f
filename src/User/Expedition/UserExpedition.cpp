/*
 * Keeps the player's zoo and slot state in plain fields, which the questions about prices, rewards
 * and ownership read directly. Update merges a server record into those fields, while taking a
 * daily reward, buying a slot and opening an aviary change them at once and queue a command
 * without waiting for its answer. A later record that carries the same value overwrites the local
 * one. Lookups in the static data may give null, so each question decides for itself what missing
 * data means.
 */
#include "User/Expedition/UserExpedition.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Expedition/ExpeditionBuySlotOperation.h"
#include "Network/Queries/Operations/Api/Zoo/ZooAviaryUnlockOperation.h"
#include "Network/Queries/Operations/Api/Zoo/ZooGetDailyRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Expedition/ServerExpedition.h"
#include "Static/Areas/Areas.h"
#include "Static/Drops/Drop.h"
#include "Static/Expedition/Expedition.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/DropController.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

std::shared_ptr<ZooAnimalData> ZooAnimal(int id)
{
    return Game::Static != nullptr && Game::Static->ZooData != nullptr ? Game::Static->ZooData->GetZooAnimalById(id)
                                                                      : nullptr;
}

// The answer comes back with its batch; a failure is the request manager's.
void QueueExpeditionCommand(std::shared_ptr<IOperation> operation)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

void UserExpedition::Update(const ServerExpedition* record)
{
    if (record == nullptr) {
        return;
    }
    // Production and its time are merged before the animals, because the loop below compares each
    // id with the raised animal and asks ProductionTimeLeft(), which reads ProductionTime. A field
    // the record lacks keeps its old value.
    if (record->Production) {
        ProducibleZooAnimal = ZooAnimal(*record->Production);
    }
    if (record->ProductionTime) {
        ProductionTime = *record->ProductionTime;
    }
    if (record->Animals) {
        // 0 stands for no raised animal. With animal 7 raised and 60 seconds left, a record
        // listing 3 and 7 adds only 3; a record merged once the time left is 0 adds 7 too.
        const int raised = ProducibleZooAnimal != nullptr ? ProducibleZooAnimal->Id : 0;
        for (const auto& [animalId, unused] : *record->Animals) {
            // The baby joins once it is ready, with a later record.
            if (animalId != raised || ProductionTimeLeft() == 0) {
                Utils::AddOnce(AllMyAnimalsIds, animalId);
            }
        }
    }
    if (record->GotedRewardsIds) {
        for (const auto& [typeId, taken] : *record->GotedRewardsIds) {
            // Only the value 1 counts as taken. Ids are added here and never removed, so a record
            // with another value does not undo an earlier one.
            if (taken == 1) {
                Utils::AddOnce(GotedRewardsIds, typeId);
            }
        }
    }
    if (record->UnlockAviaries) {
        for (const auto& [typeId, value] : *record->UnlockAviaries) {
            // A plain assignment, so a record can also close an aviary again: a value of 0 stores
            // false over an earlier true.
            UnlockAviaries[typeId] = value > 0;
        }
    }
    if (record->DailyRewards) {
        for (const auto& [typeId, due] : *record->DailyRewards) {
            DailyRewards[typeId] = due;
            // A new due time settles the claim GetDailyReward marked as sent, so the type can be
            // claimed again once that time comes.
            RequestSended[typeId] = false;
        }
    }
    // This field is a plain number, so -1 marks a record without a slot count; 0 is a real value
    // and is stored.
    if (record->SlotsCount != -1) {
        SlotsCount = record->SlotsCount;
    }
}

// ProductionTime is a moment on the GameTime::Now() clock, not a duration: with 1000 stored, the
// result is 60 at 940 and 0 at 1010.
std::int64_t UserExpedition::ProductionTimeLeft() const { return std::max<std::int64_t>(0, ProductionTime - GameTime::Now()); }

int UserExpedition::GetMoney2ForSpeedUpProduction() const
{
    if (ProducibleZooAnimal == nullptr || !ProducibleZooAnimal->ChildInitTime || *ProducibleZooAnimal->ChildInitTime <= 0) {
        return 0;
    }
    // The guard above keeps this division from a zero or missing length. With 1800 of 7200 seconds
    // left and a price of 10, the share is 0.25 and 2.5 rounds up to 3; once the animal is ready
    // the result is 0.
    const double share = static_cast<double>(ProductionTimeLeft()) / *ProducibleZooAnimal->ChildInitTime;
    return static_cast<int>(std::ceil(ProducibleZooAnimal->ChildInitForcePrice.Count * share));
}

// Adds the animal without the readiness test that Update applies to the raised one.
void UserExpedition::SetAnimalInAllMy(int animalId) { Utils::AddOnce(AllMyAnimalsIds, animalId); }

bool UserExpedition::GetDailyReward(const ZooAnimalType& type)
{
    // The time left is 0 only for a known time that has come, so this refuses both a type still
    // waiting and one with no known time, which gives -1.
    if (GetDailyRewardTimeLeft(type.Id) != 0 || GetDailyRewardRequestSended(type.Id)) {
        return false;
    }
    if (const auto drop = type.GetDailyRewardDrop()) {
        const std::vector<ItemCount> items = drop->GetItems();
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(items);
        }
        if (DropController* drops = DropController::Instance()) {
            drops->DropItems(items);
        }
    }
    // DailyRewards still holds the old due time after the claim, so this mark alone stops a second
    // claim until a record brings a new time.
    RequestSended[type.Id] = true;
    QueueExpeditionCommand(std::make_shared<ZooGetDailyRewardOperation>(type.Id));
    return true;
}

std::int64_t UserExpedition::GetDailyRewardTimeLeft(int typeId) const
{
    const auto found = DailyRewards.find(typeId);
    return found == DailyRewards.end() ? -1 : std::max<std::int64_t>(0, found->second - GameTime::Now());
}

bool UserExpedition::GetDailyRewardRequestSended(int typeId) const
{
    const auto found = RequestSended.find(typeId);
    return found != RequestSended.end() && found->second;
}

bool UserExpedition::CanGetRewardForType(int typeId) const
{
    if (Game::Static == nullptr || Game::Static->ZooData == nullptr) {
        return true;
    }
    const auto animals = Game::Static->ZooData->getAllByTypeId(typeId);
    // An empty list passes as well, so a type without animals counts as fully owned.
    return std::all_of(animals.begin(), animals.end(), [this](const auto& animal) { return Owns(animal->Id); });
}

bool UserExpedition::CanGetRewardForAnyAnimal() const
{
    if (Game::Static == nullptr || Game::Static->ZooData == nullptr) {
        return false;
    }
    const auto types = Game::Static->ZooData->getAllUsedTypes();
    return std::any_of(types.begin(), types.end(), [this](const auto& type) {
        // A type whose collection reward is already taken can only offer its daily one, so its
        // time must be 0; a time of -1 does not count. Any other type needs all its animals owned.
        return HasTakenReward(type->Id) ? GetDailyRewardTimeLeft(type->Id) == 0 : CanGetRewardForType(type->Id);
    });
}

bool UserExpedition::CanGetRewardForProduceAnimal() const
{
    if (Game::User == nullptr || Game::User->Settings == nullptr) {
        return false;
    }
    const int animalId = Game::User->Settings->ProducibleAnimalId();
    if (animalId < 1 || ProductionTimeLeft() != 0) {
        return false;
    }
    const auto animal = ZooAnimal(animalId);
    // An id the static data does not know gives false here, whereas canInitExpedition lets such an
    // id through.
    return animal != nullptr && animal->isChild();
}

bool UserExpedition::canInitExpedition(int animalId) const
{
    if (Owns(animalId)) {
        return false;
    }
    const auto animal = ZooAnimal(animalId);
    // Every needed animal must be owned: with needs 2 and 5 and only 2 owned the result is false.
    // An empty list of needs passes.
    return animal == nullptr
        || std::all_of(animal->NeedAnmls.begin(), animal->NeedAnmls.end(), [this](int need) { return Owns(need); });
}

std::optional<ItemCount> UserExpedition::GetNextSlotPrice() const
{
    if (Game::Static == nullptr || Game::Static->Expedition == nullptr) {
        return std::nullopt;
    }
    return Game::Static->Expedition->GetSlotPrice(SlotsCount + 1);
}

bool UserExpedition::BuySlot()
{
    const std::optional<ItemCount> price = GetNextSlotPrice();
    if (!price || Game::Checks == nullptr || !Game::Checks->EnoughItems(&*price, 1, 0, true, false)) {
        return false;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems({*price}, Areas::FARM);
    }
    QueueExpeditionCommand(std::make_shared<ExpeditionBuySlotOperation>());
    // Raised without waiting for the answer, so the next GetNextSlotPrice() asks for the following
    // slot: a count of 2 prices slot 3, and after the purchase slot 4.
    ++SlotsCount;
    return true;
}

bool UserExpedition::IsUnlockAviary(int typeId) const
{
    const auto found = UnlockAviaries.find(typeId);
    return found != UnlockAviaries.end() && found->second;
}

void UserExpedition::UnlockAviary(int typeId)
{
    QueueExpeditionCommand(std::make_shared<ZooAviaryUnlockOperation>(typeId));
    const auto key = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->AviaryKey() : nullptr;
    if (key != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(*key, 1, Areas::FARM);
    }
    // Counts as open from now on for IsUnlockAviary, until a record that names this type replaces
    // the value.
    UnlockAviaries[typeId] = true;
}

bool UserExpedition::Owns(int animalId) const
{
    return std::find(AllMyAnimalsIds.begin(), AllMyAnimalsIds.end(), animalId) != AllMyAnimalsIds.end();
}

bool UserExpedition::HasTakenReward(int typeId) const
{
    return std::find(GotedRewardsIds.begin(), GotedRewardsIds.end(), typeId) != GotedRewardsIds.end();
}
