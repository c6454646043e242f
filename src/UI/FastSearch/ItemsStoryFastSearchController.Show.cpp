// How the story item search shows what it found: the camera, the pointing
// hand, the clip over the object, the road, and the hand at the home button.

#include "UI/FastSearch/ItemsStoryFastSearchController.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/IMapPlayerRoads.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityStory.h"
#include "Tutors/TutorHand.h"
#include "UI/FastSearch/StorySearchIsland.h"
#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"

#include <climits>

namespace {

// Callers use Container() unchecked right after a true answer, so the container test matters as
// much as the null and disposed ones.
bool IsOnMap(const MapObject* mapObject)
{
    return mapObject != nullptr && !mapObject->Disposed && mapObject->Container() != nullptr;
}

// Without a map or a view port the answer is an already resolved promise, so the steps chained
// after the camera still run.
engine::Promise<void> ZoomTo(MapObject& mapObject)
{
    MapBase* map = mapObject.Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    return viewPort != nullptr ? viewPort->ZoomAndMoveTo(&mapObject, {}, ItemsStoryFastSearchController::CAMERA_TIME)
                               : engine::Promise<void>::Resolved();
}

// An entity that is not a story entity, a missing clip and an empty clip name all count as no
// clip, which lets ShowStoryObject move on to its next way of showing.
std::optional<std::string> TutorHandClipOf(const MapObject& mapObject)
{
    const auto* entity = mapObject.UserMapObject != nullptr
        ? dynamic_cast<const EntityStory*>(mapObject.UserMapObject->Entity.get())
        : nullptr;
    return entity != nullptr && entity->TutorHandClip && !entity->TutorHandClip->empty() ? entity->TutorHandClip
                                                                                          : std::nullopt;
}

HudContent* Hud()
{
    ::HUD* hud = Game::HUD.Get();
    return hud != nullptr ? hud->Content.Get() : nullptr;
}

void HideChatButton(bool hide)
{
    if (::HUD* hud = Game::HUD.Get()) {
        hud->HoldChatButtonHidden(hide);
    }
}

void CloseHand(const engine::Handle<TutorHand>& hand)
{
    if (TutorHand* open = hand.Get()) {
        open->Close();
    }
}

void RemoveTopObject(const engine::Handle<MapObject>& top)
{
    MapObject* object = top.Get();
    if (IsOnMap(object)) {
        object->Container()->RemoveChild(*object);
    }
}

} // namespace

std::shared_ptr<::Entity> ItemsStoryFastSearchController::GoToStoryObject(MapObject& mapObject, bool needGo)
{
    std::shared_ptr<::Entity> entity = mapObject.UserMapObject != nullptr ? mapObject.UserMapObject->Entity : nullptr;
    if (needGo) {
        // The entity is read above, before the screens close. The object itself is held by a
        // handle and tested again, since it can leave the map while they close.
        CloseAllScreens(GO_TO_STORY_OBJECT_TAG)
            .Then([object = engine::Handle<MapObject>(&mapObject)] {
                if (MapObject* shown = object.Get(); IsOnMap(shown)) {
                    ShowStoryObject(*shown);
                }
            })
            .Done();
    }
    return entity;
}

// The first case that fits wins and ends the method: a clip of the entity's own, then an available
// cloud object, then the road on maps that have roads, and last the camera flight alone.
void ItemsStoryFastSearchController::ShowStoryObject(MapObject& mapObject)
{
    const engine::Handle<MapObject> object(&mapObject);
    if (std::optional<std::string> clip = TutorHandClipOf(mapObject)) {
        ZoomTo(mapObject)
            .Then([object, clip = *clip] {
                if (MapObject* shown = object.Get()) {
                    CreateTopObject(*shown, clip);
                }
            })
            .Done();
        return;
    }
    const auto* underCloud = mapObject.GetMapComponent<MapObjectUnderCloudComponent>();
    if (underCloud != nullptr && underCloud->IsAvailable.Value()) {
        ZoomTo(mapObject)
            .Then([object] {
                MapObject* shown = object.Get();
                // The order matters: ShowTutorHand answers false when this object already has the
                // hand, so a repeated search neither adds a hand nor taps the object again.
                if (shown != nullptr && ShowTutorHand(*shown) && shown->IsTouchAvailable()) {
                    shown->SimulateClick();
                }
            })
            .Done();
        return;
    }
    MapBase* map = mapObject.Container();
    if (IMapPlayerRoads* roads = map != nullptr ? StorySearchIsland(*map).Roads() : nullptr) {
        roads->ShowPlayerPathToPointReverse(mapObject).Done();
        return;
    }
    ZoomTo(mapObject).Done();
}

