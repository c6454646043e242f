#pragma once
// The contract catalogue of a location, kept on its map: the location's
// buildings run these contracts, not the main catalogue's.

#include "Static/StaticCollection.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

#include <utility>

template <class T>
class UserMapContractStatic : public UserMapAbstractComponent {
public:
    void Init(StaticCollection<T> contracts) { Contracts = std::move(contracts); }

    StaticCollection<T> Contracts;
};
