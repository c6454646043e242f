#pragma once
// The art of a racing lane, shared by the rating track and the internal
// rating: the race type's background behind the lane, its optional "front"
// over the animal, and the racing animal itself, or a tile naming the animal
// where it has no art.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string_view>

class AbstractAnimationController;

namespace engine {
class GameObject;
}

class RacingLaneArt {
public:
    // The kind of a race animal's stand-in tile.
    static constexpr std::string_view ANIMAL_STAND_IN_KIND = "race_animal";

    // Puts the race type's background first in the lane at its origin; resolves
    // with it, or with none when the type or its picture is missing (logged).
    static engine::Promise<engine::Handle<engine::GameObject>> LoadBackground(engine::GameObject& lane, int typeId);
    // Moves the background's "front" child to the top of the lane; none when it has none.
    static engine::GameObject* PlaceFront(engine::GameObject& lane, engine::GameObject& back);
    // Draws the background and its front greyed, as another community's lane.
    static void Grey(engine::GameObject& back, engine::GameObject* front);
    // The animal's looping idle for the race type in the container; without its
    // art the container shows a tile naming the animal and the promise resolves with none.
    static engine::Promise<engine::Handle<AbstractAnimationController>> LoadAnimal(
        engine::GameObject& container, int animalId, int typeId);
};
