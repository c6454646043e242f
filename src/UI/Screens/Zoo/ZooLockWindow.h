#pragma once
// The closed zoo: a character's word, the entrance's name and a strip of all
// the zoo's animals as a preview.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class ScrollViewAdvanced;

class ZooLockWindow : public AbstractWindow {
public:
    static constexpr std::string_view bgBackImagePath = "img/zoo/zoo_lock_img";
    static constexpr std::string_view persHeadImagePath = "img/story_offers/workshop/master_portrait_joy";
    // The entrance whose name is the title.
    static constexpr std::string_view ENTRANCE_CODE = "zoo_enterance";

    // Over the top window, which is minimised.
    static void Of();

    engine::Handle<engine::Image> persHeadImage;
    engine::Handle<engine::Image> bgBackImage;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> persSaysTextField;
    engine::Handle<engine::Text> descTextField;
    engine::Handle<ButtonText> buttonOk;
    engine::Handle<ScrollViewAdvanced> scrollViewAdvanced;

    void Init();

protected:
    void OnAwake() override;
};
