#pragma once
// The start-up object of the first scene. When it is made it sets the engine's
// rendering limits; when it starts it runs the expansion-file step and then
// makes the one Game with its services, and removes itself. A second start-up
// object, in a later scene, removes itself at once and changes nothing.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

class GameServices;
class Loader;

class Initer : public engine::Component {
public:
    // The registered start-up object; null when there is none.
    static Initer* Self() { return _self.Get(); }

    // Set in the scene: the scene that holds this object is the main scene.
    bool IsMainScene = false;
    // Set in the scene, may be empty: shown while the expansion-file step runs.
    engine::Handle<::Loader> Loader;
    // What the Game is made with; set before the object starts.
    std::shared_ptr<GameServices> Services;

protected:
    void Awake() override;
    void Start() override;

private:
    static void ApplyRenderSettings();

    static inline engine::Handle<Initer> _self;
};
