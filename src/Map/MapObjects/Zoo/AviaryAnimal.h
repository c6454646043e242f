#pragma once
// A zoo animal in its aviary's inner world: it shows its own model and walks
// about the aviary at a speed of its own, now and then playing idle or happy;
// without its model it stands there as a figure.

#include "IsoEngine/IsoObject.h"

#include <functional>
#include <memory>

class ZooAnimalData;

class AviaryAnimal : public IsoObject {
public:
    static constexpr const char* WALK = "walk";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* HAPPY = "happy";
    static constexpr float MIN_SPEED = 3.0f;
    static constexpr float SPEED_RANGE = 4.0f;
    static constexpr int SORTING_ORDER = 101;

    std::shared_ptr<::ZooAnimalData> ZooAnimalData;
    // Uniform in [0, 1) for the speed; tests make it predictable.
    static inline std::function<float()> Random;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // Keeps the record and loads the animal's model.
    void SetAnimal(std::shared_ptr<::ZooAnimalData> animal);
    void update() {}
    // Between 3 and 7.
    static float getSpeed();

private:
    void ShowPlaceholder();
};
