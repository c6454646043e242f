#include "UI/Screens/CharacterWindow/PersBuilder.h"

#include "GameLogger.h"
#include "User/Character/UserClothesPack.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"

#include <string>
#include <utility>

void PersBuilder::Init(engine::GameObject& character)
{
    if (!_animController) {
        _animController = &AnimationControllerFactory::CreateAnimationController(character);
    }
}

void PersBuilder::ResetToPack(std::shared_ptr<const UserClothesPack> pack)
{
    AbstractAnimationController* controller = _animController.Get();
    if (controller == nullptr) {
        return;
    }
    _currentPack = std::move(pack);
    const std::string folder = UserClothesPack::FULL;
    std::string skin = folder + "/" + (_currentPack != nullptr ? _currentPack->Get(UserClothesPack::CLOTHES) : DefaultSkinName);
    if (!controller->HasSkin(skin)) {
        GameLogger::warning("skin '" + skin + "' not found in " + GetGameObject().Name() + ", use " + DefaultSkinName);
        skin = folder + "/" + DefaultSkinName;
    }
    controller->ClearSkin();
    controller->AddSkin(skin);
    controller->UpdateSkin();
}
