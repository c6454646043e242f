#pragma once
// The categories of the academy tree's nodes.

#include <string>

class AcademyTreeType {
public:
    static constexpr int CROP = 1;
    static constexpr int MANUFACTURE = 2;
    static constexpr int ANIMALS = 3;
    static constexpr int TREES = 4;

    AcademyTreeType() = delete;

    // The localisation key of the category's name.
    static std::string GetName(int typeId) { return "academy_bm_" + std::to_string(typeId); }
};
