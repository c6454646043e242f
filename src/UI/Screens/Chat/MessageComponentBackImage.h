#pragma once
// The background picture a notification view gets by its kind.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class MessageComponentBackImage : public engine::Component {
public:
    engine::Handle<engine::Image> backImage;
};
