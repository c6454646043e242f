#pragma once
// What a wish is about: fruit trees or the train.

#include "Utils/TolerantStringEnumConverter.h"

#include <array>

enum class UserWishType { None = 0, FruitTrees = 1, Train = 2 };

template <>
struct TolerantEnumMembers<UserWishType> {
    static constexpr std::array<TolerantEnumMember<UserWishType>, 3> Members{{
        {UserWishType::None, "None"},
        {UserWishType::FruitTrees, "FruitTrees"},
        {UserWishType::Train, "Train"},
    }};
};
