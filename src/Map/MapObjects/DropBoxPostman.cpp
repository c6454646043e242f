/*
 * Walks the postman in from a random exit, plays the parcel drop and sends him off the map. ComeIn
 * leads to StartDrop and that to GoOut, while CurrentState tells his movement logic which walk to
 * play.
 */
#include "Map/MapObjects/DropBoxPostman.h"

#include "Map/MapObjects/DropBoxPostmanMovableLogic.h"
#include "Map/MapObjects/PostmanRoutine.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include <memory>
#include <utility>

void DropBoxPostman::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    PostmanRoutine::Dress(*this, "DropBoxPostman", MODEL_ID,
        std::make_unique<DropBoxPostmanMovableLogic>(PostmanRoutine::SPEED, true),
        [this](const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) {
            return CanMove(object, from, to, diagonal);
        });
}

void DropBoxPostman::ComeIn(std::function<void()> onComplete)
{
    CurrentState = State::IN;
    PostmanRoutine::StartWalking(*this);
    SetPosition(Utils::RandomElement(OUT_POSITIONS), true, true);
    engine::Handle<DropBoxPostman> self(this);
    PostmanRoutine::WalkTo(*this, AVAILABLE_POSITIONS[0])
        .Done(
            [self, onComplete = std::move(onComplete)] {
                if (DropBoxPostman* postman = self.Get()) {
                    postman->StartDrop(onComplete);
                }
            },
            [](const std::exception_ptr&) {});
}

void DropBoxPostman::StartDrop(std::function<void()> onComplete)
{
    // The state changes before the drop plays, so a walk animation chosen from here on is the
    // empty-handed one.
    CurrentState = State::OUT;
    AbstractAnimationController* controller = AnimationController.Get();
    // Without animated art the drop counts as played at once, and he leaves straight away.
    engine::Promise<void> dropped =
        controller != nullptr ? controller->Play(DROP_ANIMATION, false) : engine::Promise<void>::Resolved();
    engine::Handle<DropBoxPostman> self(this);
    // A drop cut short still leaves the parcel.
    auto leave = [self, onComplete = std::move(onComplete)] {
        if (DropBoxPostman* postman = self.Get()) {
            postman->GoOut();
        }
        // Runs even if the postman has been destroyed meanwhile, so the caller still learns that
        // the drop is over.
        if (onComplete) {
            onComplete();
        }
    };
    // The same closure serves both outcomes, and since a promise settles once, onComplete runs
    // once.
    dropped.Done(leave, [leave](const std::exception_ptr&) { leave(); });
}

void DropBoxPostman::GoOut()
{
    CurrentState = State::OUT;
    PostmanRoutine::StartWalking(*this);
    PostmanRoutine::WalkOffTheMap(*this, Utils::RandomElement(OUT_POSITIONS));
}

// Nothing is deleted here: he is sent walking to an exit, and the result is true in each case.
bool DropBoxPostman::Remove()
{
    GoOut();
    return true;
}
