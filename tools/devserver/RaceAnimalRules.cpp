/*
 * Sells racing animals and runs their timed property upgrades on a player's JSON record. An
 * upgrade raises the level number at once and stores its end time, so whether it still runs is
 * told by comparing that time with the clock. CancelUpgrade and ForceUpgrade both reach the entry
 * through RunningUpgrade and finish by moving the end time to now; cancelling also takes the level
 * back.
 */
#include "tools/devserver/RaceAnimalRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <cmath>
#include <string>

namespace devserver {

namespace {

// Item id that ForceUpgrade counts and charges; this class is given no item catalogue to look it
// up in.
constexpr std::int64_t ANIMAL_CRYSTALS = 2;

Json AnimalAnswer(const Json& record) { return RecordLookups::ChangedSections(record, {"items", "ranim"}); }

// The player's entry of the bought animal "id"; none for another.
Json* OwnedAnimal(Json& record, const Json& request)
{
    Json& animals = record["ranim"];
    const std::string id = std::to_string(IntegerField(request, "id").value_or(0));
    // The contains test must come before animals[id], which would insert a missing key.
    if (!animals.is_object() || !animals.contains(id) || !BoolField(animals[id], "b")) {
        return nullptr;
    }
    return &animals[id];
}

} // namespace

// Both numbers count from 1 and are range-checked before the shift to array places: property 2,
// level 3 reads properties[1] and its levels[2]. The pointer aims into the catalogue, not into the
// player's record.
const Json* RaceAnimalRules::Level(const std::string& animalId, std::int64_t property, std::int64_t level) const
{
    const Json* animal = ObjectField(_animals, animalId);
    const Json& properties = animal != nullptr ? ArrayField(*animal, "upgrade") : ArrayField(_animals, "");
    if (property < 1 || property > static_cast<std::int64_t>(properties.size())) {
        return nullptr;
    }
    const Json& levels = ArrayField(properties[static_cast<std::size_t>(property - 1)], "levels");
    return level >= 1 && level <= static_cast<std::int64_t>(levels.size()) ? &levels[static_cast<std::size_t>(level - 1)] : nullptr;
}

Json RaceAnimalRules::Buy(Json& record, const Json& request) const
{
    const std::string id = std::to_string(IntegerField(request, "id").value_or(0));
    const Json* animal = ObjectField(_animals, id);
    if (animal == nullptr) {
        return ErrorAnswer("raceaniminit: no such racing animal");
    }
    Json& animals = record["ranim"];
    if (!animals.is_object()) {
        animals = Json::object();
    }
    if (animals.contains(id) && BoolField(animals[id], "b")) {
        return ErrorAnswer("raceaniminit: the animal is bought already");
    }
    // The catalogue holds one price object here, while the item helpers take a list, hence the
    // array around it.
    const Json price = Json::array({animal->value("its", Json::object())});
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("raceaniminit: the player cannot pay");
    }
    HeldItems::AddAll(record, price, -1);
    Json properties = Json::object();
    // One entry for each catalogue property, keyed from "1", so three properties give "1", "2" and
    // "3". Level 1 is the starting level, and an end time of 0 means that no upgrade runs.
    for (std::size_t p = 1; p <= ArrayField(*animal, "upgrade").size(); ++p) {
        properties[std::to_string(p)] = {{"lvl", 1}, {"tm", 0}};
    }
    animals[id] = {{"b", true}, {"rtm", 0}, {"type", std::move(properties)}};
    return AnimalAnswer(record);
}

