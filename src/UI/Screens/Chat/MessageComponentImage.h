#pragma once
// The corner picture of a notification view.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class MessageComponentImage : public engine::Component {
public:
    engine::Handle<engine::Image> image;
};
