#pragma once
// An action that holds a map point as two integer parameters, 0 and 1.

#include "IsoEngine/IsoCell.h"

class IPointAction {
public:
    virtual ~IPointAction() = default;

    virtual IsoCell Point() const = 0;
    // Grows the parameter list as needed.
    virtual void SetPoint(IsoCell point) = 0;
};
