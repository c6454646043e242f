#pragma once
// The energy contract window's own tutorial. Least form: it shows nothing and
// is over at once; its pages come with the energy contract window's issue.

#include "engine/core/Promise.h"

class AbstractWindow;

class EnergyContractWindowTutor {
public:
    EnergyContractWindowTutor() = delete;

    // Resolved when the tutorial over that window has closed.
    static engine::Promise<void> Of(AbstractWindow* window);
};
