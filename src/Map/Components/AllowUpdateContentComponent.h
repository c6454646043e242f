#pragma once
// Holds its object's content back: while it is attached the object builds no
// art until Allow is set; once it goes the art is rebuilt a frame later.

#include "Map/Components/MapObjectAbstractComponent.h"

class AllowUpdateContentComponent : public MapObjectAbstractComponent {
public:
    bool Allow() const { return _allow; }
    // Becoming true rebuilds the content at once.
    void SetAllow(bool allow);
    void Destroy() override;

private:
    bool _allow = false;
};