bool ItemsStoryFastSearchController::ShowTutorHand(MapObject& mapObject)
{
    // Both tests are needed. The remembered object stays set after its hand is gone, and without
    // the second test it could not get a new hand.
    if (_lastHandMapObject.Get() == &mapObject && tutorHand) {
        return false;
    }
    _lastHandMapObject = &mapObject;
    CloseHand(tutorHand);
    TutorHand::CreateHand(&mapObject).Done([](const engine::Handle<TutorHand>& hand) {
        tutorHand = hand;
        // The timer closes the hand it captured, not whatever tutorHand holds by then. With hands
        // made at 0 s and 2 s, the first timer fires at 3 s and leaves the second hand its time
        // until 5 s.
        engine::Waits::Seconds(HAND_SECONDS).Done([hand] { CloseHand(hand); });
    });
    return true;
}

void ItemsStoryFastSearchController::CreateTopObject(MapObject& mapObject, const std::string& topName)
{
    if (MapObject* top = _topObject.Get(); IsOnMap(top)) {
        // A clip object carries its clip name as the ModelId of its fake entity, so that name
        // tells whether the wanted clip is already shown.
        const bool sameClip = top->UserMapObject != nullptr && top->UserMapObject->Entity != nullptr
            && top->UserMapObject->Entity->ModelId == topName;
        // The same clip at the same position is left alone together with its running timer: asking
        // again does not prolong it. Any other clip object is removed before the new one is made,
        // so one is shown at a time.
        if (sameClip && top->Position() == mapObject.Position()) {
            return;
        }
        top->Container()->RemoveChild(*top);
    }
    // Rejecting cancels the older clip's removal. Its timer still fires later, but finds the
    // promise settled and does nothing.
    if (_deletePromise && _deletePromise->IsPending()) {
        _deletePromise->Reject();
    }
    // Cleared before the map test, so the early return below leaves no settled promise behind.
    _deletePromise.reset();
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    auto& top = map->CreateIsoObject<MapObject>({1, 1});
    _topObject = &top;
    top.SetIsRepresentInMatrix(false);
    map->AddChild(top);
    auto model = std::make_shared<::UserMapObject>(INT_MAX, Entity::GetFake(topName), &map->UserMap());
    top.UpdateByUserMapObject(std::move(model), true, true);
    top.AddMapComponent<MapObjectLockKeysComponent>().AddKey(TOP_CLIP_LOCK_KEY);
    top.SetPosition(mapObject.Position());
    top.SetSortingOrder(TOP_SORTING_ORDER);

    engine::Promise<void> removal;
    // The member and the local name the same promise, so a later call can reject through the
    // member what this call's timer would resolve.
    _deletePromise = removal;
    const engine::Handle<MapObject> held(&top);
    // The three seconds start only when the content has loaded, so a slow load does not shorten
    // the time the clip is seen.
    top.LoadContentPromise.Then([] { return engine::Waits::Seconds(TOP_CLIP_SECONDS); })
        .Then([removal]() mutable {
            if (removal.IsPending()) {
                removal.Resolve();
            }
        })
        .Done();
    // A rejection is the cancel of a newer top object: nothing to remove then.
    removal.Then([held] { RemoveTopObject(held); }).Catch([](const std::exception_ptr&) {});
}

void ItemsStoryFastSearchController::GoToHomeHand()
{
    CloseAllScreens(CLOSE_SCREEN_TAG)
        .Then([] {
            // The old hand is closed once the screens are, just before the new one is requested,
            // because tutorHand is about to be overwritten.
            CloseHand(tutorHand);
            HudContent* content = Hud();
            engine::GameObject* home = content != nullptr ? content->homeButton.Get() : nullptr;
            return TutorHand::CreateHandUI(home != nullptr ? &home->GetTransform() : nullptr, 0.0f);
        })
        .Done(
            [](const engine::Handle<TutorHand>& hand) {
                tutorHand = hand;
                // The chat button is hidden only after the hand exists, so a refused hand never
                // hides it. The same timer closes the hand and gives the button back.
                HideChatButton(true);
                engine::Waits::Seconds(HOME_HAND_SECONDS).Done([hand] {
                    CloseHand(hand);
                    HideChatButton(false);
                });
            },
            // A HUD without its home button is logged where the hand is refused.
            [](const std::exception_ptr&) {});
}
