#pragma once
// The base of every main-tutorial scene: it locks the map and the interface
// while the scene plays, owns the scene's pointers (a hand, a finger and a
// thought over the player's character) and, once the scene reports that the
// player did what it asks, frees it and advances the driver.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

class BubbleThoughts;
class MapBase;
class MapObject;
class PlayerMoveLogic;
class TutorBegin;
class TutorFinger;
class TutorHand;

namespace engine {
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
    // Resolved once the creation settled, made or refused.
    engine::Promise<void> CreateTutorHand(MapObject* mapObject);
    // Resolved only once the hand is made.
    engine::Promise<void> CreateTutorHand(engine::Transform* targetRectTransform);
    void RemoveTutorHand();
    engine::Promise<void> CreateTutorFinger(
        engine::GameObject& parent, engine::Vector3 destination, const engine::Image* itemImage, engine::Vector3 sourcePosition);
    void RemoveTutorFinger();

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

    TutorBegin& tutorBegin;
    engine::Handle<TutorHand> tutorHand;
    engine::Handle<TutorFinger> tutorFinger;
    engine::Handle<::BubbleThoughts> bubbleThoughtsPanel;
    bool finished = false;
    AliveGuard _alive;

private:
    void KeepHand(TutorHand* hand);
};
