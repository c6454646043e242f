/*
 * Moves a pet in random steps, filtering out those that end on forbidden cells and replacing the
 * plain step with a timed hop for rabbits. MakeMove chooses between the two, and both get the
 * callback that carries the walk on. While a hop runs, _isRabbitMove keeps SetMove from touching
 * the animation.
 */
#include "Map/MapObjects/PetMovableLogic.h"

#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Promise.h"

#include <algorithm>
#include <string>

PetMovableLogic::PetMovableLogic(std::shared_ptr<const Entity> entity, bool diagonal)
    : PetMovableLogic(std::move(entity), diagonal, {{8, 72}, {8, 73}, {20, 37}, {21, 37}})
{
}

PetMovableLogic::PetMovableLogic(std::shared_ptr<const Entity> entity, bool diagonal, std::vector<IsoCell> forbiddenPoints)
    : IsoRandomMovableLogic(SPEED, diagonal), _entity(std::move(entity)), _forbiddenPoints(std::move(forbiddenPoints))
{
    // The base starts with the common pet speed, and _entity is already set here, so the model can
    // decide on the faster one.
    if (isRabbit()) {
        Speed = RABBIT_SPEED;
    }
    StayProbability = PET_STAY_PROBABILITY;
}

// Any model id containing the word counts, so "rabbit_white" would hop too, while isBomber wants
// the exact id.
bool PetMovableLogic::isRabbit() const { return _entity != nullptr && _entity->ModelId.find("rabbit") != std::string::npos; }

bool PetMovableLogic::isBomber() const { return _entity != nullptr && _entity->ModelId == "bomber"; }

MapObject* PetMovableLogic::mapObject() const { return dynamic_cast<MapObject*>(GetIsoObject()); }

void PetMovableLogic::SetFlip(bool flip)
{
    if (IsoObject* pet = GetIsoObject()) {
        pet->SetIsRotated(!flip);
    }
}

void PetMovableLogic::SetMove(bool moving)
{
    // The hop plays its own single walk; a loop or an idle started here would cut it off.
    if (_isRabbitMove) {
        return;
    }
    if (moving) {
        PlayLooped("walk");
        return;
    }
    const MapObject* pet = mapObject();
    AbstractAnimationController* controller = pet != nullptr ? pet->AnimationController.Get() : nullptr;
    if (controller == nullptr) {
        return;
    }
    std::string idle = isBomber() ? "idle2" : (Random() < 0.5f ? "idle_1" : "idle_2");
    // Art without the chosen idle falls back to the plain one.
    if (!controller->HasAnimation(idle)) {
        idle = "idle";
    }
    controller->Play(idle, true);
}

void PetMovableLogic::PlayLooped(const std::string& animation) const
{
    const MapObject* pet = mapObject();
    if (AbstractAnimationController* controller = pet != nullptr ? pet->AnimationController.Get() : nullptr) {
        controller->Play(animation, true);
    }
}

void PetMovableLogic::RemoveForbiddenMoves(std::vector<IsoCell>& moves) const
{
    // Moves are offsets, so they are added to the pet's cell before the comparison: from (8, 71)
    // the move (0, 1) leads to (8, 72) and is dropped. An object must be attached.
    const IsoCell position = GetIsoObject()->Position();
    std::erase_if(moves, [this, position](IsoCell move) {
        return std::find(_forbiddenPoints.begin(), _forbiddenPoints.end(), position + move) != _forbiddenPoints.end();
    });
}

void PetMovableLogic::MakeMove(IsoCell move, std::function<void()> again)
{
    const IsoCell target = GetIsoObject()->Position() + move;
    if (isRabbit()) {
        Hop(target, std::move(again));
    } else {
        IsoRandomMovableLogic::MakeMove(move, std::move(again));
    }
}

void PetMovableLogic::Hop(IsoCell target, std::function<void()> again)
{
    const MapObject* pet = mapObject();
    AbstractAnimationController* controller = pet != nullptr ? pet->AnimationController.Get() : nullptr;
    engine::Promise<void> walk = controller != nullptr ? controller->Play("walk", false) : engine::Promise<void>::Resolved();
    _isRabbitMove = true;
    // MoveTo starts only after the delay, so this promise stands in for its result until then. The
    // next move needs both the animation and the step to have ended.
    auto moved = std::make_shared<engine::Promise<void>>();
    _hopDelay.Kill();
    _hopDelay = engine::Sequence::Create().AppendInterval(RABBIT_HOP_DELAY).AppendCallback([this, target, moved] {
        MoveTo(target).Done([moved] { moved->Resolve(); }, [moved](const std::exception_ptr& error) { moved->Reject(error); });
    });
    // The delay is tied to the object's life as well, since its callback moves that object.
    _hopDelay.SetLink(GetIsoObject()->LifeToken());
    std::weak_ptr<int> life = _life;
    engine::Promise<void>::All({walk, *moved}).Done(
        [this, life, again] {
            // The promises can finish after the walker is gone, so _life is checked before any
            // member is touched. Should either fail, the flag is cleared but again is not called.
            if (!life.expired()) {
                _isRabbitMove = false;
                again();
            }
        },
        [this, life](const std::exception_ptr&) {
            if (!life.expired()) {
                _isRabbitMove = false;
            }
        });
}
