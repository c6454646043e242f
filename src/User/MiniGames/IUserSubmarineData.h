#pragma once
// A player's submarine as the run's settings read it: the current level of
// each upgradable element. The party submarine answers it too.

#include <memory>

class SubmarineElementLevel;

class IUserSubmarineData {
public:
    virtual ~IUserSubmarineData() = default;

    virtual std::shared_ptr<SubmarineElementLevel> GetUpgradePeriscope() const = 0;
    virtual std::shared_ptr<SubmarineElementLevel> GetUpgradeBody() const = 0;
    virtual std::shared_ptr<SubmarineElementLevel> GetUpgradeScrew() const = 0;
    virtual std::shared_ptr<SubmarineElementLevel> GetUpgradeCatapult() const = 0;
};
