#pragma once
// The story action that hides its map object.

#include "Static/Story/Quests/AbstractAction.h"

class SetHideAction : public AbstractAction {};
