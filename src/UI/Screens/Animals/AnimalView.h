#pragma once
// One figure of the racing animal carousel: the animal's idle animation in
// its area, with a lock mark while the animal is not bought.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class UserRacingAnimal;

class AnimalView : public engine::Component {
public:
    static constexpr const char* IDLE = "idle";

    void Init(const std::shared_ptr<UserRacingAnimal>& animal);
    void RefreshLock();

    const std::shared_ptr<UserRacingAnimal>& Animal() const { return _animal; }

    engine::Handle<engine::RectTransform> animalRect;
    engine::Handle<engine::GameObject> locked;

private:
    // Made under hidden pages, which do not wake: Init binds first.
    void BindLayout();

    bool _bound = false;
    std::shared_ptr<UserRacingAnimal> _animal;
    engine::Handle<engine::GameObject> _figure;
};
