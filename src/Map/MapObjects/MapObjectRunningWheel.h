#pragma once
// The running wheel, a wish decor in which the animal of the chosen gift box
// runs; it idles while no box is chosen.

#include "Map/MapObjects/MapObjectWishDecor.h"

#include <string>

class MapObjectRunningWheel : public MapObjectWishDecor {
public:
    static constexpr const char* CLIP_IDLE = "idle";
    static constexpr const char* WALK_CLIP = "walk_";
    static constexpr const char* CHICKEN_CLIP = "walk_chiken";

    std::string _lastAnimationClip;

    void OnWishDecorUpdated(const UserEvents::WishDecorUpdated* event) override;
    std::string GetAnimalAnimName() const;

protected:
    bool PlaysWorkClip() const override { return false; }
};
