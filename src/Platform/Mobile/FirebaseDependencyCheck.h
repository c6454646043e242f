#pragma once
// The Firebase SDK's check and fix of its dependencies. This machine has no
// Firebase: the check answers at once with the status a test scripts,
// "Available" unless told otherwise, and counts how often it ran.

#include "engine/core/Promise.h"

#include <string>

class FirebaseDependencyCheck {
public:
    static constexpr const char* AVAILABLE = "Available";

    // The status's name when the check answers.
    static engine::Promise<std::string> CheckAndFixDependencies();

    static inline std::string Answer = AVAILABLE;
    static inline int Runs = 0;

    // Back to "Available" and no runs (tests).
    static void Reset();
};
