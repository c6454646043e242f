#pragma once
// The walk of the energy pet: a pet walk with the cells by its waiting spot
// forbidden instead of those by the pets' house.

#include "Map/MapObjects/PetMovableLogic.h"

class PetProductionMovableLogic : public PetMovableLogic {
public:
    PetProductionMovableLogic(std::shared_ptr<const Entity> entity, bool diagonal);
};
