#pragma once
// The entity catalogue of a location, kept on its map: the location's objects
// are made from these records, not from the main catalogue.

#include "Static/StaticCollection.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

template <class T>
class UserMapEntityStatic : public UserMapAbstractComponent {
public:
    void Init(StaticCollection<T> entities) { Entities = std::move(entities); }

    StaticCollection<T> Entities;
};
