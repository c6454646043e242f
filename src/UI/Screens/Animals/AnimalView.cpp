/*
 * Builds the skeleton figure of one racing animal and keeps its lock mark in step with the
 * animal's Bought flag. Init runs the whole path: it binds the nodes once, keeps the animal,
 * removes the figure of the previous call and loads a new one. RefreshLock works on the kept
 * animal, so it can run alone after a purchase without rebuilding the figure.
 */
#include "UI/Screens/Animals/AnimalView.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Racing/AnimalData.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/UserData.h"

#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>

void AnimalView::BindLayout()
{
    if (_bound) {
        return;
    }
    _bound = true;
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* area = WindowLayout::Node(root, "animalRect")) {
        animalRect = &engine::RectTransform::Ensure(*area);
    }
    locked = WindowLayout::Node(root, "locked");
}

// Without an animal the mark is hidden, the same as for a bought one.
void AnimalView::RefreshLock() { WindowLayout::SetActive(locked.Get(), _animal != nullptr && !_animal->Bought); }

void AnimalView::Init(const std::shared_ptr<UserRacingAnimal>& animal)
{
    BindLayout();
    _animal = animal;
    RefreshLock();
    // The old figure goes before the early return below, so Init with a null animal leaves the
    // area empty.
    if (_figure) {
        engine::Object::Destroy(_figure.Get());
    }
    engine::RectTransform* area = animalRect.Get();
    if (area == nullptr || animal == nullptr || animal->Data == nullptr) {
        return;
    }
    engine::GameObject& figure = engine::GameObject::Create("figure", &area->GetGameObject());
    _figure = &figure;
    auto& rect = engine::RectTransform::Ensure(figure);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& graphic = figure.AddComponent<engine::SkeletonGraphic>();
    const std::string path = animal->Data->GetAnimationPath(0);
    const std::filesystem::path file = WindowTemplates::Folder() / path;
    // A missing file leaves an empty figure object behind, which the next Init replaces.
    if (path.empty() || !std::filesystem::exists(file)) {
        GameLogger::warning("[AnimalView] No animation " + path);
        return;
    }
    graphic.SetSkeletonData(engine::SkeletonData::LoadFile(file.string()));
    // Type 0 is used when there is no user or no global racing; of the skin names returned, the
    // first is worn.
    const int sport = Game::User != nullptr && Game::User->GlobalRacing != nullptr ? Game::User->GlobalRacing->TypeId : 0;
    const std::vector<std::string> skins = animal->Data->GetSkinNames(sport, {});
    if (engine::Skeleton* skeleton = graphic.GetSkeleton(); skeleton != nullptr && !skins.empty()) {
        skeleton->SetSkin(skins.front());
    }
    if (engine::AnimationState* state = graphic.GetAnimationState()) {
        state->SetAnimation(0, IDLE, true);
    }
}
