#include "Static/Racing/AnimalsData.h"

void AnimalsData::AfterMerge()
{
    for (const auto& [id, animal] : *All) {
        if (animal) {
            animal->AfterMerge();
        }
    }
}
