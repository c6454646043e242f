#pragma once
// What the big free and big advert panels share: the pack's first item on a
// background of its kind, and one button that takes it.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;

class BigGiftBankPanel : public BankPanel {
public:
    virtual void OnBtnClick() = 0;

    engine::Handle<engine::Image> imageBack;
    engine::Handle<engine::Image> imageIcon;
    engine::Handle<engine::Text> txtDesc;
    engine::Handle<BankMainItem> itemCountView;
    engine::Handle<ButtonTextIcon> btn;

protected:
    void Awake() override;
    // The background, the icon of `iconPrefix`, "free_btn", the first item with
    // its count, and the button with `buttonText` running OnBtnClick.
    void ShowGift(std::string_view iconPrefix, const std::string& buttonText);
    void SetButtonText(const std::string& text);
};
