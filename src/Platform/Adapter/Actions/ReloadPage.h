#pragma once
// Asks the network to reload the game's page; no adapter accepts it as an action.

#include "Platform/Adapter/Actions/ISocialAction.h"

class ReloadPage : public ISocialAction {
};
