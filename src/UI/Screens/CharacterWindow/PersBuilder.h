#pragma once
// Dresses a character body from a clothes pack: the pack's full outfit is put
// on the body's skeletal animation, the default outfit when the body lacks it.
// Trying single garments on comes with the clothes shop.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

class AbstractAnimationController;
class UserClothesPack;

namespace engine {
class GameObject;
}

class PersBuilder : public engine::Component {
public:
    static constexpr const char* DefaultSkinName = "def";

    // Takes the body's animation controller once; later calls keep the first.
    void Init(engine::GameObject& character);
    // Nothing before Init.
    void ResetToPack(std::shared_ptr<const UserClothesPack> pack);

    const std::shared_ptr<const UserClothesPack>& CurrentPack() const { return _currentPack; }
    AbstractAnimationController* AnimController() const { return _animController.Get(); }

private:
    engine::Handle<AbstractAnimationController> _animController;
    std::shared_ptr<const UserClothesPack> _currentPack;
};
