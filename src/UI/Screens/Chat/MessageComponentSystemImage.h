#pragma once
// A system picture on a view, shown or hidden as the template decides.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class MessageComponentSystemImage : public engine::Component {
public:
    engine::Handle<engine::Image> systemImage;

    void SetShown(bool shown);
};
