#pragma once
// What the IronSource mediation reports of one shown advert.

#include <optional>
#include <string>

struct ImpressionData {
    std::string AdNetwork;
    std::string InstanceName;
    std::string AdUnit;
    std::optional<double> Revenue;
};
