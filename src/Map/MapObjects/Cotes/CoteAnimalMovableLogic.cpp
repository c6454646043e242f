/*
 * Turns the random walker's flip and move signals into a pen animal's rotation and its walking or
 * eating loop. The animation now playing decides whether a signal changes anything.
 */
#include "Map/MapObjects/Cotes/CoteAnimalMovableLogic.h"

#include "IsoEngine/IsoObject.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <optional>
#include <string>

CoteAnimalMovableLogic::CoteAnimalMovableLogic(float speed, bool diagonal) : IsoRandomMovableLogic(speed, diagonal)
{
    ChangeDirectionProbability = CHANGE_DIRECTION_PROBABILITY;
    StayProbability = STAY_PROBABILITY;
}

void CoteAnimalMovableLogic::SetFlip(bool flip)
{
    if (IsoObject* animal = GetIsoObject()) {
        // The rotated flag is the inverse of flip: flip true clears it, flip false sets it.
        animal->SetIsRotated(!flip);
    }
}

void CoteAnimalMovableLogic::SetMove(bool move)
{
    IsoObject* animal = GetIsoObject();
    AbstractAnimationController* controller = animal != nullptr ? animal->AnimationController.Get() : nullptr;
    if (controller == nullptr) {
        return;
    }
    const std::optional<std::string>& playing = controller->CurrentPlayingAnimation();
    if (move) {
        // Starting the walk only when it is not yet playing keeps repeated move signals from
        // restarting the loop.
        if (playing != MapCoteAnimal::WALK) {
            controller->Play(std::string(MapCoteAnimal::WALK), true).Done();
        }
        return;
    }
    // An animal with nothing playing also starts to eat.
    if (!playing.has_value() || *playing == MapCoteAnimal::WALK) {
        controller->Play(std::string(MapCoteAnimal::EAT), true).Done();
    }
}
