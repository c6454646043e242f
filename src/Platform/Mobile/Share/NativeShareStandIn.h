#pragma once
// The device's native share sheet on a machine without one: it records what
// was shared and answers the scripted result and target, at once unless a test
// holds the answer to give it later.

#include "Platform/Mobile/Share/AbstractShare.h"

#include <functional>
#include <string>
#include <vector>

class NativeShareStandIn {
public:
    using OnAnswer = std::function<void(AbstractShare::ShareResult result, const std::string& target)>;

    struct Sheet {
        std::string Subject;
        std::string Text;
        // Empty without a picture.
        std::string FileName;
    };

    static void Share(Sheet sheet, OnAnswer onAnswer);
    // Gives the held answer; false when none is held.
    static bool Answer();

    static inline AbstractShare::ShareResult Result = AbstractShare::ShareResult::Unknown;
    static inline std::string Target;
    static inline bool HoldAnswer = false;
    static inline std::vector<Sheet> Sheets;

    static void Reset();

private:
    static inline OnAnswer _held;
};
