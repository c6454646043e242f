#pragma once
// One animal of a pen, standing for one production slot of the pen's model:
// hungry and still while the slot is free, eating and wandering while it runs,
// still and "ready" once it has finished. Its state follows the slot once a
// second. While the pen's panel is open the animals take the touches, so a
// drag from the panel can sweep over them.

#include "IsoEngine/IsoObject.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CoteAnimalMovableLogic;
class Entity;
class MapObjectCote;
class UserMapObjectSlot;

namespace engine {
class GameObject;
class PolygonCollider2D;
class ShapeRenderer;
} // namespace engine

class MapCoteAnimal : public IsoObject {
public:
    static constexpr float SPEED = 3.0f;
    static constexpr std::string_view READY = "ready";
    static constexpr std::string_view HUNGER = "hunger";
    static constexpr std::string_view WALK = "walk";
    static constexpr std::string_view EAT = "eat";
    static constexpr std::string_view HARVEST = "harvest";
    static constexpr std::string_view CHICKEN_CLIP = "chiken";
    static constexpr std::string_view COW_CLIP = "cow";
    static constexpr std::string_view PIG_CLIP = "pig";
    static constexpr std::string_view SHEEP_CLIP = "cheep";
    static constexpr std::string_view GOAT_CLIP = "goats";
    static constexpr std::string_view DUCK_CLIP = "duck";
    static constexpr float STATE_INTERVAL = 1.0f;

    // The model name of a pen's animals; the chicken's for an unknown pen.
    static std::string GetAnimalClipName(const Entity* entity);

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void SetIsTouchAvailable(bool value) override;
    // The sorting order follows the depth, so the animals of one pen overlap rightly.
    void SetZIndex(float value) override;
    // Keeps the pen and loads the animal's model.
    void SetCote(MapObjectCote& cote);

    bool CanFeed() const;
    bool CanCollect() const;
    bool CanSpeedUp() const;

    // Each asks the pen's model for the slot and answers with its reply.
    bool RunContract();
    bool RunInstantFakeContract();
    bool Collect();
    bool SpeedUp();
    bool SpeedUpByBoost();

    // Brings animation and walk in line with the slot.
    void UpdateCurrentState();
    // Moves the current skeletal animation to a random point, so that animals do not move in step.
    void SetRandomAnimProgress();

    MapObjectCote* Cote() const { return _cote.Get(); }
    CoteAnimalMovableLogic& MoveLogic() const;

    std::shared_ptr<UserMapObjectSlot> Slot;
    // Uniform in [0, 1); tests make it predictable.
    std::function<float()> Random;

protected:
    void OnDestroy() override;

private:
    void OnModelArrived(engine::GameObject* model, const std::string& name);
    void ShowPlaceholder();
    // Plays the animation looped when the animal has a controller.
    void PlayLoop(std::string_view animation);
    bool IsPlaying(std::string_view animation) const;
    // Starts eating and wandering after a contract began.
    void StartEating(std::string_view animation);

    engine::Handle<MapObjectCote> _cote;
    engine::Handle<engine::ShapeRenderer> _look;
    engine::Handle<engine::PolygonCollider2D> _collider;
    engine::Disposable _stateTimer;
};
