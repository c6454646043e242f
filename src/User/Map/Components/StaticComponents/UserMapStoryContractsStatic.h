#pragma once
// The contract catalogue of a story island.

#include "Static/Contracts/StoryContract.h"
#include "User/Map/Components/StaticComponents/UserMapContractStatic.h"

class UserMapStoryContractsStatic : public UserMapContractStatic<StoryContract> {};
