#pragma once
// One schedule of a mini-game event as the HUD reads it: the player level it
// starts at and whether the player has reached it.

class EventMiniGameSchedule {
public:
    virtual ~EventMiniGameSchedule() = default;

    virtual int InitLevel() const = 0;
    virtual bool HaveLevel() const = 0;
};
