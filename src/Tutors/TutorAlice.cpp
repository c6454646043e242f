#include "Tutors/TutorAlice.h"

#include "GameLogger.h"
#include "Map/MapObjects/MapObjectTutorPers.h"

void TutorAlice::RunAliceFarmPart(MapObjectTutorPers& character)
{
    GameLogger::info("[TutorAlice] " + character.GetGameObject().Name() + " waits on her farm");
}
