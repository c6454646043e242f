#pragma once
// A plain information window: a title, a text, a picture and one button with
// a label and an icon, found by those names in its template.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;

class OfferInfoAbstractWindow : public AbstractWindow {
public:
    std::string Title() const;
    void SetTitle(const std::string& value);
    std::string Description() const;
    void SetDescription(const std::string& value);
    engine::Image* Img() const { return img.Get(); }
    ButtonTextIcon* Button() const { return buttonTextIcon.Get(); }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Image> img;
    engine::Handle<ButtonTextIcon> buttonTextIcon;

protected:
    void OnAwake() override;
};
