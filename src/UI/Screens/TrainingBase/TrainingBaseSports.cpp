/*
 * Pairs the row's tabs with the sports of the static catalogue and keeps one of them selected. A
 * tap on a tab with a sport runs SelectSportElement, which switches the tabs and tells the window
 * when one selection replaces another. Locking deselects the tabs without clearing the selected
 * position; unlocking clears it, so the next selection starts afresh from LastSelectedSportIndex.
 * Progress and timers are pushed into the tabs from the window's animal or the one handed in.
 */
#include "UI/Screens/TrainingBase/TrainingBaseSports.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/SportType.h"
#include "Static/Racing/SportTypes.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/TrainingBase/TrainingBaseSport.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "User/RaceAnimals/UserRacingAnimal.h"

#include "engine/core/Unit.h"

#include <optional>
#include <string>

void TrainingBaseSports::Init(TrainingBaseWindow& window)
{
    // InitSports hands this window on to each tab, so it has to be stored first.
    trainingBaseWindow = &window;
    InitSports();
}

void TrainingBaseSports::InitSports()
{
    std::vector<std::shared_ptr<const SportType>> sports;
    if (Game::Static != nullptr && Game::Static->SportTypes != nullptr) {
        for (const auto& [id, sport] : *Game::Static->SportTypes->All) {
            sports.push_back(sport);
        }
    }
    // Tabs and sports are matched by position. With 4 sports and 5 tabs, the tab at position 4 is
    // initialised with a null sport and gets no tap handler.
    for (std::size_t p = 0; p < trainingBaseSports.size(); ++p) {
        TrainingBaseSport* tab = trainingBaseSports[p].Get();
        if (tab == nullptr) {
            continue;
        }
        const bool hasSport = p < sports.size();
        tab->Init(static_cast<int>(p), hasSport ? sports[p] : nullptr, trainingBaseWindow.Get());
        if (hasSport) {
            if (BasicButton* button = tab->button.Get()) {
                const int position = static_cast<int>(p);
                button->onClick().Subscribe([this, position](const engine::Unit&) { SelectSportElement(position); });
            }
        }
    }
}

TrainingBaseSport* TrainingBaseSports::At(int index) const
{
    if (index < 0 || index >= static_cast<int>(trainingBaseSports.size())) {
        return nullptr;
    }
    return trainingBaseSports[static_cast<std::size_t>(index)].Get();
}

// Ignores a position without a tab and the one already selected. After LockEveything the old
// position still counts as selected, so choosing it again does nothing until UnlockEverything has
// run.
void TrainingBaseSports::SelectSportElement(int index)
{
    GameLogger::debug(std::to_string(index) + " select sport");
    TrainingBaseSport* chosen = At(index);
    if (index == selectedElementIndex || chosen == nullptr) {
        return;
    }
    const bool hadSelection = selectedElementIndex >= 0;
    // With nothing selected, the tab remembered from before may still be active. For example, if
    // position 2 was last and 0 is chosen now, tab 2 is deselected before tab 0 is selected.
    if (!hadSelection) {
        if (index != LastSelectedSportIndex) {
            if (TrainingBaseSport* last = At(LastSelectedSportIndex); last != nullptr && last->IsActive) {
                last->Deselect();
            }
        }
        // A tab that is still active is only taken over as the selection; Select is not run again
        // and the window is not told.
        if (chosen->IsActive) {
            selectedElementIndex = index;
            CurrentSportType = chosen->SportType;
            LastSelectedSportIndex = index;
            return;
        }
    } else if (TrainingBaseSport* previous = At(selectedElementIndex)) {
        previous->Deselect();
    }
    selectedElementIndex = index;
    chosen->Select();
    CurrentSportType = chosen->SportType;
    LastSelectedSportIndex = index;
    // A first selection stays silent; the window hears only of a change from one selected tab to
    // another.
    if (hadSelection) {
        if (TrainingBaseWindow* window = trainingBaseWindow.Get()) {
            window->OnChangedSelectedSport();
        }
    }
}

void TrainingBaseSports::LockEveything(bool setNullProgress)
{
    for (const auto& handle : trainingBaseSports) {
        TrainingBaseSport* tab = handle.Get();
        if (tab == nullptr) {
            continue;
        }
        engine::Handle<TrainingBaseSport> kept(tab);
        // Locking waits for the promise from Deselect and happens whether it succeeds or fails.
        // The handle covers a tab destroyed in the meantime.
        tab->Deselect().Done(
            [kept](const std::optional<engine::Sprite>&) {
                if (TrainingBaseSport* alive = kept.Get()) {
                    alive->Lock();
                }
            },
            [kept](const std::exception_ptr&) {
                if (TrainingBaseSport* alive = kept.Get()) {
                    alive->Lock();
                }
            });
        if (setNullProgress) {
            // The tween is killed on both sides of the reset, so no slider animation from before
            // it or started by it keeps running.
            tab->anim.Kill();
            tab->SetProgress(0, 0);
            tab->anim.Kill(true);
        }
    }
}

void TrainingBaseSports::UnlockEverything()
{
    for (const auto& handle : trainingBaseSports) {
        if (TrainingBaseSport* tab = handle.Get()) {
            tab->Unlock();
        }
    }
    // CurrentSportType and LastSelectedSportIndex keep their values; only the selected position is
    // dropped.
    selectedElementIndex = -1;
}

// Without a selected animal the sliders keep what they show. A level the animal lacks counts as 0,
// for the current value and the maximum alike.
void TrainingBaseSports::UpdateProgress()
{
    const TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    if (animal == nullptr) {
        return;
    }
    for (const auto& handle : trainingBaseSports) {
        TrainingBaseSport* tab = handle.Get();
        if (tab == nullptr || tab->SportType == nullptr) {
            continue;
        }
        const AnimalLevel* current = animal->GetProperty(tab->SportType->Id);
        const AnimalLevel* max = animal->GetPropertyMaxLevel(tab->SportType->Id);
        tab->SetProgress(current != nullptr ? static_cast<float>(current->Value) : 0.0f,
            max != nullptr ? static_cast<float>(max->Value) : 0.0f);
    }
}

void TrainingBaseSports::UpdateSportTimers(const UserRacingAnimal* selectedAnimal)
{
    for (const auto& handle : trainingBaseSports) {
        TrainingBaseSport* tab = handle.Get();
        if (tab != nullptr && tab->SportType != nullptr) {
            tab->UpdateSportTimer(selectedAnimal);
        }
    }
}
