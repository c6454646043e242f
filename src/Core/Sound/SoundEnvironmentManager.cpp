/*
 * Lends emitters to sounds and collects them when their promises resolve. Each request first
 * checks Is3dSound: if it is off, the request goes to the plain sound manager and the transform is
 * not used. Otherwise Take removes an emitter from the pool or makes one, and GiveBack appends it
 * again afterwards, so the pool grows to the largest number of sounds that overlapped.
 */
#include "Core/Sound/SoundEnvironmentManager.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Settings.h"

#include "engine/scene/GameObject.h"

void SoundEnvironmentManager::PlaySound(const std::string& soundClass, engine::Transform* transform)
{
    if (!Is3dSound()) {
        PlaySoundOLD(soundClass);
        return;
    }
    SoundEnvironment3d& emitter = Take();
    GiveBack(emitter.PlaySound(soundClass, transform), emitter);
}

void SoundEnvironmentManager::PlaySoundLoop(const std::string& soundClass, engine::Transform* transform, engine::Promise<void> loopPromise)
{
    if (!Is3dSound()) {
        PlaySoundLoopOLD(soundClass, loopPromise);
        return;
    }
    SoundEnvironment3d& emitter = Take();
    GiveBack(emitter.PlaySoundLoop(soundClass, transform, std::move(loopPromise)), emitter);
}

// Without a catalogue the record's default holds: positional sound on.
bool SoundEnvironmentManager::Is3dSound()
{
    const Settings* settings = Game::Settings();
    return settings == nullptr || settings->IS_3D_SOUND;
}

void SoundEnvironmentManager::PlaySoundOLD(const std::string& soundClass)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound(soundClass, 1);
    }
}

void SoundEnvironmentManager::PlaySoundLoopOLD(const std::string& soundClass, const engine::Promise<void>& loopPromise)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayLoopSound(soundClass);
    }
    // This runs after the method has returned, so it copies the name and looks the sound manager
    // up again, as that may have gone.
    auto stop = [soundClass] {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->StopLoopSound(soundClass);
        }
    };
    // The same step serves both outcomes, so a rejected promise ends the loop as well.
    loopPromise.Then(stop, [stop](const std::exception_ptr&) { stop(); });
}

SoundEnvironment3d& SoundEnvironmentManager::Take()
{
    while (!_soundsPool.empty()) {
        engine::Handle<SoundEnvironment3d> first = _soundsPool.front();
        // The entry leaves the pool before it is handed out, so two sounds cannot share an
        // emitter. Entries whose emitter was destroyed are dropped on the way.
        _soundsPool.erase(_soundsPool.begin());
        if (first) {
            return *first;
        }
    }
    return NewEnvironment();
}

SoundEnvironment3d& SoundEnvironmentManager::NewEnvironment()
{
    // The new object is a child of the manager's own object.
    engine::GameObject& object = engine::GameObject::Create("SoundEnvironment", &GetGameObject());
    return object.AddComponent<SoundEnvironment3d>();
}

void SoundEnvironmentManager::GiveBack(const engine::Promise<void>& busy, SoundEnvironment3d& emitter)
{
    engine::Handle<SoundEnvironmentManager> self(this);
    engine::Handle<SoundEnvironment3d> free(&emitter);
    // A success handler is enough, because the emitter's promise resolves even when its clip
    // failed to load. Both handles are checked, since either component may be gone by then.
    busy.Then([self, free] {
        if (self && free) {
            self->_soundsPool.push_back(free);
        }
    });
}
