/*
 * Moves a player through the nineteen tutorial scenes by matching each log against the one key
 * that ends the current scene. Where a scene also needs a certain farm state, the player's uid is
 * remembered and the state is checked again after a slot command. Both paths end in Raise, which
 * writes the next step and forgets the uid. The farm is counted afresh from the record each time,
 * so AfterSlotCommand needs a record with the command already applied.
 */
#include "tools/devserver/TutorRules.h"

#include "tools/devserver/RecordLookups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace devserver {

namespace {

constexpr std::string_view TutorLogPrefix = "t:";
constexpr const char* HomeArea = "1";
constexpr int HomeAreaId = 1;

enum class TutorSceneCheck { None, NoFieldToHarvest, NoFieldToPlant, TwoMillSlotsRunning };

// The key alone ends a scene whose Check is None; with another check the farm must pass as well.
struct TutorScene {
    std::string_view CompletingLog;
    TutorSceneCheck Check = TutorSceneCheck::None;
};

// Scene N at index N - 1.
constexpr std::array<TutorScene, TutorRules::EndStep - 1> TutorScenes{{
    {"2_house_repair"},
    {"4_storage_repair"},
    {"6_wheat_harvest", TutorSceneCheck::NoFieldToHarvest},
    {"8_wheat_plant", TutorSceneCheck::NoFieldToPlant},
    {"10_board_done"},
    {"11_car_reward"},
    {"14_henhouse_built"},
    {"15_hen_bought"},
    {"17_granary_repair"},
    {"20_mill_built"},
    {"21_mill_action", TutorSceneCheck::TwoMillSlotsRunning},
    {"23_henfood_energy"},
    {"24_henfood_get"},
    {"25_hen_feed"},
    {"26_egg_energy"},
    {"27_egg_get"},
    {"29_rock_boom"},
    {"30_elka_boom"},
    {"33_oven_built"},
}};

// The scenes whose building stands built as soon as it is placed.
constexpr int ChickenHouseScene = 7;
constexpr int MillScene = 10;

bool IsField(const Json& entity) { return TextField(entity, "type") == "field"; }
bool IsMill(const Json& entity) { return TextField(entity, "#id") == "Mill"; }

std::string UidOf(const Json& record) { return TextField(record.value("info", Json::object()), "uid"); }

// The scene the stored step plays, 0 past the tutorial or without a step.
int CurrentScene(const Json& record)
{
    const auto step = IntegerField(record.value("info", Json::object()), "tutor");
    // The bound keeps the table index scene - 1 within 0 to 18: step 19 plays the last scene, step
    // 20 gives 0.
    if (!step || *step < 0 || *step >= TutorRules::EndStep) {
        return 0;
    }
    return std::max(1, static_cast<int>(*step));
}

// The slots an entity has at the object's level. An object without "l" reads as level 1, and a
// level missing from "lvls" has 0 slots.
int LevelSlots(const Json& entity, const Json& entry)
{
    const std::string level = std::to_string(IntegerField(entry, "l").value_or(1));
    const Json* levels = ObjectField(entity, "lvls");
    const Json* current = levels != nullptr ? ObjectField(*levels, level) : nullptr;
    return static_cast<int>(current != nullptr ? IntegerField(*current, "slots").value_or(0) : 0);
}

} // namespace

bool TutorRules::InMainTutorial(const Json& record)
{
    const auto step = IntegerField(record.value("info", Json::object()), "tutor");
    return step && *step < EndStep;
}

bool TutorRules::Log(Json& record, const Json& request)
{
    const std::string act = TextField(request, "act");
    const int scene = CurrentScene(record);
    // Scene 0 must be ruled out first, as it would index before the table's start. At step 3 only
    // "t:6_wheat_harvest" passes.
    if (scene == 0 || !act.starts_with(TutorLogPrefix)
        || std::string_view(act).substr(TutorLogPrefix.size()) != TutorScenes[scene - 1].CompletingLog) {
        return false;
    }
    if (!SceneDone(record, scene)) {
        // The uid is kept without its scene, which works because Raise clears it when it moves the
        // player on.
        _heldLogs.insert(UidOf(record));
        return false;
    }
    Raise(record, scene);
    return true;
}

