/*
 * Turns a building's "workers" JSON into a list of needed house levels and ties it to the worker
 * house. The constructor reads the data, UpdateHouse then finds the house in the static catalogue,
 * and UpdateHouseMinLevel passes a level on to it. Until UpdateHouse has found a house,
 * UpdateHouseMinLevel does nothing. The house shares ownership of this data, while this data holds
 * the house and the building weakly, so the links form no ownership cycle.
 */
#include "Static/Entities/EntityWorkersData.h"

#include "Game.h"
#include "Static/CatalogueReader.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/StaticData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace {

std::optional<int> IntMember(const engine::json::Value& object, const char* key)
{
    auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    auto value = found->get<std::int64_t>();
    // Checked in 64 bits before narrowing: 3000000000 is a valid JSON integer but does not fit a
    // 32-bit int, so it counts as absent.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

EntityWorkersData::EntityWorkersData(const engine::json::Value& workers, const std::shared_ptr<Entity>& entity)
{
    // Anything but an object leaves the defaults: house id 0, no levels and no main entity.
    if (!workers.is_object()) {
        return;
    }
    _mainEntity = entity;
    HouseEntityId = IntMember(workers, "house").value_or(HouseEntityId);
    ReadNeedLevels(workers);
}

// Walks the worker numbers that "data" holds rather than every number up to
// "n", so a huge count costs nothing; the order is still by worker number.
void EntityWorkersData::ReadNeedLevels(const engine::json::Value& workers)
{
    int count = IntMember(workers, "n").value_or(0);
    auto data = workers.find("data");
    if (count < 1 || data == workers.end() || !data->is_object()) {
        return;
    }
    std::vector<std::pair<int, int>> byWorker;
    for (const auto& [key, worker] : data->items()) {
        auto number = CatalogueReader::ParseId(key);
        // Comparing the number's text with the key admits one spelling per worker, so "02" cannot
        // add worker 2 a second time. With "n" of 3, "2" is taken and "4" is skipped.
        if (!number || *number < 1 || *number > count || std::to_string(*number) != key || !worker.is_object()) {
            continue;
        }
        if (auto needLevel = IntMember(worker, "need_level")) {
            byWorker.emplace_back(*number, *needLevel);
        }
    }
    // Sorts by number, since keys in text order would put "10" before "2".
    std::sort(byWorker.begin(), byWorker.end());
    for (const auto& [number, needLevel] : byWorker) {
        // Skipped workers leave no gap: if only workers 1 and 3 have levels, these take positions
        // 0 and 1.
        NeedLevels.push_back(needLevel);
    }
}

void EntityWorkersData::UpdateHouse()
{
    std::shared_ptr<EntityWorkerHouse> house;
    if (Game::Static && Game::Static->Entities) {
        house = std::dynamic_pointer_cast<EntityWorkerHouse>(Game::Static->Entities->Get(HouseEntityId));
    }
    // Assigned even when null, so a failed lookup also drops an earlier link.
    _houseEntity = house;
    if (house) {
        // Requires this object to be owned by a shared_ptr already, which is why linking can't
        // happen in the constructor. Each call appends another entry, so the house's list must be
        // cleared before linking again.
        house->AddWorkersFor(shared_from_this());
    }
}

void EntityWorkersData::UpdateHouseMinLevel(int index) const
{
    auto house = HouseEntity();
    // The check for index < 1 comes first because a negative index would turn into a huge unsigned
    // number in the cast.
    if (index < 1 || !house || static_cast<std::size_t>(index) > NeedLevels.size()) {
        return;
    }
    // Index 1 reads NeedLevels[0].
    house->UpdateMinLevel(NeedLevels[static_cast<std::size_t>(index) - 1]);
}
