/*
 * Draws what the training base's states have in common: the sport's title and backgrounds and the
 * selected animal's animation. UpdateState reads the sport and animal from the window and loads
 * only what differs from the paths recorded there. Those paths also tell late loads whether they
 * are still wanted. Init must come first, as UpdateState does nothing without a window.
 */
#include "UI/Screens/TrainingBase/TrainingBaseAbstractState.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/SportType.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <memory>
#include <string>

namespace {

// Lets an unset template field pass through as a null node.
engine::GameObject* StateNodeOf(const engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

} // namespace

void TrainingBaseAbstractState::Init(TrainingBaseWindow& window)
{
    trainingBaseWindow = &window;
    DisableState();
}

void TrainingBaseAbstractState::ShowCommon(bool shown)
{
    WindowLayout::SetActive(StateNodeOf(sportTitleField.Get()), shown);
    WindowLayout::SetActive(StateNodeOf(bgSportImage.Get()), shown);
    WindowLayout::SetActive(StateNodeOf(trainingAnimalAnimRectTransform.Get()), shown);
    // The top image is only hidden here. Whether it shows depends on the sport, which UpdateState
    // decides after calling this.
    if (!shown) {
        WindowLayout::SetActive(StateNodeOf(bgTopSportImage.Get()), false);
    }
}

void TrainingBaseAbstractState::UpdateState()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    if (window == nullptr) {
        return;
    }
    ShowCommon(true);
    const std::shared_ptr<const SportType> sport = window->CurrentSportType();
    const std::shared_ptr<UserRacingAnimal> animal = window->SelectedAnimal();
    const bool top = sport != nullptr && HasTopImage(sport->ModelId);
    WindowLayout::SetActive(StateNodeOf(bgTopSportImage.Get()), top);
    if (sport == nullptr) {
        return;
    }
    WindowLayout::SetText(sportTitleField, Utils::Localize("race_type_" + std::to_string(sport->Id)));
    const std::string back = std::string(TrainingBaseWindow::BacksPath) + sport->ModelId;
    if (back != window->CurrentBackImagePath) {
        // Recorded before the load starts, because the condition below compares against it when
        // the image arrives: switching sport meanwhile makes the older request stale.
        window->CurrentBackImagePath = back;
        engine::Handle<TrainingBaseWindow> host(window);
        if (bgSportImage) {
            IconPlacer::LoadFromAssets(bgSportImage.Get(), back, true, true, [host, back] {
                return host && host->CurrentBackImagePath == back;
            }).Done();
        }
        if (top && bgTopSportImage) {
            IconPlacer::LoadFromAssets(bgTopSportImage.Get(), back + "_top").Done();
        }
    }
    if (animal == nullptr || animal->Data == nullptr) {
        return;
    }
    const std::string path = animal->Data->GetAnimationPathBySportType(*sport);
    engine::RectTransform* box = trainingAnimalAnimRectTransform.Get();
    AssetsManager* assets = AssetsManager::Instance();
    if (path == window->CurrentAnimalAnimationPath || box == nullptr) {
        return;
    }
    // The previous animation is removed before the next is requested, so two animals never share
    // the box.
    Utils::RemoveAllChilds(box->GetGameObject());
    window->CurrentAnimalAnimationPath = path;
    if (assets == nullptr) {
        return;
    }
    engine::Handle<TrainingBaseWindow> host(window);
    assets->CreateSpineGraphic(path, box, "idle", false, animal->Data->GetSkinNames(sport->Id, {}))
        .Done(
            [host, path](const engine::Handle<AbstractAnimationController>& made) {
                // A newer animal or sport was asked for meanwhile.
                if (made && (!host || host->CurrentAnimalAnimationPath != path)) {
                    engine::Object::Destroy(&made->GetGameObject());
                }
            },
            [](const std::exception_ptr&) {});
}

// Only hides the nodes. The recorded paths stay, so showing the same sport and animal again starts
// no new load.
void TrainingBaseAbstractState::DisableState() { ShowCommon(false); }
