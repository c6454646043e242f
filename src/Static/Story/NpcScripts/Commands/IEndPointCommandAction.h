#pragma once
// A script command that leaves its character on a known cell.

#include "IsoEngine/IsoCell.h"

class IEndPointCommandAction {
public:
    virtual ~IEndPointCommandAction() = default;
    virtual IsoCell EndPoint() const = 0;
};
