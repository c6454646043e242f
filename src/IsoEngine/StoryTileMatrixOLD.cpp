#include "IsoEngine/StoryTileMatrixOLD.h"

std::vector<IsoObject*> StoryTileMatrixOLD::GetStoryTileInsideObjects(IsoCell cell) const { return GetTileObjects(cell); }
