#pragma once
// A pointing hand for UI elements. It may sit for one frame under a starting
// parent and then move to its real parent keeping its place on screen, and it
// goes away on the next press or after a delay; half a second (unscaled) after
// it is switched off or destroyed its owner's action runs.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class Image;
} // namespace engine

class ArrowForUi : public engine::Component {
public:
    static constexpr float DISABLE_ACTION_DELAY = 0.5f;

    // Set on the template.
    engine::Handle<engine::Image> handImage;
    engine::Image* HandImage() const { return handImage.Get(); }

    void Init(engine::GameObject* initialParent, engine::GameObject* actualParent, std::function<void()> onDisable);
    void SetDisableOnClick();
    void SetDisableDelay(float delaySeconds);
    void Disable();

protected:
    void OnDisable() override { Finish(); }
    void OnDestroy() override { Finish(); }

private:
    void Finish();

    std::function<void()> disableAction;
    engine::CompositeDisposable observable;
};
