#pragma once
// Dresses one avatar from a clothes pack: the pack's full outfit goes on the
// avatar's skeletal animation (the default outfit when the skeleton lacks it),
// single garments are put on while trying clothes in the shop, and the avatar
// greets with its "select" reaction. With needUpdates it follows the pack.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class AbstractAnimationController;
class UserClothesPack;

namespace engine {
class GameObject;
}

class PersBuilder : public engine::Component {
public:
    static constexpr const char* DefaultSkinName = "def";

    // Takes the skeleton's animation controller once; later calls keep the first.
    void Init(engine::GameObject& character);
    // Nothing before Init. Puts on the pack's full outfit only.
    void ResetToPack(std::shared_ptr<const UserClothesPack> pack);
    // The current player's pack of the current gender.
    void ResetToCurrent();
    // A model id or a base item's icon path: its group and clothes name.
    void AddSkin(const std::string& icon);
    // An unknown group does nothing; "clothes" goes to the full-outfit folder.
    void AddSkin(const std::string& group, const std::string& name);
    // The hey sound, "select" once, then "idle" in a loop.
    void PlaySelect();
    // "men_1".."men_3" for a male current player, else "girl_1".."girl_3".
    static std::string HeySound();

    bool needUpdates = true;
    std::string headSkin;
    std::string bodySkin;
    std::string pantsSkin;
    std::string bootsSkin;
    std::string fistsSkin;
    std::string fullSkin;

    const std::shared_ptr<const UserClothesPack>& CurrentPack() const { return _currentPack; }
    AbstractAnimationController* AnimController() const { return _animController.Get(); }

protected:
    void OnDestroy() override;

private:
    void SetPart(const std::string& name, const std::string& folder, std::string& slot);
    // A figure drawn without art writes the garment tried on over its part, as
    // the art would show it; the default garment leaves the part as it was.
    void ShowTriedOnWithoutArt(const std::string& group, const std::string& icon);
    void ClearTriedOnWithoutArt();

    engine::Handle<AbstractAnimationController> _animController;
    engine::Handle<engine::GameObject> _character;
    std::shared_ptr<const UserClothesPack> _currentPack;
    engine::Disposable _packSubscription;
};
