/*
 * Plays one sound at a time from a moving emitter, as a promise chain: load the clip, start it,
 * wait for its end, release the object. `_needUpdateEnvironment` is raised only once the clip has
 * loaded, and while it is up Update calls Follow each frame. Both chains swallow failures before
 * their last step, so Finish runs on success and failure alike as long as the emitter exists.
 */
#include "Core/Sound/SoundEnvironment3d.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"

#include "engine/core/Waits.h"
#include "engine/scene/Camera.h"

#include <stdexcept>

engine::Promise<void> SoundEnvironment3d::PlaySound(const std::string& soundClass, engine::Transform* transform)
{
    // Returning before Begin leaves the emitter untouched, and the resolved promise lets the
    // caller have it back at once.
    if (!SoundManager::IsSoundOn() || soundClass.empty()) {
        return engine::Promise<void>::Resolved();
    }
    Begin(transform);
    // The component can be destroyed while the clip loads, so the steps check a handle instead of
    // using `this`.
    engine::Handle<SoundEnvironment3d> self(this);
    return SoundManager::LoadClip(SoundManager::GetSoundUrl(soundClass))
        .Then([self](const std::shared_ptr<const engine::AudioClip>& clip) {
            if (!self) {
                return engine::Promise<void>::Resolved();
            }
            self->_needUpdateEnvironment = true;
            // Place and volume are set before the clip starts; waiting for the next Update could
            // let it begin at the previous object's position.
            self->Follow();
            // Sound may have been switched off during the load. The clip is then skipped, but the
            // wait for its length still runs.
            if (SoundManager::IsSoundOn()) {
                self->_soundSource->PlayOneShot(*clip);
            }
            return engine::Waits::Seconds(static_cast<float>(clip->Length));
        })
        .Catch([](const std::exception_ptr&) {})
        .Then([self] {
            if (self) {
                self->Finish();
            }
        });
}

engine::Promise<void> SoundEnvironment3d::PlaySoundLoop(
    const std::string& soundClass, engine::Transform* transform, engine::Promise<void> loopPromise)
{
    if (!SoundManager::IsSoundOn() || soundClass.empty()) {
        return engine::Promise<void>::Resolved();
    }
    Begin(transform);
    engine::Handle<SoundEnvironment3d> self(this);
    return SoundManager::LoadClip(SoundManager::GetSoundUrl(soundClass))
        .Then([self, loopPromise](const std::shared_ptr<const engine::AudioClip>& clip) {
            if (!loopPromise.IsPending()) {
                // The throw jumps to the Catch below, so a late clip is never started and the
                // emitter is still released.
                throw std::logic_error("the loop ended before its clip came");
            }
            if (self) {
                self->_needUpdateEnvironment = true;
                self->Follow();
                // Sounds once now; the repetitions follow from the next one on.
                self->_loop = SoundManager::PlayRepeated(self->_soundSource, clip, -1);
            }
            // Returning the promise holds the chain here until the loop ends; a rejection passes
            // through the Catch and stops the sound too.
            return loopPromise;
        })
        .Catch([](const std::exception_ptr&) {})
        .Then([self] {
            if (self) {
                // The repetitions are killed before the channel is stopped, so none can start the
                // clip again.
                self->_loop.Kill();
                self->_soundSource->Stop();
                self->Finish();
            }
        });
}

void SoundEnvironment3d::Update()
{
    if (_needUpdateEnvironment) {
        Follow();
    }
}

void SoundEnvironment3d::Follow()
{
    // If the object is gone, the emitter stays at its last place and only the volume is updated.
    if (engine::Transform* target = _transform.Get()) {
        engine::Vector3 place = target->Position();
        // The listener sits on the main camera.
        if (const engine::Camera* listener = engine::Camera::Main()) {
            place.z = listener->GetTransform().Position().z;
        }
        GetTransform().SetPosition(place);
    }
    const MapBase* map = Game::Map();
    if (map != nullptr && map->ViewPort) {
        // With a default zoom of 1, a zoom of 2 gives volume 0.5; a zoom of 0.5 gives 2, which
        // SetVolume clamps.
        _soundSource->SetVolume(map->DefaultZoom() / map->ViewPort->Zoom());
    }
}

void SoundEnvironment3d::Begin(engine::Transform* transform)
{
    _transform = transform;
}

void SoundEnvironment3d::Finish()
{
    _needUpdateEnvironment = false;
    _transform = nullptr;
}
