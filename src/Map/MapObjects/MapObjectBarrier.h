#pragma once
// A level-crossing barrier by the railway: it lowers while the train passes
// and rises once it has gone.

#include "Map/MapObject.h"

class MapObjectBarrier : public MapObject {
public:
    bool IsOpen() const { return _isOpen; }
    // Rising plays "work_out"; lowering plays "work_in", then "work" looped.
    void SetIsOpen(bool open);

private:
    bool _isOpen = true;
};
