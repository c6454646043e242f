#pragma once
// The hedgehog house's kind name; its records are plain production entities.

#include <string_view>

class EntityHedgehogshouse {
public:
    EntityHedgehogshouse() = delete;

    static constexpr std::string_view TYPE = "hedgehogshouse";
};
