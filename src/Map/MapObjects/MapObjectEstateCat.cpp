/*
 * Runs an endless chain of random animations on the cat's art. Content arrival starts it, and the
 * end of one animation schedules the next for the following frame, with a flag making sure that a
 * single chain runs at a time.
 */
#include "Map/MapObjects/MapObjectEstateCat.h"

#include "Map/MapObjectBuildAlarms.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

namespace {

constexpr int CAT_SECOND_LEVEL = 2;

} // namespace

void MapObjectEstateCat::UpdateAfterContent()
{
    MapObjectPet::UpdateAfterContent();
    PlayRandomAnimation();
}

std::span<const std::string_view> MapObjectEstateCat::AnimationsOfLevel(int level)
{
    // Level 3 gets the first list just as level 1 does.
    if (level == CAT_SECOND_LEVEL) {
        return animationsToPlayLevel2;
    }
    return animationsToPlayLevel1;
}

std::string MapObjectEstateCat::GetRandomAnimation(std::span<const std::string_view> animations)
{
    return std::string(Utils::RandomElement(animations));
}

std::string MapObjectEstateCat::GetRandomAnimationByLevel() const
{
    // The level is read anew for each pick, so a cat that reaches level 2 changes lists when its
    // current animation ends.
    return GetRandomAnimation(AnimationsOfLevel(MapObjectBuildAlarms::LevelOf(*this)));
}

void MapObjectEstateCat::PlayRandomAnimation()
{
    AbstractAnimationController* controller = AnimationController.Get();
    // UpdateAfterContent may come again while an animation plays; without the flag a second chain
    // would start beside the first.
    if (_animationPlaying || controller == nullptr || Disposed) {
        return;
    }
    _animationPlaying = true;
    engine::Handle<MapObjectEstateCat> self(this);
    controller->Play(GetRandomAnimationByLevel()).Done(
        [self] {
            if (MapObjectEstateCat* cat = self.Get()) {
                // Has to be cleared before the next call, which would otherwise return at its
                // first test and end the chain.
                cat->_animationPlaying = false;
            }
            // The next frame: art that ends its animation at once never spins the frame.
            Utils::NextFrame().Then([self] {
                if (MapObjectEstateCat* cat = self.Get()) {
                    cat->PlayRandomAnimation();
                }
            });
        },
        [self](const std::exception_ptr&) {
            if (MapObjectEstateCat* cat = self.Get()) {
                // A failed animation ends the chain without a retry; the cleared flag lets the
                // next content update start it again.
                cat->_animationPlaying = false;
            }
        });
}
