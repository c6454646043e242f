/*
 * Picks an animal's next step by a random draw and keeps the chain of steps going. RandomMove
 * chooses, and PlayThenGoOn calls it again after an idle or happy animation.
 */
#include "Map/MapObjects/Zoo/AviaryAnimalMoveLogic.h"

#include "IsoEngine/IsoObject.h"
#include "Map/MapObjects/Zoo/AviaryAnimal.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

#include <exception>

AviaryAnimalMoveLogic::AviaryAnimalMoveLogic(float speed, bool diagonal) : IsoRandomMovableLogic(speed, diagonal)
{
    ChangeDirectionProbability = CHANGE_DIRECTION_PROBABILITY;
    StayProbability = STAY_PROBABILITY;
}

bool AviaryAnimalMoveLogic::RandomMove()
{
    IsoObject* animal = GetIsoObject();
    AbstractAnimationController* controller = animal != nullptr ? animal->AnimationController.Get() : nullptr;
    if (controller == nullptr) {
        return false;
    }
    // A draw of 0.2 walks, 0.4 idles and 0.8 plays happy. Without a walk animation 0.2 falls
    // through to idle, and without a happy one 0.8 takes the base step.
    const float r = Random();
    if (r < WALK_BELOW && controller->HasAnimation(AviaryAnimal::WALK)) {
        controller->Play(AviaryAnimal::WALK, false).Done();
        return IsoRandomMovableLogic::RandomMove();
    }
    if (r < IDLE_BELOW) {
        PlayThenGoOn(AviaryAnimal::IDLE);
        return true;
    }
    if (controller->HasAnimation(AviaryAnimal::HAPPY)) {
        PlayThenGoOn(AviaryAnimal::HAPPY);
        return true;
    }
    return IsoRandomMovableLogic::RandomMove();
}

// The next step waits a frame at least, so that an animation that ends at once cannot loop in place.
void AviaryAnimalMoveLogic::PlayThenGoOn(const char* animation)
{
    // RandomMove has already checked the object and its controller, so they are used here
    // unchecked.
    IsoObject* animal = GetIsoObject();
    engine::Handle<IsoObject> owner(animal);
    auto goOn = [owner] {
        IsoObject* walker = owner.Get();
        // Looked up afresh, since random moving may have been switched off while the animation
        // played.
        auto* logic = walker != nullptr ? dynamic_cast<AviaryAnimalMoveLogic*>(walker->MovableLogic()) : nullptr;
        if (logic != nullptr && logic->IsRandomMoving()) {
            logic->RandomMove();
        }
    };
    // A failed animation also leads to goOn, otherwise the animal would stop for good.
    animal->AnimationController->Play(animation, false)
        .Then([] { return Utils::NextFrame(); })
        .Done(goOn, [goOn](const std::exception_ptr&) { goOn(); });
}
