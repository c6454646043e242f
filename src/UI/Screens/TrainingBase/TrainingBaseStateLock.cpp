/*
 * Fills the training base with a dimmed lock picture, a title and a description, and switches the
 * bubble and its animal off. DisableState reverses this: it hides the lock parts, restores the
 * picture's colour and turns the bubble back on, so the two have to be kept in step.
 */
#include "UI/Screens/TrainingBase/TrainingBaseStateLock.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"
#include "UI/Screens/TrainingBase/TrainingBaseBubble.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace {

engine::GameObject* LockNodeOf(const engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

} // namespace

void TrainingBaseStateLock::Init(TrainingBaseWindow& window)
{
    // Without the checks object, or where skins are not to be shown, the clothes handle is emptied
    // and UpdateState has no clothes node to hide.
    if (Game::Checks == nullptr || !Game::Checks->IsNeedShowAnimalSkins()) {
        trainingBaseClothes = nullptr;
    }
    TrainingBaseAbstractState::Init(window);
}

void TrainingBaseStateLock::UpdateState()
{
    WindowLayout::SetActive(LockNodeOf(animalLockImage.Get()), true);
    WindowLayout::SetActive(LockNodeOf(lockTitleField.Get()), true);
    WindowLayout::SetActive(LockNodeOf(lockDescField.Get()), true);
    WindowLayout::SetActive(LockNodeOf(trainingBaseBubble.Get()), false);
    WindowLayout::SetActive(bubbleAnimal.Get(), false);
    WindowLayout::SetText(lockTitleField, Utils::Localize("tr_b_lock_title"));
    WindowLayout::SetText(lockDescField, Utils::Localize("tr_b_lock_desc"));
    if (engine::Image* lock = animalLockImage.Get()) {
        // The picture arrives later, so the callback keeps a handle and tests it before touching
        // the image. The 0.2 alpha is set only once the load succeeds; a failed load leaves the
        // colour as it was and its error is swallowed.
        engine::Handle<engine::Image> image(lock);
        IconPlacer::LoadOrStandIn(lock, std::string(TrainingBaseWindow::HeadsPath) + "lock", TrainingBaseBookmark::LockedStandIn())
            .Done([image](const std::optional<engine::Sprite>&) {
                if (image) {
                    image->SetColor({1, 1, 1, LOCK_ALPHA});
                }
            },
                [](const std::exception_ptr&) {});
    }
    WindowLayout::SetActive(trainingBaseClothes ? &trainingBaseClothes->GetGameObject() : nullptr, false);
}

void TrainingBaseStateLock::DisableState()
{
    TrainingBaseAbstractState::DisableState();
    if (engine::Image* lock = animalLockImage.Get()) {
        // The alpha belongs to the image, not to the sprite, so without this reset whatever the
        // image shows next would stay faint.
        lock->SetColor(engine::Color::White());
    }
    WindowLayout::SetActive(LockNodeOf(animalLockImage.Get()), false);
    WindowLayout::SetActive(LockNodeOf(lockTitleField.Get()), false);
    WindowLayout::SetActive(LockNodeOf(lockDescField.Get()), false);
    // UpdateState switched the bubble and its animal off, so they are switched on again when this
    // state is left.
    WindowLayout::SetActive(LockNodeOf(trainingBaseBubble.Get()), true);
    WindowLayout::SetActive(bubbleAnimal.Get(), true);
}
