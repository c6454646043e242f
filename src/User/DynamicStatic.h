#pragma once
// The contracts the server defines for one player at run time ("dyn_contr"),
// beside the catalogue's own. Each answer that carries them replaces them whole;
// the runs the client has counted itself survive for the contracts still listed.

#include "Static/Contracts/DynamicContract.h"

#include "engine/json/Value.h"

#include <map>
#include <memory>
#include <string>

class DynamicStatic {
public:
    using ContractMap = std::map<std::string, std::shared_ptr<DynamicContract>>;

    const ContractMap& GetDynamicContracts() const { return _contracts; }
    // None when no contract has that id (exact, case-sensitive).
    std::shared_ptr<DynamicContract> GetContractById(const std::string& id) const;

    // From the player record's "dyn_contr" and "dyn_items"; null contracts change
    // nothing, and the items are not used.
    void Update(const engine::json::Value& contracts, const engine::json::Value& items);

private:
    ContractMap _contracts;
};
