#pragma once
// The training base's help: a fixed illustrated explanation with the
// character, its vouchers and pictures, and a speech bubble that slides in.
// It opens over the current window without closing or minimising it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;

class TrainingBaseTipWindow : public AbstractWindow {
public:
    static constexpr const char* HelpPath = "img/training_base/help/";
    static constexpr float BUBBLE_TIME = 1.0f;

    static TrainingBaseTipWindow* Of();

    std::string ClassName() const override { return "TrainingBaseTipWindow"; }

    engine::Handle<engine::Text> titleField;
    engine::Handle<engine::Image> persAvatarImage;
    std::vector<engine::Handle<engine::Image>> voucherImages;
    std::vector<engine::Handle<engine::Image>> tutorImages;
    std::vector<engine::Handle<engine::Text>> tutorTextFields;
    engine::Handle<ButtonText> buttonOkClose;
    engine::Handle<engine::RectTransform> bubbleRectTransform;
    engine::Vector2 bubbleStartOffset{-300.0f, 0.0f};

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;
    void OnHidePlaySound() override;

private:
    void BindLayout();
    void Init();
    void SlideBubble();

    engine::Sequence _bubble;
};
