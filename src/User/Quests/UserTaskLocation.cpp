#include "User/Quests/UserTaskLocation.h"

#include "Static/Story/Quests/AbstractAction.h"

int UserTaskLocation::Id() const { return LocationTask != nullptr ? LocationTask->Id() : 0; }
