#pragma once
// The story action that shows its map object.

#include "Static/Story/Quests/AbstractAction.h"

class SetShowAction : public AbstractAction {};
