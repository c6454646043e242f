/*
 * Maps the clothes of the selected animal and sport onto a fixed set of cells and sums the bonuses
 * of those owned. Init gives the cells their indices and the panel its window, through which the
 * animal and sport are read. UpdateItems then refreshes the cells, and the totals are computed
 * from what the cells hold, so the cells must be refreshed first. SetCustomBonus replaces the
 * shown total until the next UpdateTotalBonus.
 */
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"

#include "Static/Items/ItemRaceBonus.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/SportType.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothesItemView.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

std::string ClothesBonusText(int bonus) { return "+" + std::to_string(bonus) + "%"; }

} // namespace

std::shared_ptr<const SportType> TrainingBaseClothes::CurrentSportType() const
{
    const TrainingBaseWindow* window = trainingBaseWindow.Get();
    return window != nullptr ? window->CurrentSportType() : nullptr;
}

void TrainingBaseClothes::Init(TrainingBaseWindow& window)
{
    trainingBaseWindow = &window;
    for (std::size_t i = 0; i < animalItemClothes.size(); ++i) {
        if (TrainingBaseClothesItemView* cell = animalItemClothes[i].Get()) {
            // The index given here is what SetCustomBonus later compares with its list of slots to
            // leave out; -1 starts the cell empty.
            cell->Init(*this, static_cast<int>(i), -1);
        }
    }
}

void TrainingBaseClothes::UpdateItems()
{
    const TrainingBaseWindow* window = trainingBaseWindow.Get();
    const std::shared_ptr<UserRacingAnimal> animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    if (animal == nullptr || animal->Data == nullptr) {
        return;
    }
    const std::shared_ptr<const SportType> sport = CurrentSportType();
    const std::vector<int>* ids = nullptr;
    if (sport != nullptr) {
        if (auto found = animal->Data->Clothes.find(sport->Id); found != animal->Data->Clothes.end()) {
            ids = &found->second;
        }
    }
    for (std::size_t i = 0; i < animalItemClothes.size(); ++i) {
        TrainingBaseClothesItemView* cell = animalItemClothes[i].Get();
        if (cell == nullptr) {
            continue;
        }
        // Ids pair with cells by position. For ids {12, 0} and three cells, the first shows item
        // 12, the second stays visible as an empty slot, and the third gets -1 and is hidden.
        const int id = ids != nullptr && i < ids->size() ? (*ids)[i] : -1;
        cell->UpdateItem(id);
        cell->GetGameObject().SetActive(id >= 0);
    }
}

int TrainingBaseClothes::CalculateBonus() const
{
    int bonus = 0;
    for (const auto& cell : animalItemClothes) {
        // IsItemActive is set by the cell's last UpdateItem, so a purchase counts only after the
        // cells are refreshed.
        if (cell && cell->CurrentItem != nullptr && cell->IsItemActive) {
            bonus += cell->CurrentItem->Bonus;
        }
    }
    return bonus;
}

void TrainingBaseClothes::UpdateTotalBonus()
{
    CurrentBonus = CalculateBonus();
    WindowLayout::SetActive(totalBonusContainer.Get(), CurrentBonus != 0);
    if (CurrentBonus != 0) {
        WindowLayout::SetText(totalBonusText, ClothesBonusText(CurrentBonus));
    }
}

void TrainingBaseClothes::UpdateClothesContainer()
{
    // The order matters: the total reads the items and ownership flags that UpdateItems has just
    // set.
    UpdateItems();
    UpdateTotalBonus();
}

void TrainingBaseClothes::ShowBonus(int bonus)
{
    CurrentBonus = bonus;
    WindowLayout::SetText(totalBonusText, ClothesBonusText(bonus));
}

// Changes the number only; whether the container is visible stays as it was.
void TrainingBaseClothes::SetCustomBonus(int bonus) { ShowBonus(bonus); }

// For owned bonuses 5, 3 and 2 in slots 0 to 2, leaving out slot 1 gives "+7%".
void TrainingBaseClothes::SetCustomBonus(const std::vector<int>& without)
{
    int bonus = 0;
    for (const auto& cell : animalItemClothes) {
        if (cell && cell->CurrentItem != nullptr && cell->IsItemActive
            && std::find(without.begin(), without.end(), cell->ItemIndex()) == without.end()) {
            bonus += cell->CurrentItem->Bonus;
        }
    }
    // Unlike UpdateTotalBonus, this shows the container even for a zero sum, which then reads
    // "+0%".
    WindowLayout::SetActive(totalBonusContainer.Get(), true);
    ShowBonus(bonus);
}
