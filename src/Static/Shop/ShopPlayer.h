#pragma once
// What the shop's order and counts read of the current player: the level, and
// the objects on the maps, in the entity store and in the academy, and the
// main tutorial.

#include <memory>
#include <optional>
#include <vector>

class Entity;

class ShopPlayer {
public:
    ShopPlayer() = delete;

    // The current player's level id; 0 without a player or level.
    static int Level();
    // Objects of the entity on the home farm (map 1).
    static int OnHomeMap(const Entity& entity);
    // Objects of the entity on the map on screen.
    static int OnCurrentMap(const Entity& entity);
    // Copies of the entity in the entity store.
    static int InStore(const Entity& entity);
    // The entities of which the store holds at least one.
    static std::vector<std::shared_ptr<Entity>> StoreEntities();
    // The need level of the player's academy node for the entity; none without a node.
    static std::optional<int> AcademyNeedLevel(const Entity& entity);
    // Whether the main tutorial runs, which keeps the shop open and its lists still.
    static bool InMainTutor();
};
