/*
 * Skin changes are queued on the owner's LoadContentPromise and carried out by PutSkin or
 * PutFullSkin, which both get their controller from Controller(). Clothes remembers the bare name
 * per category, and GetCurrent turns it back into the full name that the controller knows.
 * AddSkin, RemoveSkin and ClearSkin are followed by UpdateSkin once the new set is complete.
 */
#include "Map/Components/MapObjectClothesComponent.h"

#include "GameLogger.h"
#include "Map/MapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"

std::optional<std::string> MapObjectClothesComponent::GetCurrent(const std::string& category) const
{
    // Looked up with find, since operator[] would add an empty entry. With Clothes["hat"] = "red"
    // the answer is "hat/red".
    const auto found = Clothes.find(category);
    if (found == Clothes.end()) {
        return std::nullopt;
    }
    return GetFullSkinName(category, found->second);
}

std::string MapObjectClothesComponent::GetFullSkinName(const std::string& category, const std::string& skinName)
{
    return category + "/" + skinName;
}

void MapObjectClothesComponent::SetSkin(const std::string& category, const std::string& name)
{
    // The names are captured by value because the content may load long after the caller's strings
    // are gone. A failed load is swallowed here, so the request is dropped.
    MapObject->LoadContentPromise.Done(
        _alive.Wrap([this, category, name] { PutSkin(category, name); }), [](const std::exception_ptr&) {});
}

void MapObjectClothesComponent::SetFullSkin(const std::string& skinName)
{
    MapObject->LoadContentPromise.Done(_alive.Wrap([this, skinName] { PutFullSkin(skinName); }), [](const std::exception_ptr&) {});
}

AbstractAnimationController* MapObjectClothesComponent::Controller()
{
    engine::GameObject* content = MapObject->Content();
    if (content == nullptr) {
        GameLogger::error("content for '" + MapObject->ToString() + "' not loaded");
        return nullptr;
    }
    // Made on first use and kept, so later skin changes work on the same controller.
    if (!AnimationController) {
        AnimationController = &AnimationControllerFactory::CreateAnimationController(*content);
    }
    if (!AnimationController) {
        GameLogger::error("animator controller is null (" + MapObject->ToString() + ")");
    }
    return AnimationController.Get();
}

void MapObjectClothesComponent::PutSkin(const std::string& category, const std::string& name)
{
    AbstractAnimationController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    if (const std::optional<std::string> current = GetCurrent(category); current && controller->HasSkin(*current)) {
        controller->RemoveSkin(*current);
    }
    const std::string fullName = GetFullSkinName(category, name);
    if (!controller->HasSkin(fullName)) {
        GameLogger::warning("skin '" + fullName + "' not found in " + controller->GetGameObject().Name());
        return;
    }
    Clothes[category] = name;
    controller->AddSkin(fullName);
    controller->UpdateSkin();
}

void MapObjectClothesComponent::PutFullSkin(const std::string& skinName)
{
    AbstractAnimationController* controller = Controller();
    if (controller == nullptr) {
        return;
    }
    // Clearing first makes the full skin replace the category skins instead of joining them.
    controller->ClearSkin();
    controller->AddSkin(skinName);
    controller->UpdateSkin();
}
