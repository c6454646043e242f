/*
 * Clears objects off a story island, either with the player's story energy or with a bomb. Both
 * commands take the same path: check that the story is open, add the record sections written
 * later, take the map pointer, look up the objects, refuse or pay, then let GiveEnergy book the
 * energy on each object. Changes gathers what happens on the way, and Answer turns it into the
 * reply. Paying items has no failure path here, so the checks have to run first on the same
 * request.
 */
#include "tools/devserver/StoryObjectRules.h"

#include "tools/devserver/AdvertPartnerRules.h"
#include "tools/devserver/BalloonRules.h"
#include "tools/devserver/EnergyStormRules.h"
#include "tools/devserver/RecordLookups.h"
#include "tools/devserver/StoryEnergy.h"

#include <cstddef>
#include <optional>
#include <string>

namespace devserver {

namespace {

// An obstacle that is fully spent.
constexpr std::int64_t SPENT = -1;
// The items priority of a command that pays an object's second list.
constexpr std::int64_t SECOND_PRICE = 2;

// Gives the object under the key, putting an empty one in place of a missing or non-object value.
// The reference may not survive the parent gaining another key.
Json& ChildObject(Json& parent, const std::string& key)
{
    Json& child = parent[key];
    if (!child.is_object()) {
        child = Json::object();
    }
    return child;
}

// The index of the object's row in the map's rows; none without one that names its entity.
std::optional<std::size_t> StoryRowIndex(const Json& map, std::int64_t objectId)
{
    const Json& rows = ArrayField(map, "map");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        if (row.is_array() && row.size() >= 2 && row[0].is_number_integer() && row[1].is_number_integer()
            && row[0].get<std::int64_t>() == objectId) {
            return i;
        }
    }
    return std::nullopt;
}

// Adds first the record's sections that clearing writes to. Adding a section
// copies the record's others to new places, and the island's map and the
// player's info are held by reference while clearing.
void AddWrittenSections(Json& record)
{
    for (const char* section : {"info", "items", "story_items"}) {
        ChildObject(record, section);
    }
}

// The island's map in the record; none for an area the player has no map of.
Json* IslandMap(Json& record, int areaId)
{
    const auto maps = record.find("maps");
    if (maps == record.end() || !maps->is_object()) {
        return nullptr;
    }
    const auto map = maps->find(std::to_string(areaId));
    return map != maps->end() && map->is_object() ? &*map : nullptr;
}

// Takes the object's row off the map and answers its removal.
void RemoveRow(Json& map, std::int64_t objectId, const Json& entityId, Json& rows)
{
    // The index is looked up at the moment of removal, because each earlier removal shifts the
    // rows behind it.
    if (const auto index = StoryRowIndex(map, objectId)) {
        map["map"].erase(*index);
    }
    if (const auto objects = map.find("objects"); objects != map.end() && objects->is_object()) {
        objects->erase(std::to_string(objectId));
    }
    // The minus sign marks the removal: object 57 of entity 12 is answered as [-57, 12].
    rows.push_back(Json::array({-objectId, entityId}));
}

std::optional<int> AreaOf(const Json& request)
{
    const auto areaId = IntegerField(request, "id");
    // Checked in 64 bits, before the cast could cut the value to a wrong area.
    if (!areaId || *areaId < 0 || *areaId > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*areaId);
}

// The price of a dynamite: the first entry of its entity's "in_items", or of
// "in_items2" when the request says the player pays that list; none when free.
const Json* PriceOf(const Json& entity, const Json& request)
{
    // The second list counts only if the entity has one; otherwise the first is charged even for
    // an "it_p" of 2.
    const bool second = IntegerField(request, "it_p").value_or(0) == SECOND_PRICE && entity.contains("in_items2");
    const Json& price = ArrayField(entity, second ? "in_items2" : "in_items");
    return price.empty() ? nullptr : &price[0];
}

} // namespace

// An empty string means open, and so does an area without an entry. The start is inclusive and the
// end exclusive: "stm" 100 and "etm" 200 keep the story open from 100 to 199, and an "etm" of 0
// sets no end.
std::string StoryObjectRules::ClosedReason(const Json& record, int areaId) const
{
    for (const auto& time : ArrayField(record, "story_times")) {
        if (IntegerField(time, "id").value_or(0) != areaId) {
            continue;
        }
        const std::int64_t now = _clock();
        if (IntegerField(time, "stm").value_or(0) > now) {
            return "the story has not started";
        }
        const std::int64_t end = IntegerField(time, "etm").value_or(0);
        if (end > 0 && end <= now) {
            return "the story has ended";
        }
    }
    return {};
}

