#pragma once
// The player's story energy as the map model uses it: how much there is, taking
// some, and the window that sells more. The story subsystem gives the real one.

class UserStoryEnergy {
public:
    virtual ~UserStoryEnergy() = default;

    // The story energy now, bonus energy included.
    virtual int Energy() const = 0;
    // The energy the player refills to; none until the story subsystem tells it.
    virtual int MaxEnergy() const { return 0; }
    virtual void RemoveEnergy(int count) = 0;
    // Opens the window that sells story energy.
    virtual void OpenEnergyWindow(bool byUser) = 0;
};
