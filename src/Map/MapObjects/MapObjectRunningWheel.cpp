/*
 * An update about this wheel derives the clip again from the chosen box's item, and plays it only
 * when it differs from the last one, so that an unchanged choice does not restart the loop.
 */
#include "Map/MapObjects/MapObjectRunningWheel.h"

#include "Map/MapObjects/MapObjectFeatures.h"


void MapObjectRunningWheel::OnWishDecorUpdated(const UserEvents::WishDecorUpdated* event)
{
    MapObjectWishDecor::OnWishDecorUpdated(event);
    if (!IsAbout(event)) {
        return;
    }
    const std::string clip = GetAnimalAnimName();
    if (clip != _lastAnimationClip) {
        _lastAnimationClip = clip;
        PlayLooped(clip);
    }
}

std::string MapObjectRunningWheel::GetAnimalAnimName() const
{
    const auto decor = Decor();
    if (decor == nullptr || !decor->Selected.has_value()) {
        return CLIP_IDLE;
    }
    const auto box = decor->Boxes.find(*decor->Selected);
    if (box == decor->Boxes.end() || !box->second.Items.has_value()) {
        return CLIP_IDLE;
    }
    // A code of "sheep" gives "walk_sheep"; a missing or empty code falls back to the chicken
    // clip.
    const auto code = MapObjectFeatures::Instance().FindCoteWhereCanUse(box->second.Items->ItemId);
    return code.has_value() && !code->empty() ? WALK_CLIP + *code : CHICKEN_CLIP;
}
