#pragma once
// An offer explained by one key: the key names the picture and the text, shown
// beside a picture of the player's character. Its close button closes it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class OfferUniversalTutor : public AbstractWindow {
public:
    static void Of(const std::string& param);

    void Init(const std::string& param);

    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> charImg;

protected:
    void OnAwake() override;
};
