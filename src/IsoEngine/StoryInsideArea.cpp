/*
 * Works out the rectangle backwards from its far corner: InsidePos (5, 7) with InsideSize (3, 2)
 * gives Min (3, 6) and Max (5, 7).
 */
#include "IsoEngine/StoryInsideArea.h"

#include "Map/MapObjects/MapObjectStory.h"

std::optional<StoryInsideArea> StoryInsideArea::Of(const IsoObject& isoObject)
{
    const auto* story = dynamic_cast<const MapObjectStory*>(&isoObject);
    if (story == nullptr) {
        return std::nullopt;
    }
    const IsoCell pos = story->InsidePos();
    const IsoCell size = story->InsideSize();
    return StoryInsideArea{{pos.x - size.x + 1, pos.y - size.y + 1}, pos};
}
