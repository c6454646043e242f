#pragma once
// One upgradable part of the submarine with its levels, held in ascending
// order of level id.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SubmarineElementLevel;
struct SubmarineElementModel;

class SubmarineElement {
public:
    // The model ids by which the player's upgrades find their element.
    static constexpr std::string_view BODY = "Hull";
    static constexpr std::string_view SCREW = "Screw";
    static constexpr std::string_view PERISCOPE = "Periscope";
    static constexpr std::string_view CATAPULT = "Start";

    // Throws StaticDataReadException when the model has no levels.
    static std::shared_ptr<SubmarineElement> Create(const SubmarineElementModel& model);
    virtual ~SubmarineElement() = default;

    // The first level with that id, or none.
    std::shared_ptr<SubmarineElementLevel> GetLevel(std::int32_t levelId) const;
    // The level with the highest id (the first of equals), or none without levels.
    std::shared_ptr<SubmarineElementLevel> MaxLevel() const;
    const std::vector<std::shared_ptr<SubmarineElementLevel>>& Levels() const { return _levels; }

    std::int32_t Id = 0;
    std::string ModelId;

protected:
    std::vector<std::shared_ptr<SubmarineElementLevel>> _levels;
};
