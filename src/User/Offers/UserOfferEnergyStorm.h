#pragma once
// The energy-storm offer: while it runs, clearing objects costs the story
// energy multiplied by the storm's multiplier.

class UserOfferEnergyStorm {
public:
    virtual ~UserOfferEnergyStorm() = default;

    // The storm is running.
    virtual bool NeedShowIcon() const { return false; }
    // ceil(Multiplier × energy), in 32-bit floats.
    int GetEnergyOutput(int energy) const;

    float Multiplier = 1.0f;
};
