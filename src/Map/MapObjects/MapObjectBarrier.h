#pragma once
// A level-crossing barrier by the railway: it lowers while the train passes
// and rises once it has gone. New art takes the barrier's current position,
// so a new barrier stands open.

#include "Map/MapObject.h"

class MapObjectBarrier : public MapObject {
public:
    bool IsOpen() const { return _isOpen; }
    // Rising plays "work_out" and stops on its last frame; lowering plays
    // "work_in", then "work" looped.
    void SetIsOpen(bool open);
    void UpdateAfterContent() override;

private:
    void ApplyIsOpen();

    bool _isOpen = true;
};
