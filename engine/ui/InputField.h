#pragma once
// A one-line text entry. A click focuses it; typed text goes in while it is
// focused, filtered by the content type and cut to the character limit
// (counted in characters, never splitting one). Every change is pushed to
// OnValueChanged; losing focus or submitting pushes the text to OnEndEdit, and
// submitting (the enter key) to OnSubmit as well. A platform with an on-screen
// keyboard reports its status through OnKeyboardStatusChanged. The
// text component shows the text and the placeholder shows while it is empty.

#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Digits };
    enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

    const std::string& GetText() const { return _text; }
    // Filtered and cut like typed text.
    void SetText(std::string_view text);
    // 0 means no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    Subject<std::string>& OnValueChanged() { return _onValueChanged; }
    Subject<std::string>& OnEndEdit() { return _onEndEdit; }
    // Pushed with the text each time the field takes the focus.
    Subject<std::string>& OnSelected() { return _onSelect; }
    // Pushed with the text when the field is submitted, after OnEndEdit.
    Subject<std::string>& OnSubmit() { return _onSubmit; }
    Subject<KeyboardStatus>& OnKeyboardStatusChanged() { return _onKeyboardStatus; }
    // The on-screen keyboard's report; "done" also ends the edit.
    void SetKeyboardStatus(KeyboardStatus status);

    engine::Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(engine::Text* text);
    engine::Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(engine::Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Keyboard input; ignored while not focused.
    void TypeText(std::string_view utf8);
    void DeleteBackward();
    void Submit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void OnDisable() override;

private:
    std::string Accepted(std::string_view text) const;
    void Store(std::string text);
    void UpdateLabel();

    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _focused = false;
    Subject<std::string> _onValueChanged;
    Subject<std::string> _onEndEdit;
    Subject<std::string> _onSelect;
    Subject<std::string> _onSubmit;
    Subject<KeyboardStatus> _onKeyboardStatus;
    Handle<engine::Text> _textComponent;
    Handle<engine::Graphic> _placeholder;
};

} // namespace engine
