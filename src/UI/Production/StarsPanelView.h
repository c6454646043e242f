#pragma once
// The stars button of a production panel: one picture per star reached.

#include "UI/ControlElements/BasicButton.h"

#include "engine/scene/Handle.h"

#include <vector>

class UserEntityStars;

namespace engine {
class Image;
}

class StarsPanelView : public BasicButton {
public:
    // Set on the template, in star order.
    std::vector<engine::Handle<engine::Image>> Stars;

    void Init(const UserEntityStars& stars);
};
