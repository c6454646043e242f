/*
 * Draws one tab for an animal, or for the placeholder when no animal is given, and moves it
 * between two parents as it is selected. Init stores the animal and both parents, then draws; the
 * selection calls read those parents later. UpdateState rebuilds heads and badges from the
 * animal's present state and leaves the selection alone, while Enable and Disable go through
 * SetLook and change only the selection.
 */
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "Static/Racing/AnimalData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

constexpr std::string_view TRAINING_BASE_HEAD_KIND = "racing_animal";

void BookmarkShow(const engine::Handle<engine::Image>& image, bool shown)
{
    WindowLayout::SetActive(image ? &image->GetGameObject() : nullptr, shown);
}

} // namespace

void TrainingBaseBookmark::Init(int id, std::shared_ptr<UserRacingAnimal> animal, engine::RectTransform* activeParent,
    engine::RectTransform* inactiveParent)
{
    ID = id;
    Animal = std::move(animal);
    activeParentRectTransform = activeParent;
    inactiveParentRectTransform = inactiveParent;
    // Scripts and reports find a bookmark by its animal.
    GetGameObject().SetName(Animal != nullptr && Animal->Data != nullptr ? Animal->Data->ModelId : "placeholder");
    UpdateState();
}

void TrainingBaseBookmark::UpdateState()
{
    // The branches below only switch badges on, so one left from an earlier state would stay if
    // all six were not cleared first.
    for (const auto* badge : {&activeLockImage, &inactiveLockImage, &activeTrainingImage, &inactiveTrainingImage,
             &activeRaceImage, &inactiveRaceImage}) {
        BookmarkShow(*badge, false);
    }
    const bool known = Animal != nullptr && Animal->Data != nullptr;
    const std::string code = known ? Animal->Data->ModelId : std::string("lock");
    const std::string head = std::string(TrainingBaseWindow::HeadsPath) + code;
    // A head without art names its animal, or the slot still to come.
    const engine::Sprite standIn = known ? IconStandIn::SpriteOf(TRAINING_BASE_HEAD_KIND, Animal->Data->Nickname(), code) : LockedStandIn();
    // Both looks get their head now, so a later change of selection only has to toggle objects and
    // needs no load.
    for (const auto* image : {&activeBookmarkHeadImage, &inactiveBookmarkHeadImage}) {
        if (*image) {
            IconPlacer::LoadOrStandIn(image->Get(), head, standIn).Done();
        }
    }
    // The placeholder ends here with no badge: its head picture is already the lock.
    if (Animal == nullptr) {
        return;
    }
    // The first match wins: a bought animal that is both in use and upgrading gets the race badge,
    // not the training one.
    if (!Animal->Bought) {
        BookmarkShow(activeLockImage, true);
        BookmarkShow(inactiveLockImage, true);
    } else if (Animal->IsUsing()) {
        BookmarkShow(activeRaceImage, true);
        BookmarkShow(inactiveRaceImage, true);
    } else if (Animal->UpgradeTimeLeft() >= 1) {
        BookmarkShow(activeTrainingImage, true);
        BookmarkShow(inactiveTrainingImage, true);
    }
}

engine::Sprite TrainingBaseBookmark::LockedStandIn()
{
    return IconStandIn::SpriteOf(TRAINING_BASE_HEAD_KIND, Game::Localize("training_base_slot_locked"), "lock");
}

void TrainingBaseBookmark::Enable() { SetLook(true); }

void TrainingBaseBookmark::Disable() { SetLook(false); }

void TrainingBaseBookmark::SetLook(bool selected)
{
    // EnabledBookmark starts true, so the first Disable passes this check and really applies the
    // inactive look.
    if (EnabledBookmark == selected) {
        return;
    }
    EnabledBookmark = selected;
    WindowLayout::SetActive(activeLook.Get(), selected);
    WindowLayout::SetActive(inactiveLook.Get(), !selected);
    engine::RectTransform* parent = selected ? activeParentRectTransform.Get() : inactiveParentRectTransform.Get();
    // Without a parent for this state the tab stays where it is, and only its look changes.
    if (parent != nullptr) {
        GetGameObject().SetParent(&parent->GetGameObject(), false);
    }
}

void TrainingBaseBookmark::PlaySoundClickNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}
