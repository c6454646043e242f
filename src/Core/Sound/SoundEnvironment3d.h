#pragma once
// One emitter of the positional sound pool: plays a sound for a map object and,
// while it sounds, follows the object every frame and gets quieter as the map
// camera zooms out. Its promise resolves when it is free again, also when the
// clip failed to load.

#include "Core/Sound/SoundChannel.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>

class SoundEnvironment3d : public engine::Component {
public:
    // Resolved once the clip has had time to end.
    engine::Promise<void> PlaySound(const std::string& soundClass, engine::Transform* transform);
    // Repeats the clip every clip length less 0.1 seconds until `loopPromise`
    // settles; a loop whose promise settled before its clip came never sounds.
    engine::Promise<void> PlaySoundLoop(const std::string& soundClass, engine::Transform* transform, engine::Promise<void> loopPromise);

    // A sound is playing: the emitter follows its object.
    bool IsBusy() const { return _needUpdateEnvironment; }
    const SoundChannel& Source() const { return *_soundSource; }

protected:
    void Update() override;

private:
    // Moves to the object (at the listener's depth, so distance is measured in
    // the map's plane) and sets the volume from the map camera's zoom.
    void Follow();
    void Begin(engine::Transform* transform);
    void Finish();

    std::shared_ptr<SoundChannel> _soundSource = std::make_shared<SoundChannel>(1.0f, false);
    bool _needUpdateEnvironment = false;
    engine::Handle<engine::Transform> _transform;
    engine::Sequence _loop;
};
