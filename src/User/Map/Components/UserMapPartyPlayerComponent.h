#pragma once
// The player on the party map: it walks as the player on story islands.

#include "User/Map/Components/UserMapStoryPlayerComponent.h"

class UserMapPartyPlayerComponent : public UserMapStoryPlayerComponent {};
