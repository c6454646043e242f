#pragma once
// The map now shown: a player map shown as one kind of map scene.

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapKind.h"

#include "engine/scene/Handle.h"

class UserMap;

class MapBase {
public:
    MapBase(::UserMap& userMap, MapKind kind) : _userMap(&userMap), _kind(kind) {}
    virtual ~MapBase() = default;

    ::UserMap& UserMap() const { return *_userMap; }
    MapKind Kind() const { return _kind; }
    // The area id of the map.
    int Id() const;
    // The map belongs to the current player.
    bool IsHome() const;
    bool IsFarm() const;
    bool IsZoo() const;
    bool IsEstate() const;
    bool IsStory() const;

    // The map's camera; none while it has none.
    engine::Handle<IsoViewPort> ViewPort;
    // The camera view size at which the map is shown normally: 4 on tablets, 3 otherwise.
    virtual float DefaultZoom() const;
    // Quiets the effects and plays the music, respectively the atmosphere, of
    // the map's area (MapBase.Sound.cpp).
    virtual void SetDefaultMusic();
    virtual void SetDefaultAtmosphere();

private:
    ::UserMap* _userMap;
    MapKind _kind;
};
