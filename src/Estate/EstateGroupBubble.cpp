/*
 * Every group-wide change goes through ForEachMember, which visits a snapshot of the members whose
 * objects still live. Raw component pointers are stored beside handles to their map objects, and
 * the handle is asked before a stored pointer is used. The animated level changes collect one
 * promise per member, join them and give the result to ReBlink, so blinking pauses until the
 * animations end. _isBlinking is shared state: the delayed start and newly bound skins both
 * consult it.
 */
#include "Estate/EstateGroupBubble.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/EstateAnimHelper.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectColorComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Vector.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

EstateGroupBubble::EstateGroupBubble(MapObjectEstateBubbleComponent& bubble, BubbleGroupControllerComponent& groupController)
    : _parent(&groupController)
{
    // SetBubble comes first, so the id and the handle are filled in before the bubble learns of
    // this group.
    SetBubble(&bubble);
    bubble.SetGroupBubble(this);
}

EstateGroupBubble::~EstateGroupBubble() { Dispose(); }

void EstateGroupBubble::Dispose()
{
    // The bubble may have been given another group since, so its link is cleared only while it
    // still points here. A second Dispose, such as the destructor's after an explicit one, finds
    // no bubble and changes nothing more.
    if (MapObjectEstateBubbleComponent* bubble = Bubble(); bubble != nullptr && bubble->CachedGroupBubble() == this) {
        bubble->SetGroupBubble(nullptr);
    }
    SetBubble(nullptr);
    _boundedObjects.clear();
}

// The component pointer cannot tell that its object has gone, so the object's handle decides
// whether it is handed out.
MapObjectEstateBubbleComponent* EstateGroupBubble::Bubble() const { return _bubbleObject.IsAlive() ? _bubble : nullptr; }

void EstateGroupBubble::SetBubble(MapObjectEstateBubbleComponent* bubble)
{
    _bubble = bubble;
    _bubbleObject = engine::Handle<MapObject>(bubble != nullptr ? bubble->MapObject : nullptr);
    // Null leaves the last id in place, and GetFirstNotCompletedTask goes on matching tasks
    // against it.
    if (bubble != nullptr) {
        _bubbleId = bubble->Id();
    }
}

void EstateGroupBubble::AddBoundedObject(MapEstateSkinComponent* skin)
{
    if (skin == nullptr) {
        return;
    }
    // Binding an object id again replaces the old entry, so the handle and skin are the latest
    // ones and the id stays unique.
    _boundedObjects.insert_or_assign(skin->MapObject->Id(), Member{engine::Handle<MapObject>(skin->MapObject), skin});
    if (UserEstateSkinComponent* model = skin->UserSkin()) {
        model->SetGroupBubbleId(_bubbleId);
    }
    if (_isBlinking) {
        skin->StartBlinkingLight();
    }
}

void EstateGroupBubble::RemoveBoundedObject(int objectId)
{
    const auto found = _boundedObjects.find(objectId);
    if (found == _boundedObjects.end()) {
        return;
    }
    // A copy, because erase destroys the map's entry while the handle and skin are still needed
    // below.
    const Member member = found->second;
    _boundedObjects.erase(found);
    // Once the owner has gone the skin pointer may dangle, so the entry is dropped without
    // touching the skin.
    if (!member.Owner.IsAlive()) {
        return;
    }
    if (_isBlinking) {
        member.Skin->StopBlinkingLight();
    }
    if (UserEstateSkinComponent* model = member.Skin->UserSkin()) {
        model->SetGroupBubbleId(UserEstateSkinComponent::NO_GROUP);
    }
}

std::map<int, MapEstateSkinComponent*> EstateGroupBubble::GetBoundedObjects() const
{
    std::map<int, MapEstateSkinComponent*> members;
    for (const auto& [id, member] : _boundedObjects) {
        if (member.Owner.IsAlive()) {
            members.emplace(id, member.Skin);
        }
    }
    return members;
}

MapEstateSkinComponent& EstateGroupBubble::GetBoundedObject(int objectId) const
{
    const Member& member = _boundedObjects.at(objectId);
    // at() throws for an unknown id. Entries of vanished objects stay in the map until they are
    // removed, so they need this check, and it throws the same exception type.
    if (!member.Owner.IsAlive()) {
        throw std::out_of_range("the member's object has gone: " + std::to_string(objectId));
    }
    return *member.Skin;
}

bool EstateGroupBubble::HasBoudedObject(const MapEstateSkinComponent& skin) const
{
    for (const auto& [id, member] : _boundedObjects) {
        // An equal address is not enough: an entry can outlive its object, so the owner must be
        // alive too.
        if (member.Skin == &skin && member.Owner.IsAlive()) {
            return true;
        }
    }
    return false;
}

void EstateGroupBubble::ForEachMember(const std::function<void(MapEstateSkinComponent&)>& action) const
{
    // The loop runs over the copy made by GetBoundedObjects, so an action may bind or unbind
    // members without invalidating the iteration.
    for (const auto& [id, skin] : GetBoundedObjects()) {
        action(*skin);
    }
}

void EstateGroupBubble::SetIsBlinking(bool isBlinking)
{
    if (isBlinking) {
        StartBlinkingGroupObjects();
    } else {
        StopBlinkingGroupObjects();
    }
    // The start requested above runs on the next frame and reads this flag then, so it sees the
    // new value although it is set last.
    _isBlinking = isBlinking;
}