Json RaceAnimalRules::Upgrade(Json& record, const Json& request) const
{
    Json* owned = OwnedAnimal(record, request);
    const std::int64_t now = _clock();
    if (owned == nullptr || IntegerField(*owned, "rtm").value_or(0) > now) {
        return ErrorAnswer("raceanimupgr: the animal is not the player's or is busy");
    }
    const Json properties = owned->value("type", Json::object());
    // The loop covers all properties, so an animal has at most one upgrade running, whichever
    // property is asked for.
    for (const auto& [key, property] : properties.items()) {
        if (IntegerField(property, "tm").value_or(0) > now) {
            return ErrorAnswer("raceanimupgr: an upgrade runs already");
        }
    }
    const std::int64_t property = IntegerField(request, "type").value_or(0);
    Json& entry = (*owned)["type"][std::to_string(property)];
    // A missing level counts as 1, so the first upgrade leads to level 2.
    const std::int64_t next = IntegerField(entry, "lvl").value_or(1) + 1;
    const Json* level = Level(std::to_string(IntegerField(request, "id").value_or(0)), property, next);
    if (level == nullptr) {
        return ErrorAnswer("raceanimupgr: the property has no next level");
    }
    const Json& price = ArrayField(*level, "its");
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("raceanimupgr: the player cannot pay");
    }
    HeldItems::AddAll(record, price, -1);
    // The new level is written at the start, not at the end. With the clock at 1000 and an upgrade
    // time of 600, "lvl" becomes 2 at once and "tm" 1600.
    entry["lvl"] = next;
    entry["tm"] = now + IntegerField(*level, "tm").value_or(0);
    return AnimalAnswer(record);
}

// The result points into the record, so callers edit the stored entry through it. An end time
// equal to the clock counts as finished.
Json* RaceAnimalRules::RunningUpgrade(Json& record, const Json& request) const
{
    Json* owned = OwnedAnimal(record, request);
    const std::string property = std::to_string(IntegerField(request, "type").value_or(0));
    if (owned == nullptr || !(*owned)["type"].is_object() || !(*owned)["type"].contains(property)) {
        return nullptr;
    }
    Json& entry = (*owned)["type"][property];
    return IntegerField(entry, "tm").value_or(0) > _clock() ? &entry : nullptr;
}

// Undoes the level that Upgrade wrote in advance. The price paid for it is not given back.
Json RaceAnimalRules::CancelUpgrade(Json& record, const Json& request) const
{
    Json* entry = RunningUpgrade(record, request);
    if (entry == nullptr) {
        return ErrorAnswer("raceanimupgrcalcel: no upgrade runs");
    }
    (*entry)["lvl"] = IntegerField(*entry, "lvl").value_or(2) - 1;
    (*entry)["tm"] = _clock();
    return AnimalAnswer(record);
}

Json RaceAnimalRules::ForceUpgrade(Json& record, const Json& request) const
{
    Json* entry = RunningUpgrade(record, request);
    if (entry == nullptr) {
        return ErrorAnswer("raceanimforce: no upgrade runs");
    }
    // The stored level is already the one being worked towards, so its own time and full price
    // apply, with no step to the next level.
    const Json* level = Level(std::to_string(IntegerField(request, "id").value_or(0)),
        IntegerField(request, "type").value_or(0), IntegerField(*entry, "lvl").value_or(1));
    const std::int64_t total = level != nullptr ? IntegerField(*level, "tm").value_or(0) : 0;
    const std::int64_t full = level != nullptr ? IntegerField(level->value("force_its", Json::object()), "cnt").value_or(0) : 0;
    const std::int64_t left = IntegerField(*entry, "tm").value_or(0) - _clock();
    // Rounded up: 900 left of 3600 at a full price of 10 gives 2.5, hence 3. With no upgrade time
    // to divide by, the full price is asked.
    const auto share = total > 0
        ? static_cast<std::int64_t>(std::ceil(static_cast<double>(left) * static_cast<double>(full) / static_cast<double>(total)))
        : full;
    const std::int64_t paid = IntegerField(request, "c").value_or(0);
    if (paid < share || HeldItems::Count(record, ANIMAL_CRYSTALS) < paid) {
        return ErrorAnswer("raceanimforce: not paid");
    }
    // Takes the amount the request named, which may exceed the share.
    HeldItems::Add(record, ANIMAL_CRYSTALS, -paid);
    (*entry)["tm"] = _clock();
    return AnimalAnswer(record);
}

} // namespace devserver
