#pragma once
// One skin level of an estate object: the picture it shows, its price, the
// levels the player may switch to from it and the build that sets it up.

#include "Static/Entities/EntityLevel.h"
#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EntityEstate;

class EntityEstateLevel : public EntityLevel {
public:
    // The level whose name and picture this one shows.
    int ShowId() const { return ShowLevel == -1 ? Id : ShowLevel; }
    // The level the editor previews while this one is chosen.
    int PreShowLevel() const { return PreShow == -1 ? Id : PreShow; }
    // The estate entity that owns the level; none once it is gone.
    std::shared_ptr<EntityEstate> EstateEntity() const;
    void SetBaseEntity(const std::shared_ptr<EntityEstate>& entity);
    // "es_entity_{entity id}_{ShowId}".
    std::string NameKey() const;
    std::string Name() const;
    // "img/estate/skins/{entity text id}_{ShowId}".
    std::string ImagePath() const;
    std::string SpedupImagePath() const { return "img/estate/speed_up_window/" + SpeedUpIcon; }
    // Those named by AvailableLevels, in that order; looked up on first use.
    std::vector<std::shared_ptr<EntityEstateLevel>> AvailableEstateLevels() const;
    // Above the entity's first level and leading somewhere.
    bool IsBuyable() const;

    // -1 shows the level itself.
    int ShowLevel = -1;
    // -1 previews the level itself.
    int PreShow = -1;
    std::optional<std::vector<ItemCount>> InItems;
    std::optional<std::vector<ItemCount>> OutItems;
    std::vector<int> AvailableLevels;
    bool NeedWowEffect = false;
    std::string ExtraAtlas;
    bool NeedStartWow = false;
    bool LockedSkin = false;
    // A friend may unlock the locked skin.
    bool CanUnlockByFriend = false;
    // Seconds the build of this level takes; separate from the base level's build time.
    int BuildTime = 0;
    // The price of finishing a whole build at once.
    std::optional<ItemCount> SpeedUp;
    // The picture of the speed-up window.
    std::string SpeedUpIcon;

private:
    friend struct engine::json::Mapping<EntityEstateLevel>;

    // Held weakly: skins that lead to each other would otherwise keep the
    // whole entity alive after its catalogue is gone.
    mutable std::optional<std::vector<std::weak_ptr<EntityEstateLevel>>> _availableEstateLevels;
};

ENGINE_JSON_RECORD(EntityEstateLevel);
