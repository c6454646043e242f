#pragma once
// One painted cell of the dictionary tile matrix, with the objects standing on it.

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"

#include <string>
#include <vector>

class IsoObject;

class IsoTile {
public:
    IsoTile(IsoCell position, TileBaseType type) : _position(position), _type(type) {}
    virtual ~IsoTile() = default;

    std::vector<IsoObject*>& Objects() { return _objects; }
    const std::vector<IsoObject*>& Objects() const { return _objects; }
    IsoCell Position() const { return _position; }
    TileBaseType Type() const { return _type; }
    // "[x:y] Type".
    std::string ToString() const;

private:
    std::vector<IsoObject*> _objects;
    IsoCell _position;
    TileBaseType _type;
};
