#pragma once
// One level of a submarine element: what reaching it costs and its effect in
// percent. The player's first level is 1.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <vector>

class SubmarineElement;

class SubmarineElementLevel {
public:
    SubmarineElementLevel(std::int32_t levelId, const std::shared_ptr<SubmarineElement>& element, std::int32_t value,
        std::vector<ItemCount> inItems);
    virtual ~SubmarineElementLevel() = default;

    // The effect in percent; the party submarine's level answers its own.
    virtual std::int32_t Value() const { return _value; }

    // None once the element's record was replaced by a later file.
    std::shared_ptr<SubmarineElement> Element() const { return _element.lock(); }
    // The element's level with the next id, or none.
    std::shared_ptr<SubmarineElementLevel> NextLevel() const;
    bool IsMaxed() const { return NextLevel() == nullptr; }
    // This level's share of the element's highest level; 0 without one.
    float Progress() const;
    // The effect as a multiplier in percent: a value of 15 gives 115.
    std::int32_t Percent() const { return Value() + 100; }

    std::vector<ItemCount> InItems;
    std::int32_t LevelId = 0;

private:
    // Weak: the element owns its levels.
    std::weak_ptr<SubmarineElement> _element;
    std::int32_t _value = 0;
};
