#pragma once
// The mine and the quarry: a run is sent alone and its slot is set from the
// server's answer, since the server decides what the mine digs up.

#include "User/Map/Production/UserMapObjectProduction.h"

#include "engine/core/Promise.h"

#include <memory>

class UserMapObjectMine : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;

    // Rejected at once when the contract cannot run; otherwise settles with the
    // answer. A failed command gives the inputs back.
    engine::Promise<void> RunContract(std::shared_ptr<::Contract> contract);
    using UserMapObjectProduction::RunContract;
};
