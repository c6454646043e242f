#pragma once
// An action that spans a rectangle of cells: Start in parameters 0 and 1,
// End in parameters 2 and 3.

#include "IsoEngine/IsoCell.h"

class IRegionAction {
public:
    virtual ~IRegionAction() = default;

    virtual IsoCell Start() const = 0;
    virtual void SetStart(IsoCell cell) = 0;
    virtual IsoCell End() const = 0;
    virtual void SetEnd(IsoCell cell) = 0;
};
