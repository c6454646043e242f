#pragma once
// An estate object whose picture follows the level of its group bubble: the
// server binds it to a bubble (or unbinds it) and sets the pause its scene
// animations wait; the binding changes are announced on the estate's events.

#include "User/Map/Components/UserSkinBaseComponent.h"

#include <memory>
#include <string>

class EntityEstate;
class EntityEstateLevel;
class UserMapEstateBubbleComponent;

class UserEstateSkinComponent : public UserSkinBaseComponent {
public:
    static constexpr int NO_GROUP = -1;

    // A bubble id other than 0 rebinds (-1 unbinds); the wait time is always taken.
    void Update(const ServerUserMapObject& objData) override;
    void ToObject(ServerUserMapObject& objData) const override;
    // The map's asset path of the current level's picture.
    std::string GetAssetPath() const override;

    int GroupBubbleId() const { return _groupBubbleId; }
    void SetGroupBubbleId(int id);
    void SetWaitTime(float waitTime) { WaitTime = waitTime; }
    // The bubble object's bubble component on the same map; none when there is no such object or component.
    UserMapEstateBubbleComponent* GetGroupBubble() const;
    // Kept by the map's interactive states; 0, and not kept, without them.
    int InteractiveState() const;
    void SetInteractiveState(int state);
    // The group bubble's current level; none without a bubble.
    std::shared_ptr<EntityEstateLevel> GetEstateLevel() const;

    // The entity's class name, "_a" for the additional picture, and "_" with the
    // level's show id for a level of 1 or more.
    std::string GetClassName(bool isAdditional, int level) const;
    // At the bubble's current level (0 without one).
    std::string GetClassName(bool isAdditional) const;
    std::string StaticAssetPathByLevel(int level) const;
    std::string AdditionalAssetPathByLevel(int level) const;
    // None for an entity of another kind.
    const EntityEstate* entityEstate() const;

    // Seconds the scene's estate animations pause for this object.
    float WaitTime = 0.0f;

private:
    std::string AssetPathOf(const std::string& className) const;

    int _groupBubbleId = NO_GROUP;
    // The bubble's object is held weakly: the map owns it and may drop it.
    mutable std::weak_ptr<::UserMapObject> _groupBubbleObject;
    mutable UserMapEstateBubbleComponent* _groupBubble = nullptr;
};
