#pragma once
// The training base's clothes panel: one cell per clothes slot of the selected
// animal and sport, and the total bonus of the clothes the player owns.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class SportType;
class TrainingBaseClothesItemView;
class TrainingBaseWindow;

class TrainingBaseClothes : public engine::Component {
public:
    engine::Handle<engine::GameObject> totalBonusContainer;
    engine::Handle<engine::Text> totalBonusText;
    std::vector<engine::Handle<TrainingBaseClothesItemView>> animalItemClothes;
    engine::Handle<TrainingBaseWindow> trainingBaseWindow;
    int CurrentBonus = 0;

    const std::vector<engine::Handle<TrainingBaseClothesItemView>>& AnimalItemClothes() const { return animalItemClothes; }
    std::shared_ptr<const SportType> CurrentSportType() const;

    void Init(TrainingBaseWindow& window);
    void UpdateItems();
    void UpdateTotalBonus();
    void UpdateClothesContainer();
    // The bonuses of the owned clothes in the cells.
    int CalculateBonus() const;
    void SetCustomBonus(int bonus);
    // The owned clothes' bonus without the slots listed; the total shows.
    void SetCustomBonus(const std::vector<int>& without);

private:
    void ShowBonus(int bonus);
};