// An object is found only if the player's map has its row and the island catalogue knows the row's
// entity.
std::optional<StoryObjectRules::Obstacle> StoryObjectRules::FindObstacle(
    const Json& map, int areaId, std::int64_t objectId) const
{
    const auto rowIndex = StoryRowIndex(map, objectId);
    if (!rowIndex) {
        return std::nullopt;
    }
    Obstacle obstacle{std::to_string(objectId), map["map"][*rowIndex][1]};
    const Json* entities = ObjectField(_islands(areaId), "entity");
    obstacle.Entity = entities != nullptr ? ObjectField(*entities, std::to_string(obstacle.EntityId.get<std::int64_t>()))
                                          : nullptr;
    if (obstacle.Entity == nullptr) {
        return std::nullopt;
    }
    return obstacle;
}

// The whole list is the lock, unlike PriceOf, which takes one entry. An entity without the list
// gets a shared empty array, so a reference can be returned in that case too.
const Json& StoryObjectRules::LockPrice(const Obstacle& obstacle, const Json& request)
{
    const bool second = IntegerField(request, "it_p").value_or(0) == SECOND_PRICE && obstacle.Entity->contains("in_items2");
    static const Json none = Json::array();
    const auto price = obstacle.Entity->find(second ? "in_items2" : "in_items");
    return price != obstacle.Entity->end() && price->is_array() ? *price : none;
}

std::string StoryObjectRules::ClearableReason(const Json& map, const Obstacle& obstacle, bool unlocked)
{
    // A missing or negative "energy" marks an object that energy alone cannot clear; a lock price
    // opens it to Remove. Bomb passes false, so a bomb is refused on it.
    if (IntegerField(*obstacle.Entity, "energy").value_or(-1) < 0 && !unlocked) {
        return "the object cannot be cleared";
    }
    const Json* objects = ObjectField(map, "objects");
    const Json* object = objects != nullptr ? ObjectField(*objects, obstacle.Key) : nullptr;
    // A cleared object that stays on the map keeps this mark, which stops its items from dropping
    // twice.
    if (object != nullptr && IntegerField(*object, "enrg").value_or(0) == SPENT) {
        return "the object is cleared already";
    }
    return {};
}

// Books energy on one object and, once it has enough, drops its items and takes it off the map
// unless it is to stay. Energy adds up over commands: if Cost gives 10 and 4 are spent, 5 more
// store 9, and the next 1 stores -1. The caller has to have checked the object with
// ClearableReason, because a stored -1 would otherwise be counted as spent energy.
void StoryObjectRules::GiveEnergy(
    Json& record, Json& map, int areaId, const Obstacle& obstacle, std::int64_t energy, Changes& changes) const
{
    Json& object = ChildObject(ChildObject(map, "objects"), obstacle.Key);
    const std::int64_t spent = IntegerField(object, "enrg").value_or(0);
    const std::int64_t need = EnergyStormRules::Cost(record, IntegerField(*obstacle.Entity, "energy").value_or(0), _clock());
    const bool cleared = spent + energy >= need;
    object["enrg"] = cleared ? SPENT : spent + energy;
    // Noted for the answer before RemoveRow can erase the object's entry from the map.
    changes.Objects[obstacle.Key] = Json{{"enrg", object["enrg"]}};
    if (!cleared) {
        return;
    }
    // A list on the player's own object replaces the entity's, even an empty one. It is copied
    // because AddAll is handed the record it may lie in.
    const Json outItems = object.contains("out_items") ? ArrayField(object, "out_items")
                                                       : ArrayField(*obstacle.Entity, "out_items");
    _stock.AddAll(record, areaId, outItems, 1);
    changes.Dropped = true;
    // A catalogue flag is set only by 1.
    const bool staysAfter = IntegerField(*obstacle.Entity, "not_remove_after").value_or(0) == 1
        || TextField(*obstacle.Entity, "not_remove_after") == "1";
    if (!staysAfter) {
        RemoveRow(map, std::stoll(obstacle.Key), obstacle.EntityId, changes.Rows);
    }
}

Json StoryObjectRules::Answer(const Json& record, int areaId, Changes changes, Json user)
{
    const std::string mapKey = std::to_string(areaId);
    Json answer = Json::object();
    Json& changed = RecordLookups::ChangedUser(answer, record);
    // update replaces whole members, so "info" is merged on its own and taken out first; otherwise
    // it would overwrite the "info" already in the answer.
    if (const auto info = user.find("info"); info != user.end()) {
        changed["info"].update(*info);
        user.erase(info);
    }
    changed.update(user);
    if (changes.Dropped) {
        IslandStock::Answer(changed, record, areaId);
    }
    Json changedMap = Json{{"objects", std::move(changes.Objects)}};
    if (!changes.Rows.empty()) {
        changedMap["map"] = std::move(changes.Rows);
    }
    if (changes.BalloonBombs) {
        changedMap["balloon"] = Json{{"bombs", std::move(*changes.BalloonBombs)}};
    }
    changed["maps"] = Json{{mapKey, std::move(changedMap)}};
    return answer;
}

