#pragma once
// A particle effect on its object: whether it plays, and the length of its main
// cycle. The stand-in emits and draws nothing.

#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    // Removes the particles in flight, so that the next Play starts afresh.
    // The stand-in has none to remove.
    void Clear() {}

    // Seconds of one cycle of the effect.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

private:
    bool _playing = false;
    float _duration = 5;
};

} // namespace engine