void EstateGroupBubble::StartBlinkingGroupObjects()
{
    // Everyone is stopped first, so that members already blinking start again together with the
    // rest.
    StopBlinkingGroupObjects();
    Utils::NextFrame()
        .Then(_alive.Wrap([this] {
            if (_isBlinking) {
                // The members are gathered when the callback runs, not when it was scheduled, so
                // one removed in between is not started.
                ForEachMember([](MapEstateSkinComponent& skin) { skin.StartBlinkingLight(); });
            }
        }))
        .Done();
}

void EstateGroupBubble::StopBlinkingGroupObjects()
{
    ForEachMember([](MapEstateSkinComponent& skin) { skin.StopBlinkingLight(); });
}

void EstateGroupBubble::ReBlink(engine::Promise<void> promise)
{
    const bool wasBlinking = _isBlinking;
    // This stops the skins but leaves _isBlinking alone. The value captured above goes back
    // through SetIsBlinking, which for false merely stops the members once more.
    StopBlinkingGroupObjects();
    promise.Then(_alive.Wrap([this, wasBlinking] { SetIsBlinking(wasBlinking); })).Done();
}

void EstateGroupBubble::SetLock(bool isLocked)
{
    ForEachMember([isLocked](MapEstateSkinComponent& skin) {
        // A member without a live animation controller is skipped, and nothing here remembers to
        // tint it later.
        if (skin.MapObject->AnimationController.IsAlive()) {
            skin.MapObject->AddMapComponent<MapObjectColorComponent>().SetColor(skin.GetColor(isLocked));
        }
    });
}

void EstateGroupBubble::SetLevelTo(int toLevel)
{
    _currentVisibleLevel = toLevel;
    ForEachMember([toLevel](MapEstateSkinComponent& skin) { skin.SetContentToLevel(toLevel); });
}

engine::Promise<void> EstateGroupBubble::AnimateMembers(
    const std::function<engine::Promise<void>(MapEstateSkinComponent&)>& animate)
{
    std::vector<engine::Promise<void>> animations;
    // ForEachMember calls the lambda before it returns, so capturing the local vector and the
    // parameter by reference is sound. All animations are started here, one after another in order
    // of object id, without waiting for each other.
    ForEachMember([&animations, &animate](MapEstateSkinComponent& skin) { animations.push_back(animate(skin)); });
    engine::Promise<void> all = engine::Promise<void>::All(animations);
    ReBlink(all);
    return all;
}

engine::Promise<void> EstateGroupBubble::ChangeLevelTo(int fromLevel, int toLevel)
{
    // Set before the animations start, so CurrentVisibleLevel gives the target throughout: going
    // from 2 to 3, it reads 3 at once.
    _currentVisibleLevel = toLevel;
    return AnimateMembers(
        [fromLevel, toLevel](MapEstateSkinComponent& skin) { return EstateAnimHelper::ChangeAnim(skin, fromLevel, toLevel); });
}

engine::Promise<void> EstateGroupBubble::BuildLevelFromTo(int fromLevel, int toLevel)
{
    _currentVisibleLevel = toLevel;
    return AnimateMembers(
        [fromLevel, toLevel](MapEstateSkinComponent& skin) { return EstateAnimHelper::BuildAnim(skin, fromLevel, toLevel); });
}

engine::Promise<void> EstateGroupBubble::BuildLevelTo(int toLevel)
{
    _currentVisibleLevel = toLevel;
    return AnimateMembers([toLevel](MapEstateSkinComponent& skin) { return EstateAnimHelper::HalfBuildAnim(skin, toLevel); });
}

void EstateGroupBubble::RemoveCurrentContent()
{
    ForEachMember([](MapEstateSkinComponent& skin) { skin.MapObject->SetContent(nullptr); });
}

void EstateGroupBubble::ZoomAndMove(float time) const
{
    MapObjectEstateBubbleComponent* bubble = Bubble();
    MapBase* map = bubble != nullptr ? bubble->Map() : nullptr;
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    const UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
    // Each lookup above passes a null on, so this one check covers a missing bubble, map, view
    // port or model, and the camera stays where it is.
    if (viewPort == nullptr || model == nullptr) {
        return;
    }
    const engine::Vector2 point = model->GetCameraPosition();
    // A camera move cut short by another is no failure.
    viewPort->ZoomAndMove(model->CameraZoom, engine::Vector3{point.x, point.y, 0.0f}, time).Catch([](const std::exception_ptr&) {});
}

// With bubble id 7 and tasks for objects 5, 7 and 7, where the quest of the second has ended, the
// third is returned if it needs the level. Null means that no task fits or there is no controller.
std::shared_ptr<WaitLevelTask> EstateGroupBubble::GetFirstNotCompletedTask(int level) const
{
    if (_parent == nullptr) {
        return nullptr;
    }
    for (const std::shared_ptr<WaitLevelTask>& task : _parent->Tasks()) {
        // A task without a quest counts as open.
        const bool ended = task->Quest != nullptr && task->Quest->EndFlag;
        if (!ended && task->ObjectId == _bubbleId && task->IsNeededLevel(level)) {
            return task;
        }
    }
    return nullptr;
}
