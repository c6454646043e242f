#pragma once
// The grid inside an animal pen on which its animals stand, put on the pen's
// content. It sorts with its pen: its depth is the pen's.

#include "IsoEngine/IsoObjectContainer.h"

#include "engine/scene/Handle.h"

class MapObjectCote;

class MapCoteContainer : public IsoObjectContainer {
public:
    void SetParent(MapObjectCote& cote);
    MapObjectCote* Cote() const { return _cote.Get(); }

    float ZIndex() const override;
    void SetZIndex(float value) override;

private:
    engine::Handle<MapObjectCote> _cote;
};
