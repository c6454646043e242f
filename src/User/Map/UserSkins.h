#pragma once
// The player's timed skins by skin type, and the skin component they hang on
// every map object of their entities so that the object shows and earns them.

#include "engine/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

class Entity;
class UserData;
class UserMapObject;
class UserSkin;

class UserSkins {
public:
    using SkinList = std::vector<std::shared_ptr<UserSkin>>;

    explicit UserSkins(::UserData& userData) : UserData(userData) {}

    // Stores the skins that changed and sets them on the objects they cover; none does nothing.
    void Update(const engine::json::OrderedMap<std::string, UserSkin>* skins);
    // Gives the stored skins to objects that have no skin component yet (a scene built after the skins came).
    void LateSkinsUpdate();
    // Every stored skin with a second or more left whose item covers the entity.
    SkinList GetSkinsByEntity(const Entity& entity) const;
    // The stored skin of that type (the `SkinItem` type constants), or none.
    std::shared_ptr<UserSkin> GetSkinByType(const std::string& type) const;
    // Every entity of every stored skin's item, each once, in first-seen order.
    std::vector<std::shared_ptr<Entity>> GetAllEntities() const;

    engine::json::OrderedMap<std::string, std::shared_ptr<UserSkin>> Skins;
    ::UserData& UserData;

private:
    // The player's map objects of the skin's entities, with those of the scene shown when it is the player's.
    std::vector<std::shared_ptr<UserMapObject>> CoveredObjects(const UserSkin& skin) const;
    void ApplyTo(const std::shared_ptr<UserMapObject>& object) const;
};
