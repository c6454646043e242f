/*
 * Binds an estate object to its group bubble and turns the bubble's current level into a picture
 * path. The path is built in steps: the bubble gives the level, the level's show id and the
 * entity's class name give the picture's name, and the map turns that name into a path. The bubble
 * is looked up by id on first use and cached, and a change of id drops the cache. Interactive
 * states live on the map under the owner's id, not in this component.
 */
#include "User/Estate/UserEstateSkinComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Entities/EntityEstate.h"
#include "User/Estate/IUserMapInteractiveStatesComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"

void UserEstateSkinComponent::Update(const ServerUserMapObject& objData)
{
    UserSkinBaseComponent::Update(objData);
    // 0 means the message says nothing about the binding, so the current one stays.
    if (objData.BubbleId != 0) {
        auto* events = UserMap() != nullptr ? UserMap()->GetUserMapComponent<UserMapEstateEventsComponent>() : nullptr;
        // Removal is raised before the id changes, so listeners can still reach the old bubble
        // through this component; the addition follows once the new id is set. A message that
        // repeats the bound id raises both events.
        if (_groupBubbleId != NO_GROUP && events != nullptr) {
            events->BubbleRemovedInvoke(*this);
        }
        SetGroupBubbleId(objData.BubbleId);
        if (_groupBubbleId != NO_GROUP && events != nullptr) {
            events->BubbleAdded(*this);
        }
    }
    WaitTime = objData.WaitTime;
}

void UserEstateSkinComponent::ToObject(ServerUserMapObject& objData) const
{
    // Default values are not written: an unbound object leaves BubbleId in objData as it was, and
    // a zero wait time does the same for WaitTime.
    if (_groupBubbleId != NO_GROUP) {
        objData.BubbleId = _groupBubbleId;
    }
    if (WaitTime != 0.0f) {
        objData.WaitTime = WaitTime;
    }
}

void UserEstateSkinComponent::SetGroupBubbleId(int id)
{
    _groupBubbleId = id;
    // Both halves of the cache go together with the id; otherwise GetGroupBubble would go on
    // returning the former bubble while its object lives.
    _groupBubbleObject.reset();
    _groupBubble = nullptr;
}

UserMapEstateBubbleComponent* UserEstateSkinComponent::GetGroupBubble() const
{
    // The cache holds while the bubble's object still carries that component.
    if (const auto cached = _groupBubbleObject.lock();
        cached != nullptr && cached->GetUserMapComponent<UserMapEstateBubbleComponent>() == _groupBubble) {
        return _groupBubble;
    }
    // Cleared before the lookup, so a failed one can't leave a pointer into an object the map has
    // dropped.
    _groupBubble = nullptr;
    const ::UserMap* map = UserMap();
    const auto object = map != nullptr ? map->GetMapObjectById(_groupBubbleId) : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    _groupBubble = object->GetUserMapComponent<UserMapEstateBubbleComponent>();
    // The object is remembered just when it has the component; a miss is not cached, and the next
    // call looks again, which lets a bubble created later be found.
    if (_groupBubble != nullptr) {
        _groupBubbleObject = object;
    }
    return _groupBubble;
}

int UserEstateSkinComponent::InteractiveState() const
{
    const ::UserMap* map = UserMap();
    const ::UserMapObject* owner = UserMapObject();
    const auto* states = map != nullptr ? map->GetUserMapComponent<IUserMapInteractiveStatesComponent>() : nullptr;
    return states != nullptr && owner != nullptr ? states->GetInteractiveState(owner->Id) : 0;
}

void UserEstateSkinComponent::SetInteractiveState(int state)
{
    const ::UserMap* map = UserMap();
    const ::UserMapObject* owner = UserMapObject();
    auto* states = map != nullptr ? map->GetUserMapComponent<IUserMapInteractiveStatesComponent>() : nullptr;
    if (states != nullptr && owner != nullptr) {
        states->SetInteractiveState(owner->Id, state);
    }
}

std::shared_ptr<EntityEstateLevel> UserEstateSkinComponent::GetEstateLevel() const
{
    UserMapEstateBubbleComponent* bubble = GetGroupBubble();
    return bubble != nullptr ? bubble->GetEstateLevel() : nullptr;
}

std::string UserEstateSkinComponent::GetClassName(bool isAdditional, int level) const
{
    if (const UserMapEstateBubbleComponent* bubble = GetGroupBubble()) {
        const EntityEstate* bubbleEntity = bubble->BubbleEntity();
        // Callers pass a level id, while picture names use the show id. For class name "sofa" and
        // a level with id 12 and show id 3, the additional picture is "sofa_a_3". When the bubble
        // or the level doesn't resolve, the number passed in is used unchanged.
        if (const auto shown = bubbleEntity != nullptr ? bubbleEntity->GetEstateLevel(level) : nullptr) {
            level = shown->ShowId();
        }
    }
    const EntityEstate* entity = entityEstate();
    std::string name = entity != nullptr ? entity->ClassName : std::string();
    if (isAdditional) {
        name += "_a";
    }
    if (level >= 1) {
        name += "_" + std::to_string(level);
    }
    return name;
}

std::string UserEstateSkinComponent::GetClassName(bool isAdditional) const
{
    const auto level = GetEstateLevel();
    // A missing level is passed as 0, which adds no suffix unless the bubble's entity has a level
    // under that id.
    return GetClassName(isAdditional, level != nullptr ? level->Id : 0);
}

std::string UserEstateSkinComponent::StaticAssetPathByLevel(int level) const
{
    return AssetPathOf(GetClassName(false, level));
}

std::string UserEstateSkinComponent::AdditionalAssetPathByLevel(int level) const
{
    return AssetPathOf(GetClassName(true, level));
}

std::string UserEstateSkinComponent::GetAssetPath() const { return AssetPathOf(GetClassName(false)); }

const EntityEstate* UserEstateSkinComponent::entityEstate() const
{
    const ::UserMapObject* owner = UserMapObject();
    return owner != nullptr ? dynamic_cast<const EntityEstate*>(owner->Entity.get()) : nullptr;
}

std::string UserEstateSkinComponent::AssetPathOf(const std::string& className) const
{
    const ::UserMap* map = UserMap();
    return map != nullptr ? map->GetAssetPath(className) : std::string();
}
