#include "Map/MapObjects/Zoo/AviaryAnimal.h"

#include "Static/Zoo/ZooAnimalData.h"

#include "engine/scene/GameObject.h"

#include <string>

void AviaryAnimal::SetAnimal(std::shared_ptr<::ZooAnimalData> animal)
{
    ZooAnimalData = std::move(animal);
    update();
}

void AviaryAnimal::update()
{
    if (ZooAnimalData != nullptr) {
        GetGameObject().SetName("AviaryAnimal " + std::to_string(ZooAnimalData->Id));
    }
}
