/*
 * Plays the star's entrance as two clips in a row, then leaves it looping with its particles on.
 * Awake builds the animation controller and, if asked to, hides the star and starts the entrance
 * after a delay. Delayed steps hold a handle and check it, since the star may be destroyed while
 * they wait.
 */
#include "UI/Screens/Party/PartyStar.h"

#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/scene/ParticleSystem.h"

#include <exception>

void PartyStar::Awake()
{
    if (spineStar) {
        AnimController = &AnimationControllerFactory::CreateAnimationController(*spineStar);
    }
    if (!playInAnimOnAwake) {
        return;
    }
    GetGameObject().SetActive(false);
    engine::Handle<PartyStar> self(this);
    Utils::Wait(animationStartDelay).Then([self] {
        if (self) {
            self->ShowInAnimation();
        }
    });
}

void PartyStar::ShowParticles(bool shown)
{
    if (particles) {
        particles->GetGameObject().SetActive(shown);
    }
}

engine::Promise<void> PartyStar::ShowInAnimation()
{
    if (_destroyed) {
        return engine::Promise<void>::Resolved();
    }
    GetGameObject().SetActive(true);
    ShowParticles(false);
    engine::Handle<PartyStar> self(this);
    const auto play = [self](const char* animation) {
        return self && self->AnimController != nullptr ? self->AnimController->Play(animation)
                                                       : engine::Promise<void>::Resolved();
    };
    // The catch stands before the last step, so a failed clip still leads to the loop. That step
    // doesn't return the next-frame promise, so the caller's promise resolves before the loop
    // begins.
    return play("st_0")
        .Then([play] { return play("st_0-1"); })
        .Catch([](const std::exception_ptr&) {})
        .Then([self] {
            Utils::NextFrame().Then([self] {
                if (!self || self->_destroyed) {
                    return;
                }
                if (self->AnimController != nullptr) {
                    self->AnimController->Play("st_1", true);
                }
                self->ShowParticles(true);
                if (self->particles) {
                    self->particles->Stop();
                    self->particles->Play();
                }
            });
        });
}
