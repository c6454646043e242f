#pragma once
// Marks an object inside a locked zone of the map: it cannot be tapped while the
// component is attached and may be shown greyed out.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectLockedComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* LOCK_KEY = "lock_zone";

    bool NeedFilter() const { return _needFilter; }
    // True greys the object's art, false gives it its own look back.
    void SetNeedFilter(bool needFilter);

    void Create() override;
    void Destroy() override;

private:
    bool _needFilter = false;
};
