#pragma once
// The player's character as the map texts use it: its id and the sex word.
// The social subsystem fills and dresses it.

#include "engine/core/Reactive.h"

#include <string>

class UserCharacter {
public:
    static constexpr int MALE_CHAR_ID = 2;

    // "guy" for the male character, "girl" otherwise.
    static std::string GetSex(int charId) { return charId == MALE_CHAR_ID ? "guy" : "girl"; }
    std::string Sex() const { return GetSex(CharId.Value()); }

    engine::ReactiveProperty<int> CharId;
};
