/*
 * Holds one UserRacingAnimal for each non-null catalogue entry, filled once by the constructor;
 * later server records are merged into those same objects by id. The commands first check the
 * local state and may settle without a request; the rest goes through SendAnimalCommand, which
 * hands the answer to Game::ServerDataUpdater. No command writes to the animal it is given, so a
 * changed level or timer shows only after such an update. The tutorial query changes nothing
 * either: it combines catalogue clothes, the player's items and the bits kept in the player
 * settings.
 */
#include "User/RaceAnimals/UserRacingAnimals.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalForceOperation.h"
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalInitOperation.h"
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalUpgradeCancelOperation.h"
#include "Network/Queries/Operations/Api/RaceAnimals/AnimalUpgradeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimal.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/Racing/SportTypes.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A local refusal arrives as a rejected promise holding a runtime_error, so callers need no second
// way to learn that nothing was sent.
engine::Promise<void> Rejected(const char* why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

// Sent at once with input locked; resolved once the answer is applied.
template <class TOperation>
engine::Promise<void> SendAnimalCommand(std::shared_ptr<TOperation> operation)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return Rejected("No server for the racing animals");
    }
    return queries->RequestPromise(std::move(operation), true)
        .Then([](const std::shared_ptr<typename TOperation::ResponseType>& answer) {
            // A null answer or an absent updater still resolves the promise, so resolving alone
            // does not prove that an animal changed.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

bool PlayerHoldsItem(int itemId)
{
    // The id has to resolve to a catalogue item first; one that yields no item counts as not held.
    const auto item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(itemId) : nullptr;
    return item != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        && Game::User->Items->HaveItems(item.get(), 1, 0, false);
}

// Without user settings this reads 0, which the tutorial takes as no slot shown yet.
int PlayerSetting(const std::string& key)
{
    return Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->GetInt(key) : 0;
}

} // namespace

UserRacingAnimals::UserRacingAnimals()
{
    // With no catalogue the list stays empty, and no other method here adds to it, so the static
    // data has to be loaded before this object is made.
    if (Game::Static == nullptr || Game::Static->AnimalsData == nullptr || Game::Static->AnimalsData->All == nullptr) {
        return;
    }
    for (const auto& [id, data] : *Game::Static->AnimalsData->All) {
        if (data != nullptr) {
            All.push_back(std::make_shared<UserRacingAnimal>(data));
        }
    }
}

void UserRacingAnimals::Update(const engine::json::OrderedMap<int, ServerUserAnimal>* animals)
{
    if (animals == nullptr) {
        return;
    }
    // The map key picks the animal; the record itself is not asked for an id.
    for (const auto& [id, record] : *animals) {
        if (const auto animal = GetById(id)) {
            animal->Update(&record);
        }
    }
}

std::shared_ptr<UserRacingAnimal> UserRacingAnimals::GetById(int id) const
{
    auto found = std::find_if(All.begin(), All.end(), [id](const auto& animal) { return animal->Id() == id; });
    return found == All.end() ? nullptr : *found;
}

std::shared_ptr<UserRacingAnimal> UserRacingAnimals::GetByItem(const Item& item) const
{
    // The link is the item id in the animal's catalogue price. If two animals shared it, the first
    // in catalogue order would win.
    auto found = std::find_if(
        All.begin(), All.end(), [&item](const auto& animal) { return animal->Data->Price.ItemId == item.Id; });
    return found == All.end() ? nullptr : *found;
}

std::shared_ptr<UserRacingAnimal> UserRacingAnimals::GetCurrentUpgradingAnimal() const
{
    // Stops at the first upgrading animal in catalogue order, so callers see one even if several
    // were running.
    auto found = std::find_if(All.begin(), All.end(), [](const auto& animal) { return animal->IsUpgrading(); });
    return found == All.end() ? nullptr : *found;
}

engine::Promise<void> UserRacingAnimals::AnimalInit(const UserRacingAnimal& animal)
{
    return SendAnimalCommand(std::make_shared<AnimalInitOperation>(animal.Id()));
}

engine::Promise<void> UserRacingAnimals::AnimalUpgrade(const UserRacingAnimal& animal, int propertyId)
{
    // A null next level leaves nothing to train, so the request is refused before input gets
    // locked.
    if (animal.GetPropertyNextLevel(propertyId) == nullptr) {
        return Rejected("The property is at its last level");
    }
    return SendAnimalCommand(std::make_shared<AnimalUpgradeOperation>(animal.Id(), propertyId));
}

engine::Promise<void> UserRacingAnimals::AnimalCancelUpgrade(const UserRacingAnimal& animal)
{
    // Zero time left stands for no running upgrade, and UpgradingPropertyId is sent only past this
    // check.
    if (animal.UpgradeTimeLeft() == 0) {
        return engine::Promise<void>::Resolved();
    }
    return SendAnimalCommand(std::make_shared<AnimalUpgradeCancelOperation>(animal.Id(), animal.UpgradingPropertyId));
}

engine::Promise<void> UserRacingAnimals::AnimalForceUpgrade(const UserRacingAnimal& animal)
{
    // The time is read once, so the test for a running upgrade and the price rest on the same
    // number of seconds even if the clock moves on in between.
    const std::int64_t timeLeft = animal.UpgradeTimeLeft();
    if (timeLeft == 0) {
        return engine::Promise<void>::Resolved();
    }
    // The speed-up price comes from the level the property has now, not from the level being
    // trained.
    const AnimalLevel* level = animal.GetProperty(animal.UpgradingPropertyId);
    if (level == nullptr) {
        return Rejected("The upgrading property has no level");
    }
    const int price = level->GetMoney2ForSpeedUp(timeLeft);
    // The price tested here is the one sent with the operation. Absent checks are treated like too
    // few crystals, so nothing is sent unverified.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(price)) {
        return Rejected("Not enough crystals");
    }
    return SendAnimalCommand(std::make_shared<AnimalForceOperation>(animal.Id(), animal.UpgradingPropertyId, price));
}

