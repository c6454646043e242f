#pragma once
// A zoo animal in its aviary's inner world. Until the map characters
// subsystem gives it its art and its walk, it keeps its animal and stands
// where its aviary puts it.

#include "IsoEngine/IsoObject.h"

#include <memory>

class ZooAnimalData;

class AviaryAnimal : public IsoObject {
public:
    std::shared_ptr<::ZooAnimalData> ZooAnimalData;

    void SetAnimal(std::shared_ptr<::ZooAnimalData> animal);
    // Shows the animal's present data again.
    void update();
};
