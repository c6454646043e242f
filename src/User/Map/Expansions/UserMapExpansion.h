#pragma once
// One catalogue expansion of the home farm on the player's side: whether the
// player has opened it. The farm's expansion behaviour builds on it.

#include <memory>

class Expansion;

class UserMapExpansion {
public:
    explicit UserMapExpansion(std::shared_ptr<const ::Expansion> expansion) : Expansion(std::move(expansion)) {}

    std::shared_ptr<const ::Expansion> Expansion;
    bool IsAvailable = false;
};
