#include "IsoEngine/StoryTileMatrix.h"

std::vector<IsoObject*> StoryTileMatrix::GetStoryTileInsideObjects(IsoCell cell) const { return GetTileObjects(cell); }
