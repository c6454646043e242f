/*
 * Works out what an estate skin level shows, which levels it leads to and whether it can be
 * bought. The answers lean on the owning entity, which is held weakly, so SetBaseEntity must run
 * first. Without an owner the name key uses entity id 0, the image path has an empty model id, and
 * the level leads nowhere and is not buyable.
 */
#include "Static/Entities/EntityEstateLevel.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/EntityEstate.h"

#include "engine/json/RecordCodec.h"

#include <string>

namespace {

// The level flags come as JSON booleans or, from the server, as numbers: any number but 0 is set.
struct EstateLevelFlagConverter {
    // Returning false leaves the flag as it was. A null does so quietly, while text, a fraction or
    // another wrong kind is also reported.
    bool Read(const engine::json::Node& node, bool& out, engine::json::ReadContext& context) const
    {
        switch (node.Kind()) {
        case engine::json::NodeKind::Boolean: out = node.GetBool(); return true;
        case engine::json::NodeKind::Integer: out = node.GetInteger() != 0; return true;
        case engine::json::NodeKind::Unsigned: out = node.GetUnsigned() != 0; return true;
        case engine::json::NodeKind::Null: return false;
        default: context.ReportWrongType("boolean", node); return false;
        }
    }
    void Write(bool value, engine::json::Value& out) const { engine::json::Codec<bool>::Write(value, out); }
};

} // namespace

std::shared_ptr<EntityEstate> EntityEstateLevel::EstateEntity() const
{
    // The base class stores a plain entity, so the cast gives null for an owner of another type as
    // well as for one that is gone.
    return std::dynamic_pointer_cast<EntityEstate>(Entity());
}

void EntityEstateLevel::SetBaseEntity(const std::shared_ptr<EntityEstate>& entity) { SetEntity(entity); }

std::string EntityEstateLevel::NameKey() const
{
    // For entity 7 and level 3, ShowLevel -1 gives "es_entity_7_3" and ShowLevel 2 gives
    // "es_entity_7_2".
    const auto entity = EstateEntity();
    return "es_entity_" + std::to_string(entity != nullptr ? entity->Id : 0) + "_" + std::to_string(ShowId());
}

std::string EntityEstateLevel::Name() const { return Game::Localize(NameKey()); }

std::string EntityEstateLevel::ImagePath() const
{
    const auto entity = EstateEntity();
    return "img/estate/skins/" + (entity != nullptr ? entity->ModelId : std::string()) + "_" + std::to_string(ShowId());
}

std::vector<std::shared_ptr<EntityEstateLevel>> EntityEstateLevel::AvailableEstateLevels() const
{
    std::vector<std::shared_ptr<EntityEstateLevel>> levels;
    if (!_availableEstateLevels) {
        // Kept only once the owner is known: a level read before its entity finds nothing yet.
        const auto entity = EstateEntity();
        if (entity == nullptr) {
            return levels;
        }
        // From here on the list counts as resolved, even if it stays empty. Later changes to
        // AvailableLevels or to the entity's table do not reach it, and a missing level is logged
        // once rather than on each call.
        _availableEstateLevels.emplace();
        for (const int id : AvailableLevels) {
            if (auto level = entity->GetEstateLevel(id)) {
                _availableEstateLevels->push_back(level);
            } else {
                GameLogger::warning("[EntityEstate] Level " + std::to_string(Id) + " of entity "
                    + std::to_string(entity->Id) + " names a missing next level " + std::to_string(id));
            }
        }
    }
    levels.reserve(_availableEstateLevels->size());
    for (const auto& held : *_availableEstateLevels) {
        // A level freed since the list was built is skipped, so the result can be shorter than
        // AvailableLevels. The returned pointers keep the others alive for the caller.
        if (auto level = held.lock()) {
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

bool EntityEstateLevel::IsBuyable() const
{
    const auto entity = EstateEntity();
    // With levels 1, 2 and 3 the first is never buyable; level 2 is, if at least one id in its
    // AvailableLevels exists in the entity's table.
    return entity != nullptr && Id > entity->MinEntityLevel && !AvailableEstateLevels().empty();
}

template <>
struct engine::json::Mapping<EntityEstateLevel> {
    using T = EntityEstateLevel;
    // Only the estate level's own keys: its id and entity come from its estate.
    static constexpr auto Fields = std::make_tuple(
        Field("show_level", &T::ShowLevel),
        Field("in_it", &T::InItems),
        Field("out_it", &T::OutItems),
        Field("next_lvls", &T::AvailableLevels),
        Field("need_wow", &T::NeedWowEffect).With(EstateLevelFlagConverter{}),
        Field("extra_atlas", &T::ExtraAtlas),
        Field("pre_show_level", &T::PreShow),
        Field("start_wow", &T::NeedStartWow).With(EstateLevelFlagConverter{}),
        Field("locked", &T::LockedSkin).With(EstateLevelFlagConverter{}),
        Field("frnd_unlock", &T::CanUnlockByFriend).With(EstateLevelFlagConverter{}),
        Field("timer", &T::BuildTime),
        Field("speed_up", &T::SpeedUp),
        Field("speed_up_icon", &T::SpeedUpIcon));
};

template struct engine::json::RecordCodec<EntityEstateLevel>;
