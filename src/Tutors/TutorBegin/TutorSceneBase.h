#pragma once
// The base of every main-tutorial scene: it locks the map and the interface
// while the scene plays, owns the scene's pointers (a hand, a finger and a
// thought over the player's character) and, once the scene reports that the
// player did what it asks, frees it and advances the driver.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BasicButton;
class BubbleThoughts;
class DragItem;
class DragItemButton;
class Item;
class MapBase;
class MapObject;
class MapObjectProduction;
class PlayerMoveLogic;
class TutorBegin;
class TutorFinger;
class TutorHand;
class UiPanelBase;

namespace engine {
class Component;
class GameObject;
class Image;
class Transform;
} // namespace engine

class TutorSceneBase : public std::enable_shared_from_this<TutorSceneBase> {
public:
    static constexpr const char* UI_TUTOR_KEY = "start_tutor";
    static constexpr const char* LOCK_KEY = "TutorScene";

    explicit TutorSceneBase(TutorBegin& tutorBegin) : tutorBegin(tutorBegin) {}
    virtual ~TutorSceneBase() = default;
    TutorSceneBase(const TutorSceneBase&) = delete;
    TutorSceneBase& operator=(const TutorSceneBase&) = delete;

    virtual bool NeedHideUI() const { return true; }
    // PrePrepare, Prepare, then Play.
    virtual void Run();
    virtual engine::Promise<void> PrePrepare();
    virtual engine::Promise<void> Prepare() = 0;
    virtual void Play() = 0;
    // Frees the scene, removes its pointers and starts the next step.
    virtual void CompleteTutorial();
    virtual engine::Promise<void> Free() = 0;
    engine::Promise<void> Dispose() { return Free(); }

    void CheckShowUI() const;
    static void SetUIToTutor();
    static void SetUIToDefault();
    void CreatePlayerBubbleThoughts(const std::string& bubbleText);
    void RemovePlayerBubbleThoghts();
    // The localised thought over the character, who plays its alarm meanwhile.
    void ThinkOf(const std::string& bubbleText);
    // The thought goes and the character stands again.
    void StopThinking();
    // Resolved once the creation settled, made or refused.
    engine::Promise<void> CreateTutorHand(MapObject* mapObject);
    // Resolved only once the hand is made.
    engine::Promise<void> CreateTutorHand(engine::Transform* targetRectTransform);
    void RemoveTutorHand();
    // The hand over the object; once it settled, input comes back and the object can be tapped.
    engine::Promise<void> PointAtAndRelease(MapObject* mapObject);
    engine::Promise<void> CreateTutorFinger(
        engine::GameObject& parent, engine::Vector3 destination, const engine::Image* itemImage, engine::Vector3 sourcePosition);
    void RemoveTutorFinger();
    // The finger leads the drag item's dragging element over its drag plane.
    void ShowFingerOn(DragItem& drag);
    // Resolved once the element stands at its full size: a panel grows in
    // from nothing as it opens, and a finger set up meanwhile would start and
    // end where the panel's foot was.
    static engine::Promise<void> WhenSteady(const engine::Transform& element);

    TutorHand* Hand() const { return tutorHand.Get(); }
    TutorFinger* Finger() const { return tutorFinger.Get(); }
    ::BubbleThoughts* Thoughts() const { return bubbleThoughtsPanel.Get(); }
    bool Finished() const { return finished; }

    // The map objects of the current map that are a T, in the map's order.
    template <class T>
    static std::vector<T*> FindAllOnMap()
    {
        std::vector<T*> found;
        for (MapObject* object : MapObjectsOnMap()) {
            if (auto* typed = dynamic_cast<T*>(object)) {
                found.push_back(typed);
            }
        }
        return found;
    }
    template <class T>
    static T* FindOnMap()
    {
        const std::vector<T*> found = FindAllOnMap<T>();
        return found.empty() ? nullptr : found.front();
    }

protected:
    // Releases the "TutorScene" key: the player may act.
    static void ReleaseInput();
    // The player's character plays the clip, looping.
    static void PlayPlayerAnim(const std::string& name);
    static MapBase* CurrentMap();
    static std::vector<MapObject*> MapObjectsOnMap();
    // Camera moves of the scenes, all at camera size 3; resolved at once without a camera.
    static engine::Promise<void> MoveCamera(IsoCell tile, float time);
    static engine::Promise<void> MoveCamera(const MapObject* target, float time);
    // The character's walk; a walk without a path still lets the scene go on.
    static engine::Promise<void> WalkPlayer(IsoCell tile);
    // Makes the object touchable or not, when it is there.
    static void SetTouchable(MapObject* mapObject, bool touchable);
    // Hears the variable-panel host open and close panels over map objects, until RemovePanelHandlers.
    void AddPanelHandlers(std::function<void(UiPanelBase*)> onOpen, std::function<void(UiPanelBase*)> onClose);
    void RemovePanelHandlers();
    // The panel the host shows now; none without one.
    static UiPanelBase* CurrentVariablePanel();
    // Locked: not touchable, drawn as disabled; unlocked: drawn as enabled.
    static void SetButtonLock(BasicButton* button, bool locked);
    // A disabled drag button can be neither dragged nor tapped.
    static void SetDragButtonEnabled(DragItemButton* button, bool enabled);
    // Drawn greyed, for an element the scene keeps from the player.
    static void SetGreyed(engine::Component* element);
    // Every picture under the element stops (or starts again) catching touches.
    static void SetRaycastTargets(engine::GameObject* element, bool catches);
    // The first production building of the map whose catalogue entity has the code.
    static MapObjectProduction* FindProductionOnMap(const std::string& modelId);
    // The result item of the building's first completed slot; none while no slot is completed.
    static std::shared_ptr<Item> CompletedResultItem(const MapObject* building);
    static bool HasCompletedSlot(const MapObject* building);
    // Ends the hook a frame later: a panel's own action may close the panel
    // while the click the hook waits for is still being delivered.
    static void EndNextFrame(engine::Disposable& hook);

    TutorBegin& tutorBegin;
    engine::Handle<TutorHand> tutorHand;
    engine::Handle<TutorFinger> tutorFinger;
    engine::Handle<::BubbleThoughts> bubbleThoughtsPanel;
    bool finished = false;
    AliveGuard _alive;

private:
    void KeepHand(TutorHand* hand);

    engine::Disposable _panelOpened;
    engine::Disposable _panelClosed;
    bool _completed = false;
};
