/*
 * Hands the pet walk its own four forbidden cells and inherits everything else.
 */
#include "Map/MapObjects/PetProductionMovableLogic.h"

PetProductionMovableLogic::PetProductionMovableLogic(std::shared_ptr<const Entity> entity, bool diagonal)
    : PetMovableLogic(std::move(entity), diagonal, {{8, 72}, {8, 73}, {20, 63}, {21, 63}})
{
}
