#pragma once
// The tutor character's panel: a title, a text and one button, all filled by the character.

#include "UI/Panels/UiPanelBase.h"

#include "engine/scene/Handle.h"

#include <string>

class ButtonText;

namespace engine {
class Text;
} // namespace engine

class TutorPersPanel : public UiPanelBase {
public:
    // Set on the template.
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> textDesc;
    engine::Handle<ButtonText> btn;

    std::string Title() const;
    void SetTitle(const std::string& value);
    std::string TextDesc() const;
    void SetTextDesc(const std::string& value);
    ButtonText* Button() const { return btn.Get(); }
    // The camera glides to a point beside the character at the standard zoom.
    void MoveToObject() override;
};
