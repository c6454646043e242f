#include "Map/ObjectAnimHelper.h"

#include "Utils/Utils.h"

engine::Promise<void> ObjectAnimHelper::ByAnim(MapObjectStory& /*mapObject*/) { return Utils::NextFrame(); }
