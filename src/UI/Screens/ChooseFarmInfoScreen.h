#pragma once
// A small message with a character beside it: the farm choice's help, and the
// party storage's warnings. It opens over the other windows, which stay.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;

class ChooseFarmInfoScreen : public AbstractWindow {
public:
    static constexpr const char* PERS_PATH = "map_anim/offer_bank_SkeletonData";

    // Null when refused.
    static ChooseFarmInfoScreen* Of();
    // With `isImage` the character is the picture at `persPath`, else the skeleton it names, animated.
    static ChooseFarmInfoScreen* OfCustom(
        const std::string& title, const std::string& description, const std::string& okText, const std::string& persPath, bool isImage);
    static ChooseFarmInfoScreen* OfNotEnoughSpaceInPartyStorage();
    static ChooseFarmInfoScreen* OfNeedClearPartyStorage();

    std::string ClassName() const override { return "ChooseFarmInfoScreen"; }

    void Init(const std::string& title, const std::string& description, const std::string& okText,
        const std::string& persPath, bool isImage);

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _description;
    ButtonText* _okBtn = nullptr;
    engine::Handle<engine::Image> _personImage;
    engine::Handle<engine::RectTransform> _person;

protected:
    void OnAwake() override;
};
