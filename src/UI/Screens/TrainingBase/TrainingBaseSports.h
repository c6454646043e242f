#pragma once
// The training base's row of sport tabs: the tab at position p carries the
// catalogue's p-th sport (id p + 1). The position last selected outlives the
// window for the run of the game.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class SportType;
class TrainingBaseSport;
class TrainingBaseWindow;
class UserRacingAnimal;

class TrainingBaseSports : public engine::Component {
public:
    std::vector<engine::Handle<TrainingBaseSport>> trainingBaseSports;
    engine::Handle<TrainingBaseWindow> trainingBaseWindow;
    int selectedElementIndex = -1;
    std::shared_ptr<const ::SportType> CurrentSportType;

    static inline int LastSelectedSportIndex = 0;

    void Init(TrainingBaseWindow& window);
    void SelectSportElement(int index);
    // Every tab unselected and locked once its icon is drawn; with setNullProgress the sliders go to 0.
    void LockEveything(bool setNullProgress);
    // Every tab unlocked; the row forgets its selection.
    void UnlockEverything();
    void UpdateProgress();
    void UpdateSportTimers(const UserRacingAnimal* selectedAnimal);

private:
    void InitSports();
    TrainingBaseSport* At(int index) const;
};
