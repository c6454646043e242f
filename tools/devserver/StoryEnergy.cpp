/*
 * Computes story energy from a stored moment instead of a running counter, so nothing has to tick:
 * each read derives the units from "energy" and now, and Spend and Add write back a shifted moment
 * and the bonus.
 */
#include "tools/devserver/StoryEnergy.h"

#include <algorithm>

namespace devserver {

std::int64_t StoryEnergy::Held() const { return Regenerated() + Bonus(); }

bool StoryEnergy::Spend(std::int64_t count)
{
    if (count < 0 || Held() < count) {
        return false;
    }
    const std::int64_t fromBonus = std::min(Bonus(), count);
    _info["addenrg"] = Bonus() - fromBonus;
    const std::int64_t rest = count - fromBonus;
    if (rest > 0) {
        // Regeneration stops at the maximum: an empty moment further back counts as full.
        const std::int64_t floor = _now - UnitTime() * Max();
        // At a maximum of 10, 60 seconds a unit and now 1000, an "energy" of 0 is raised to 400;
        // spending 3 makes it 580, which leaves 7 units.
        _info["energy"] = std::min(std::max(EmptyAt(), floor) + rest * UnitTime(), _now);
    }
    return true;
}

void StoryEnergy::Add(std::int64_t count)
{
    if (count <= 0) {
        return;
    }
    // With 8 of 10 units, a gain of 5 puts 2 here and 3 into the bonus.
    const std::int64_t fitting = std::min(count, Max() - Regenerated());
    _info["energy"] = EmptyAt() - UnitTime() * std::max<std::int64_t>(fitting, 0);
    _info["addenrg"] = Bonus() + count - std::max<std::int64_t>(fitting, 0);
}

Json StoryEnergy::Changed() const { return Json{{"energy", EmptyAt()}, {"addenrg", Bonus()}}; }

std::int64_t StoryEnergy::Regenerated() const
{
    // Without a unit time nothing regenerates, and the division below would fail on 0.
    if (UnitTime() <= 0) {
        return 0;
    }
    return std::clamp<std::int64_t>((_now - EmptyAt()) / UnitTime(), 0, Max());
}

std::int64_t StoryEnergy::UnitTime() const { return IntegerField(_info, "tmenrg").value_or(0); }

std::int64_t StoryEnergy::Max() const { return IntegerField(_info, "maxenrg").value_or(0); }

std::int64_t StoryEnergy::Bonus() const { return std::max<std::int64_t>(IntegerField(_info, "addenrg").value_or(0), 0); }

std::int64_t StoryEnergy::EmptyAt() const { return IntegerField(_info, "energy").value_or(0); }

} // namespace devserver