bool TutorRules::AfterSlotCommand(Json& record)
{
    const int scene = CurrentScene(record);
    if (scene == 0 || !_heldLogs.contains(UidOf(record)) || !SceneDone(record, scene)) {
        return false;
    }
    Raise(record, scene);
    return true;
}

void TutorRules::Raise(Json& record, int scene)
{
    // Counts from the scene and not from the stored step, so steps 0 and 1 both go to 2.
    record["info"]["tutor"] = scene + 1;
    _heldLogs.erase(UidOf(record));
}

bool TutorRules::SceneDone(const Json& record, int scene) const
{
    switch (TutorScenes[scene - 1].Check) {
    case TutorSceneCheck::NoFieldToHarvest: return SlotsOf(record, IsField).Running == 0;
    case TutorSceneCheck::NoFieldToPlant: return SlotsOf(record, IsField).Free == 0;
    case TutorSceneCheck::TwoMillSlotsRunning: return SlotsOf(record, IsMill).Running >= 2;
    case TutorSceneCheck::None: break;
    }
    return true;
}

void TutorRules::AfterBuild(Json& record, const Json& request, Json& answer) const
{
    const int scene = CurrentScene(record);
    const auto object = request.find("obj");
    if ((scene != ChickenHouseScene && scene != MillScene) || object == request.end() || !object->is_object()
        || IntegerField(request, "areaid").value_or(0) != HomeAreaId) {
        return;
    }
    const auto id = IntegerField(*object, "id");
    if (!id) {
        return;
    }
    const std::string key = std::to_string(*id);
    // Built at once; the object keeps the slots it was placed with.
    Json& built = record["maps"][HomeArea]["objects"][key];
    if (!built.is_object()) {
        built = Json::object();
    }
    built["s"] = 0;
    const std::string uid = UidOf(record);
    // The answer is patched only where it already has this player's section; otherwise the change
    // stays in the record alone.
    if (answer.contains("users") && answer["users"].contains(uid)) {
        answer["users"][uid]["maps"][HomeArea]["objects"][key] = built;
    }
}

// Joins each "map" row, which starts with an object id and an entity id, with the entity that
// tells its kind and the "objects" entry that holds its slots.
TutorRules::Slots TutorRules::SlotsOf(const Json& record, bool (*isKind)(const Json& entity)) const
{
    Slots slots;
    const Json* maps = ObjectField(record, "maps");
    const Json* home = maps != nullptr ? ObjectField(*maps, HomeArea) : nullptr;
    if (home == nullptr) {
        return slots;
    }
    static const Json none = Json::object();
    const Json* objects = ObjectField(*home, "objects");
    for (const Json& row : ArrayField(*home, "map")) {
        if (!row.is_array() || row.size() < 2 || !row[0].is_number_integer() || !row[1].is_number_integer()) {
            continue;
        }
        const Json* entity = RecordLookups::EntityById(_entities, row[1].get<std::int64_t>());
        if (entity == nullptr || !isKind(*entity)) {
            continue;
        }
        const Json* entry = objects != nullptr ? ObjectField(*objects, std::to_string(row[0].get<std::int64_t>())) : nullptr;
        // An object without an entry reads as an empty one: level 1, nothing running, all its
        // slots free.
        const Json& object = entry != nullptr ? *entry : none;
        // The object's own "c" wins over the level's slot count. With 3 slots and a "cid" set on 2
        // of them, Running gains 2 and Free gains 1.
        const int count = static_cast<int>(IntegerField(object, "c").value_or(LevelSlots(*entity, object)));
        const auto& list = ArrayField(object, "slot");
        const int running = static_cast<int>(std::count_if(list.begin(), list.end(),
            [](const Json& slot) { return IntegerField(slot, "cid").value_or(0) != 0; }));
        slots.Running += running;
        // Clamped, so an object with more running slots than its count can't cancel out another
        // object's free ones.
        slots.Free += std::max(0, count - running);
    }
    return slots;
}

} // namespace devserver
