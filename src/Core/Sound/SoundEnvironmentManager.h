#pragma once
// The positional sound pool (made once by Game.Init): hands a free emitter to
// each sound of a map object and takes it back when the sound is over, making
// a new one when none is free. With the settings' "is_3d_sound" off, sounds go
// to the plain sound manager instead.

#include "Core/Sound/SoundEnvironment3d.h"
#include "Utils/Singleton.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

class SoundEnvironmentManager : public Singleton<SoundEnvironmentManager> {
public:
    void PlaySound(const std::string& soundClass, engine::Transform* transform);
    // Until `loopPromise` settles.
    void PlaySoundLoop(const std::string& soundClass, engine::Transform* transform, engine::Promise<void> loopPromise);

    // The free emitters, in the order they came back.
    const std::vector<engine::Handle<SoundEnvironment3d>>& Pool() const { return _soundsPool; }

private:
    static bool Is3dSound();
    void PlaySoundOLD(const std::string& soundClass);
    void PlaySoundLoopOLD(const std::string& soundClass, const engine::Promise<void>& loopPromise);
    SoundEnvironment3d& Take();
    SoundEnvironment3d& NewEnvironment();
    void GiveBack(const engine::Promise<void>& busy, SoundEnvironment3d& emitter);

    std::vector<engine::Handle<SoundEnvironment3d>> _soundsPool;
};
