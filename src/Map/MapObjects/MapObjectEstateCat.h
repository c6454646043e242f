#pragma once
// The cat of the estate house: a pet whose art keeps playing, one at a time,
// a random animation of its level's list for as long as it exists.

#include "Map/MapObjects/MapObjectPet.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class MapObjectEstateCat : public MapObjectPet {
public:
    static constexpr std::string_view IDLE_ANIMATION = "idle";
    static constexpr std::string_view LIES_ANIMATION = "lies";
    static constexpr std::string_view EAT_ANIMATION = "eat";
    static constexpr std::string_view PLAY_ANIMATION = "play";
    static constexpr std::array<std::string_view, 3> animationsToPlayLevel1{IDLE_ANIMATION, LIES_ANIMATION, PLAY_ANIMATION};
    static constexpr std::array<std::string_view, 4> animationsToPlayLevel2{"idle_2", "lies_2", EAT_ANIMATION, "play_2"};

    void UpdateAfterContent() override;

    // Level 2 picks from its own list; any other level from the first.
    static std::span<const std::string_view> AnimationsOfLevel(int level);
    static std::string GetRandomAnimation(std::span<const std::string_view> animations);
    std::string GetRandomAnimationByLevel() const;
    bool IsAnimationPlaying() const { return _animationPlaying; }

private:
    void PlayRandomAnimation();

    bool _animationPlaying = false;
};
