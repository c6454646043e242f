#pragma once
// One object of a player's map ("objects", keyed by map object id). The map
// model also writes it when a map is saved as location data; every member is
// left out while it holds its default, so an untouched object writes as {}.

#include "Network/Queries/ServerObjects/Map/ServerAdvertObject.h"
#include "Network/Queries/ServerObjects/Map/ServerSlot.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ServerUserMapObject {
    // Number of production slots; at least as many as "slot" lists.
    std::optional<int> SlotsCount;
    // Build state; 1 while under construction.
    std::optional<int> State;
    // Fixed in place.
    std::optional<bool> Static;
    // Time at which the construction ends.
    std::optional<int> BuildTime;
    std::optional<std::vector<ServerSlot>> Slots;
    // Taken only when the entity has that level.
    std::optional<int> Level;
    // Time at which the object's use ends.
    std::optional<std::int64_t> EndUseTime;
    // Contract id -> capacity of the production.
    std::optional<engine::json::OrderedMap<int, int>> Capacity;
    // Index of the worker assigned.
    std::optional<int> WorkerIndex;
    // The production runs without workers.
    std::optional<int> SkipWorkers;
    // The level's doubling has been used.
    std::optional<int> LevelAlreadyDoubled;
    int InteractiveState = 0;
    std::optional<int> EstateLevel;
    std::optional<std::vector<int>> BoughtLevels;
    std::optional<std::vector<int>> UnlockedLevels;
    std::int64_t Timer = 0;
    // Level before the running timer.
    std::optional<int> WasLevel;
    // Skins the player has looked at.
    std::optional<std::vector<int>> ViewedSkins;
    // Estate bubble id.
    int BubbleId = 0;
    // Waiting time of the estate skin.
    float WaitTime = 0;
    // Display scale.
    std::optional<float> Scale;
    // Depth override.
    std::optional<float> ZIndex;
    std::optional<float> CameraPositionX;
    std::optional<float> CameraPositionY;
    std::optional<float> CameraPositionZ;
    // Estate region of the object.
    int Region = 0;
    std::optional<bool> NeedShadow;
    // Script ids of a character object.
    std::optional<std::vector<int>> Scripts;
    // Advert offered at the object.
    std::optional<ServerAdvertObject> Advert;
    // Energy spent on the object.
    int Energy = 0;
    // Script run on a click.
    int ClickScript = 0;
    // Script run when a character walks through.
    int WalkThrowScript = 0;
    // Object that a click sends the character to.
    int ClickNpcObject = 0;
    // The character object is the player.
    std::optional<bool> IsPlayer;
    // Items the object gives out.
    std::optional<std::vector<ItemCount>> OutItems;

    bool operator==(const ServerUserMapObject&) const = default;
};

ENGINE_JSON_RECORD(ServerUserMapObject);
