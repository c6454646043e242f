#include "Map/MapObjects/Postman.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapObjects/PostmanRoutine.h"
#include "Utils/Utils.h"

void Postman::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    PostmanRoutine::Dress(*this, "Postman", [this](const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) {
        return CanMove(object, from, to, diagonal);
    });
}

void Postman::PlaySoundOnClick()
{
    if (Game::Sound) {
        Game::Sound->PlayOnGuyClick();
    }
}

void Postman::ComeIn()
{
    CurrentState = State::IN;
    PostmanRoutine::StartWalking(*this);
    SetPosition(Utils::RandomElement(OUT_POSITIONS), true, true);
    engine::Handle<Postman> self(this);
    MovableLogic()->FindPathAndMove(Utils::RandomElement(AVAILABLE_POSITIONS)).Done(
        [self] {
            if (Postman* postman = self.Get()) {
                postman->StartStaying();
            }
        },
        [](const std::exception_ptr&) {});
}

void Postman::StayOnRandomPosition()
{
    SetPosition(Utils::RandomElement(AVAILABLE_POSITIONS), true, true);
    StartStaying();
}

void Postman::StartStaying()
{
    CurrentState = State::STAY;
    SetIsRepresentInMatrix(true);
    SetIsTouchAvailable(true);
    MovableLogic()->Speed = SPEED_STAY;
}

void Postman::GoOut()
{
    CurrentState = State::OUT;
    PostmanRoutine::StartWalking(*this);
    PostmanRoutine::WalkOffTheMap(*this, Utils::RandomElement(OUT_POSITIONS));
}

bool Postman::Remove()
{
    GoOut();
    return true;
}

bool Postman::CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const
{
    return CurrentState != State::STAY && PathFinder::CanMove(object, from, to, diagonal);
}
