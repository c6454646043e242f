#include "Map/MapObjects/DropBoxPostmanMovableLogic.h"

#include "Map/MapObjects/DropBoxPostman.h"

void DropBoxPostmanMovableLogic::SetMove(bool)
{
    if (const auto* postman = dynamic_cast<const DropBoxPostman*>(GetIsoObject())) {
        PlayLooped(postman->CurrentState == DropBoxPostman::State::IN ? WALK_WITH_PARCEL : WALK);
    }
}
