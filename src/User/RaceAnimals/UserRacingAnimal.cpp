/*
 * Tracks one racing animal of the player: whether it is bought, the level of each property, a
 * running upgrade and the time it is busy. Update merges partial server records into that state,
 * and the queries compare it with the game clock or look it up in the static data. Property ids
 * start at 1, so property n lives at index n - 1 of Properties.
 */
#include "User/RaceAnimals/UserRacingAnimal.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimal.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/RacingType.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"

#include <algorithm>
#include <string>

// Each property starts at level 1. The body reads the member Data because the parameter has
// already been moved from. Without data Properties stays empty, which makes every property id out
// of range.
UserRacingAnimal::UserRacingAnimal(std::shared_ptr<const AnimalData> data) : Data(std::move(data))
{
    if (Data != nullptr) {
        Properties.assign(Data->Properties.size(), 1);
    }
}

int UserRacingAnimal::Id() const { return Data != nullptr ? Data->Id : 0; }

void UserRacingAnimal::Update(const ServerUserAnimal* record)
{
    if (record == nullptr) {
        return;
    }
    // A field the record lacks keeps its current value.
    Bought = record->Bought.value_or(Bought);
    AnimalBusyTime = record->Time.value_or(AnimalBusyTime);
    if (!record->Types) {
        return;
    }
    for (const auto& [propertyId, property] : *record->Types) {
        // This also guards the use of Data below, since the constructor sizes Properties only from
        // existing data.
        if (propertyId < 1 || static_cast<std::size_t>(propertyId) > Properties.size()) {
            GameLogger::warning("[UserRacingAnimal] Animal " + std::to_string(Id()) + " has no property "
                + std::to_string(propertyId) + "; skipped");
            continue;
        }
        if (property.Level) {
            const RacingType* type = Data->GetPropertyById(propertyId);
            const bool known = type != nullptr && type->GetLevelById(*property.Level) != nullptr;
            // A level the static data does not know is stored as 0, which GetProperty answers with
            // null.
            Properties[propertyId - 1] = known ? *property.Level : 0;
        }
        // The latest end time wins, but the property already being upgraded may also move its own
        // time back. With property 2 ending at 500, property 3 at 400 is ignored, while property 2
        // at 300 replaces the 500.
        if (property.Time && (*property.Time > Time || propertyId == UpgradingPropertyId)) {
            UpgradingPropertyId = propertyId;
            Time = *property.Time;
        }
    }
}

// Ends the upgrade now: IsUpgrading compares strictly, so it turns false at once and the time left
// becomes 0.
void UserRacingAnimal::SetUpgraded() { Time = static_cast<std::int32_t>(GameTime::Now()); }

bool UserRacingAnimal::IsUpgrading() const { return GameTime::Now() < Time; }

// Never negative: with Time 1000 it gives 10 at 990 and 0 at 1005.
std::int64_t UserRacingAnimal::UpgradeTimeLeft() const { return std::max<std::int64_t>(0, Time - GameTime::Now()); }

// Looks at the busy time alone and is true from that very second; a running upgrade is answered by
// IsUpgrading.
bool UserRacingAnimal::CanUpgrade() const { return GameTime::Now() >= AnimalBusyTime; }

bool UserRacingAnimal::IsHidden() const { return Data != nullptr && Data->Hidden() && !Bought; }

// In use means busy by the clock, or entered by this player in a community race that still has
// time left.
bool UserRacingAnimal::IsUsing() const
{
    if (GameTime::Now() < AnimalBusyTime) {
        return true;
    }
    if (Game::User == nullptr || Game::User->GlobalRacing == nullptr) {
        return false;
    }
    const auto community = Game::User->GlobalRacing->MyRacingCommunity();
    if (community == nullptr || community->TimeLeft() <= 0) {
        return false;
    }
    const auto participant = community->GetUser(Game::User->Uid());
    // The test above 0 keeps an animal without data, whose id is 0, from matching a participant
    // whose animal id is 0.
    return participant != nullptr && participant->AnimalId > 0 && participant->AnimalId == Id();
}

const AnimalLevel* UserRacingAnimal::GetProperty(int propertyId) const
{
    if (Data == nullptr || propertyId < 1 || static_cast<std::size_t>(propertyId) > Properties.size()) {
        return nullptr;
    }
    const RacingType* type = Data->GetPropertyById(propertyId);
    const int level = Properties[propertyId - 1];
    return type != nullptr && level > 0 ? type->GetLevelById(level) : nullptr;
}

// A non-null GetProperty proves that the data, the index and the type are there, so the chain
// below needs no tests of its own. At level 3 it asks for level 4.
const AnimalLevel* UserRacingAnimal::GetPropertyNextLevel(int propertyId) const
{
    if (GetProperty(propertyId) == nullptr) {
        return nullptr;
    }
    return Data->GetPropertyById(propertyId)->GetLevelById(Properties[propertyId - 1] + 1);
}

// Depends on the static data only, so it answers even when the stored level is 0.
const AnimalLevel* UserRacingAnimal::GetPropertyMaxLevel(int propertyId) const
{
    const RacingType* type = Data != nullptr ? Data->GetPropertyById(propertyId) : nullptr;
    return type != nullptr ? type->MaxLevel() : nullptr;
}
