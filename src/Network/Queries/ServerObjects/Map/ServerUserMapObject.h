#pragma once
// One object of a player's map ("objects", keyed by map object id). The map
// model also writes it when a map is saved as location data; every member is
// left out while it holds its default, so an untouched object writes as {}.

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
    // Advert attached to the object. Kept as sent until its record is built.
    engine::json::Value Advert;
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

template <>
struct engine::json::Mapping<ServerUserMapObject> {
    using T = ServerUserMapObject;
    static constexpr auto Fields = std::make_tuple(
        Field("c", &T::SlotsCount).OmitDefault(),
        Field("s", &T::State).OmitDefault(),
        Field("static", &T::Static).OmitDefault(),
        Field("t", &T::BuildTime).OmitDefault(),
        Field("slot", &T::Slots).OmitDefault(),
        Field("l", &T::Level).OmitDefault(),
        Field("etm", &T::EndUseTime).OmitDefault(),
        Field("cntcontr", &T::Capacity).OmitDefault(),
        Field("n", &T::WorkerIndex).OmitDefault(),
        Field("sw", &T::SkipWorkers).OmitDefault(),
        Field("d", &T::LevelAlreadyDoubled).OmitDefault(),
        Field("st", &T::InteractiveState).OmitDefault(),
        Field("lvl", &T::EstateLevel).OmitDefault(),
        Field("lvls", &T::BoughtLevels).OmitDefault(),
        Field("unlk", &T::UnlockedLevels).OmitDefault(),
        Field("tm", &T::Timer).OmitDefault(),
        Field("tmlvl", &T::WasLevel).OmitDefault(),
        Field("view_skin", &T::ViewedSkins).OmitDefault(),
        Field("bubble", &T::BubbleId).OmitDefault(),
        Field("wait", &T::WaitTime).OmitDefault(),
        Field("scale", &T::Scale).OmitDefault(),
        Field("z_index", &T::ZIndex).OmitDefault(),
        Field("cam_x", &T::CameraPositionX).OmitDefault(),
        Field("cam_y", &T::CameraPositionY).OmitDefault(),
        Field("cam_z", &T::CameraPositionZ).OmitDefault(),
        Field("reg", &T::Region).OmitDefault(),
        Field("need_shadow", &T::NeedShadow).OmitDefault(),
        Field("scripts", &T::Scripts).OmitDefault(),
        Field("advert", &T::Advert).OmitDefault(),
        Field("enrg", &T::Energy).OmitDefault(),
        Field("on_click", &T::ClickScript).OmitDefault(),
        Field("on_walk_throw", &T::WalkThrowScript).OmitDefault(),
        Field("obj", &T::ClickNpcObject).OmitDefault(),
        Field("is_player", &T::IsPlayer).OmitDefault(),
        Field("out_items", &T::OutItems).OmitDefault());
};
