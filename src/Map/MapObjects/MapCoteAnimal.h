#pragma once
// One animal of a pen, standing for one production slot of the pen's model:
// hungry while the slot is free, eating while it runs, ready to collect once
// it has finished. While the pen's panel is open the animals take the touches,
// so a drag from the panel can sweep over them.

#include "IsoEngine/IsoObject.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>

class Entity;
class MapObjectCote;
class UserMapObjectSlot;

namespace engine {
class PolygonCollider2D;
class ShapeRenderer;
} // namespace engine

class MapCoteAnimal : public IsoObject {
public:
    static constexpr std::string_view CHICKEN_CLIP = "chiken";
    static constexpr std::string_view COW_CLIP = "cow";
    static constexpr std::string_view PIG_CLIP = "pig";
    static constexpr std::string_view SHEEP_CLIP = "cheep";
    static constexpr std::string_view GOAT_CLIP = "goats";
    static constexpr std::string_view DUCK_CLIP = "duck";
    // Above the pen, so that a pick under the finger finds the animal first.
    static constexpr int SORTING_ORDER = 102;

    MapCoteAnimal();

    // The picture and clip name of a pen's animals; the chicken's for an unknown pen.
    static std::string GetAnimalClipName(const Entity* entity);

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void SetIsTouchAvailable(bool value) override;
    void SetCote(MapObjectCote& cote);

    // Plays the animation once when the animal's model is loaded and has it.
    void PlayOnceWhenLoaded(const std::string& animation);

    bool CanFeed() const;
    bool CanCollect() const;
    bool CanSpeedUp() const;

    // Each asks the pen's model for the slot and answers with its reply.
    bool RunContract();
    bool Collect();
    bool SpeedUp();
    bool SpeedUpByBoost();

    MapObjectCote* Cote() const { return _cote.Get(); }

    std::shared_ptr<UserMapObjectSlot> Slot;

private:
    void ShowPlaceholder();

    engine::Handle<MapObjectCote> _cote;
    engine::Handle<engine::ShapeRenderer> _look;
    engine::Handle<engine::PolygonCollider2D> _collider;
};
