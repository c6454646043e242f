#include "UI/Screens/CharacterWindow/PersBuilder.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "User/Character/UserClothesPack.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <exception>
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
    _packSubscription.Dispose();
    _currentPack = std::move(pack);
    if (needUpdates && _currentPack != nullptr) {
        engine::Handle<PersBuilder> self(this);
        _packSubscription = _currentPack->OnUpdate.Subscribe([self](const UserClothesPack&) {
            if (PersBuilder* alive = self.Get()) {
                alive->ResetToPack(alive->_currentPack);
            }
        });
    }
    controller->ClearSkin();
    // The slots' names went with the cleared skins.
    headSkin.clear();
    bodySkin.clear();
    pantsSkin.clear();
    bootsSkin.clear();
    fistsSkin.clear();
    fullSkin.clear();
    AddSkin(UserClothesPack::CLOTHES,
        _currentPack != nullptr ? _currentPack->Get(UserClothesPack::CLOTHES) : std::string(DefaultSkinName));
    controller->UpdateSkin();
}

void PersBuilder::ResetToCurrent()
{
    const UserData* user = Game::User.get();
    if (user != nullptr && user->Character != nullptr) {
        ResetToPack(user->Character->CurrentPack());
    }
}

void PersBuilder::AddSkin(const std::string& icon)
{
    AddSkin(UserClothesPack::GetGroupFromItem(icon), UserClothesPack::GetClothesNameFromItem(icon));
}

void PersBuilder::AddSkin(const std::string& group, const std::string& name)
{
    if (group == UserClothesPack::HEAD) {
        SetPart(name, group, headSkin);
    } else if (group == UserClothesPack::BODY) {
        SetPart(name, group, bodySkin);
    } else if (group == UserClothesPack::PANTS) {
        SetPart(name, group, pantsSkin);
    } else if (group == UserClothesPack::BOOTS) {
        SetPart(name, group, bootsSkin);
    } else if (group == UserClothesPack::FISTS) {
        SetPart(name, group, fistsSkin);
    } else if (group == UserClothesPack::CLOTHES) {
        SetPart(name, UserClothesPack::FULL, fullSkin);
    }
}

void PersBuilder::SetPart(const std::string& name, const std::string& folder, std::string& slot)
{
    AbstractAnimationController* controller = _animController.Get();
    if (controller == nullptr) {
        return;
    }
    if (!slot.empty()) {
        controller->RemoveSkin(slot);
    }
    slot = folder + "/" + name;
    if (!controller->HasSkin(slot)) {
        GameLogger::warning(
            "skin '" + slot + "' not found in " + controller->GetGameObject().Name() + ", use " + DefaultSkinName);
        slot = folder + "/" + DefaultSkinName;
    }
    controller->AddSkin(slot);
    controller->UpdateSkin();
}

std::string PersBuilder::HeySound()
{
    const UserData* user = Game::User.get();
    const bool male = user != nullptr && user->Character != nullptr && user->Character->IsMale();
    return (male ? "men_" : "girl_") + std::to_string(engine::Random::IntRange(1, 4));
}

void PersBuilder::PlaySelect()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound(HeySound());
    }
    AbstractAnimationController* controller = _animController.Get();
    if (controller == nullptr) {
        return;
    }
    engine::Handle<AbstractAnimationController> held(controller);
    controller->Play("select").Done(
        [held] {
            if (AbstractAnimationController* alive = held.Get()) {
                alive->Play("idle", true).Done([] {}, [](const std::exception_ptr&) {});
            }
        },
        [](const std::exception_ptr&) {});
}

void PersBuilder::OnDestroy() { _packSubscription.Dispose(); }