// Spends the player's energy on one object, together with its lock price if it has one. The
// refusals all come before the items are paid; Spend is the last of them and itself takes the
// energy when it succeeds.
Json StoryObjectRules::Remove(Json& record, const Json& request) const
{
    const auto area = AreaOf(request);
    const auto objectId = IntegerField(request, "object_id");
    const auto energy = IntegerField(request, "energy");
    if (!area || !objectId || !energy || *energy < 0) {
        return ErrorAnswer("story_object_remove needs \"id\", \"object_id\" and a story energy");
    }
    if (const std::string reason = ClosedReason(record, *area); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    AddWrittenSections(record);
    Json* map = IslandMap(record, *area);
    const auto obstacle = map != nullptr ? FindObstacle(*map, *area, *objectId) : std::nullopt;
    if (!obstacle) {
        return ErrorAnswer("story_object_remove names no object of the island");
    }
    const Json& lock = LockPrice(*obstacle, request);
    if (const std::string reason = ClearableReason(*map, *obstacle, !lock.empty()); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    if (!_stock.HoldsAll(record, *area, lock)) {
        return ErrorAnswer("story_object_remove: the object's lock is not paid");
    }
    StoryEnergy held(ChildObject(record, "info"), _clock());
    if (!held.Spend(*energy)) {
        return ErrorAnswer("not enough story energy");
    }
    _stock.AddAll(record, *area, lock, -1);
    Changes changes;
    // Paying the lock changes the stock even if the object is not cleared yet, so the answer has
    // to carry it.
    changes.Dropped = !lock.empty();
    GiveEnergy(record, *map, *area, *obstacle, *energy, changes);
    return Answer(record, *area, std::move(changes), Json{{"info", held.Changed()}});
}

// Both the check and the payment go through this lookup, so they agree on whether an advert pays.
std::optional<StoryObjectRules::Dynamite> StoryObjectRules::FindDynamite(
    const Json& map, int areaId, const Json& request) const
{
    auto dynamite = FindObstacle(map, areaId, IntegerField(request, "object_id").value_or(0));
    if (!dynamite || TextField(*dynamite->Entity, "type") != "dynamite") {
        return std::nullopt;
    }
    const std::int64_t advertId = IntegerField(*dynamite->Entity, "advert_id").value_or(-1);
    const bool byAdvert = advertId > 0 && IntegerField(request, "adp_id") == advertId;
    return Dynamite{std::move(*dynamite), byAdvert};
}

// An empty string lets PayBomb go ahead. An "object_id" of 0, or none, means the island bomb from
// the stock; another value names a dynamite on the map.
std::string StoryObjectRules::BombReason(const Json& record, const Json& map, int areaId, const Json& request) const
{
    if (IntegerField(request, "object_id").value_or(0) == 0) {
        const std::int64_t bomb = IntegerField(_catalogue.Expedition, "island_bomb").value_or(0);
        return bomb > 0 && _stock.Held(record, areaId, bomb) >= 1 ? std::string() : "no island bomb";
    }
    const auto dynamite = FindDynamite(map, areaId, request);
    if (!dynamite) {
        return "story_bomb names no dynamite of the island";
    }
    const Json* price = PriceOf(*dynamite->Object.Entity, request);
    return dynamite->ByAdvert || price == nullptr || _stock.HoldsAll(record, areaId, Json::array({*price}))
        ? std::string()
        : "the dynamite's price is not held";
}

// Tries the ways of paying in a fixed order: a free bomb, then an advert, then items.
// PayBalloonBomb has to follow the same rule, or it would charge items for a bomb let through here
// without them.
std::string StoryObjectRules::BalloonBombReason(const Json& record, const Json& map, int areaId, const Json& request) const
{
    const auto bombId = IntegerField(request, "air_balloon");
    const Json* balloon = ObjectField(map, "balloon");
    if (!bombId || balloon == nullptr) {
        return "story_bomb names no balloon bomb of the island";
    }
    if (std::string reason = BalloonRules::SpendableReason(*balloon, *bombId, _clock()); !reason.empty()) {
        return reason;
    }
    // [] on const Json needs both keys to exist, so an unknown bomb has to be refused by
    // SpendableReason above.
    const Json& bomb = (*balloon)["bombs"][std::to_string(*bombId)];
    if (BoolField(bomb, "free")) {
        return {};
    }
    // The client names the watched advert by its partner's id; the point's own id is taken too.
    const std::int64_t advertPoint = IntegerField(bomb, "ad").value_or(0);
    if (advertPoint != 0) {
        const auto watched = IntegerField(request, "adp_id");
        return watched == advertPoint || AdvertPartnerRules::OffersPoint(record, watched, advertPoint)
            ? std::string()
            : "the bomb's advert was not watched";
    }
    return _stock.HoldsAll(record, areaId, ArrayField(bomb, "its")) ? std::string() : "the bomb's price is not held";
}

// Relies on BalloonBombReason having accepted the same request: the non-const [] here would create
// a missing bomb instead of failing.
void StoryObjectRules::PayBalloonBomb(Json& record, Json& map, int areaId, const Json& request, Changes& changes) const
{
    Json& bombs = map["balloon"]["bombs"];
    Json& bomb = bombs[std::to_string(IntegerField(request, "air_balloon").value_or(0))];
    if (!BoolField(bomb, "free") && IntegerField(bomb, "ad").value_or(0) == 0) {
        _stock.AddAll(record, areaId, ArrayField(bomb, "its"), -1);
    }
    bomb["end"] = true;
    changes.BalloonBombs = bombs;
}

// Charges what BombReason or BalloonBombReason has approved and reports no failure. It has to run
// before the objects are cleared, while the map is still as it was checked.
void StoryObjectRules::PayBomb(Json& record, Json& map, int areaId, const Json& request, Changes& changes) const
{
    if (request.contains("air_balloon")) {
        PayBalloonBomb(record, map, areaId, request, changes);
        return;
    }
    const std::int64_t dynamiteId = IntegerField(request, "object_id").value_or(0);
    if (dynamiteId == 0) {
        const std::int64_t bomb = IntegerField(_catalogue.Expedition, "island_bomb").value_or(0);
        _stock.AddAll(record, areaId, Json::array({Json{{"id", bomb}, {"cnt", 1}}}), -1);
        return;
    }
    const auto dynamite = FindDynamite(map, areaId, request);
    if (!dynamite) {
        return;
    }
    if (const Json* price = PriceOf(*dynamite->Object.Entity, request); price != nullptr && !dynamite->ByAdvert) {
        _stock.AddAll(record, areaId, Json::array({*price}), -1);
    }
    RemoveRow(map, dynamiteId, dynamite->Object.EntityId, changes.Rows);
}

// Works in three passes: check each object, check the payment, then pay and give the energy. One
// bad object therefore refuses the whole bomb before anything is spent.
Json StoryObjectRules::Bomb(Json& record, const Json& request) const
{
    const auto area = AreaOf(request);
    const Json* blown = ObjectField(request, "objs");
    if (!area || blown == nullptr) {
        return ErrorAnswer("story_bomb needs \"id\" and \"objs\"");
    }
    if (const std::string reason = ClosedReason(record, *area); !reason.empty()) {
        return ErrorAnswer(reason);
    }
    AddWrittenSections(record);
    Json* map = IslandMap(record, *area);
    if (map == nullptr) {
        return ErrorAnswer("story_bomb names no island of the player");
    }
    std::vector<std::pair<Obstacle, std::int64_t>> energies;
    for (const auto& [key, value] : blown->items()) {
        const auto energy = value.is_object() ? IntegerField(value, "energy") : std::nullopt;
        // Only digits, at most 9 of them, so stoll can neither throw nor overflow: "999999999"
        // passes, "-5" and "12a" do not.
        const std::optional<std::int64_t> objectId = key.find_first_not_of("0123456789") == std::string::npos
                && !key.empty() && key.size() < 10 ? std::optional<std::int64_t>(std::stoll(key)) : std::nullopt;
        if (!energy || *energy < 0 || !objectId) {
            return ErrorAnswer("story_bomb needs an energy of 0 or more for each object");
        }
        auto obstacle = FindObstacle(*map, *area, *objectId);
        if (!obstacle) {
            return ErrorAnswer("story_bomb names no object of the island");
        }
        if (const std::string reason = ClearableReason(*map, *obstacle, false); !reason.empty()) {
            return ErrorAnswer(reason);
        }
        energies.emplace_back(std::move(*obstacle), *energy);
    }
    const std::string reason = request.contains("air_balloon") ? BalloonBombReason(record, *map, *area, request)
                                                               : BombReason(record, *map, *area, request);
    if (!reason.empty()) {
        return ErrorAnswer(reason);
    }

    Changes changes;
    PayBomb(record, *map, *area, request, changes);
    // The obstacles carry keys, not row numbers, so rows removed in earlier rounds do not disturb
    // later ones.
    for (const auto& [obstacle, energy] : energies) {
        GiveEnergy(record, *map, *area, obstacle, energy, changes);
    }
    // The stock goes out even if nothing dropped, since paying for the bomb may have lowered it.
    Json user = Json::object();
    IslandStock::Answer(user, record, *area);
    return Answer(record, *area, std::move(changes), std::move(user));
}

} // namespace devserver
