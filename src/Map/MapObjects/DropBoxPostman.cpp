#include "Map/MapObjects/DropBoxPostman.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapObjects/PostmanRoutine.h"
#include "Utils/Utils.h"

void DropBoxPostman::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    PostmanRoutine::Dress(*this, "DropBoxPostman", &PathFinder::CanMove);
}

void DropBoxPostman::ComeIn(std::function<void()> onComplete)
{
    CurrentState = State::IN;
    PostmanRoutine::StartWalking(*this);
    SetPosition(Utils::RandomElement(OUT_POSITIONS), true, true);
    engine::Handle<DropBoxPostman> self(this);
    MovableLogic()->FindPathAndMove(AVAILABLE_POSITIONS[0]).Done(
        [self, onComplete = std::move(onComplete)] {
            if (DropBoxPostman* postman = self.Get()) {
                postman->StartDrop(onComplete);
            }
        },
        [](const std::exception_ptr&) {});
}

void DropBoxPostman::StartDrop(const std::function<void()>& onComplete)
{
    GoOut();
    if (onComplete) {
        onComplete();
    }
}

void DropBoxPostman::GoOut()
{
    CurrentState = State::OUT;
    PostmanRoutine::StartWalking(*this);
    PostmanRoutine::WalkOffTheMap(*this, Utils::RandomElement(OUT_POSITIONS));
}

bool DropBoxPostman::Remove()
{
    GoOut();
    return true;
}
