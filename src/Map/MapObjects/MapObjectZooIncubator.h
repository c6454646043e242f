#pragma once
// The incubator in which a zoo animal is raised: its icon shows while the
// expedition has a reward for a raised animal, and a tap opens the incubator
// on the animal under way, or the choice of animal.

#include "Map/MapObjects/MapObjectAlarmBase.h"

class ZooAnimalType;

class MapObjectZooIncubator : public MapObjectAlarmBase {
public:
    void CheckAlarm() override;
    void OnClick() override;

    // The incubator's window for the chosen animal type, else for the animal
    // under way, the one the settings name or the zoo's new young one, else
    // the choice of animal.
    static void showIncubatorWindow(const ZooAnimalType* animalType);
    static void showNotAvailableWindow();
};