std::vector<RacingAnimalTutorClothes> UserRacingAnimals::GetNeedAnimalUpgraderBonusTutorInfo() const
{
    std::vector<RacingAnimalTutorClothes> result;
    const int sports = Game::Static != nullptr && Game::Static->SportTypes != nullptr && Game::Static->SportTypes->All
        ? static_cast<int>(Game::Static->SportTypes->All->size())
        : 0;
    for (std::size_t k = 0; k < All.size(); ++k) {
        const UserRacingAnimal& animal = *All[k];
        if (!animal.Bought || animal.IsHidden() || animal.Data->Clothes.empty()) {
            continue;
        }
        // Sports are keyed from 1 in the clothes map. Without sport types the count is 0 and the
        // result stays empty.
        for (int sport = 1; sport <= sports; ++sport) {
            auto clothes = animal.Data->Clothes.find(sport);
            if (clothes == animal.Data->Clothes.end()) {
                continue;
            }
            RacingAnimalTutorClothes info;
            // Both numbers are 1-based while the indexes stored below are 0-based: the second
            // animal and third sport give "rc_2_3" with AnimalIndex 1 and SportIndex 2. The
            // animal's number is its place in the list, not its id, so reordering the catalogue
            // would tie saved bits to another animal.
            info.SettingsKey = "rc_" + std::to_string(k + 1) + "_" + std::to_string(sport);
            const auto shown = static_cast<std::uint32_t>(PlayerSetting(info.SettingsKey));
            // A sport has at most as many clothes slots as there are bits.
            const std::size_t slots = std::min(clothes->second.size(), TutorClothesBits.size());
            for (std::size_t slot = 0; slot < slots; ++slot) {
                const int itemId = clothes->second[slot];
                // A set bit means the slot was already shown. With a setting of 5 (1 + 4) slots 0
                // and 2 are passed over, and slots 1 and 3 are reported if the player holds their
                // items.
                if ((shown & TutorClothesBits[slot]) == 0 && PlayerHoldsItem(itemId)) {
                    // Slots and ItemIds grow together, so entry i of one belongs to entry i of the
                    // other.
                    info.Slots.push_back(static_cast<int>(slot));
                    info.ItemIds.push_back(itemId);
                }
            }
            // Groups with nothing left to show are dropped, so each returned entry has at least
            // one slot.
            if (!info.Slots.empty()) {
                info.AnimalIndex = static_cast<int>(k);
                info.SportIndex = sport - 1;
                result.push_back(std::move(info));
            }
        }
    }
    return result;
}
