#pragma once
// One store product of the bank as the server names it: its price tier and
// store code. The position key and whether it is a real-money position come
// from where the server lists it, not from the record itself. The product id
// of a store position carries the build's in-app prefix at the time it is asked for.

#include "engine/json/Mapper.h"

#include <string>
#include <utility>

struct BankItem {
    void SetId(std::string id, bool isReal)
    {
        this->id = std::move(id);
        IsReal = isReal;
    }
    // The key alone for a real-money product, else the build's prefix and the key.
    std::string Id() const;

    int Tier = 0;
    std::string WstoreCode;
    bool IsSubscription = false;
    std::string id;
    bool IsReal = false;
};

ENGINE_JSON_RECORD(BankItem);
