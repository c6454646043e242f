/*
 * Holds the entered text and sends changes through one path: Accepted filters and cuts incoming
 * text, then Store compares it, keeps it, refreshes the label and pushes the change. The _focused
 * flag gates typing, deleting and submitting, and lets the start and end of an edit push once
 * each. Setting text from code needs no focus.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

// A UTF-8 continuation byte has the top bits 10: in é (C3 A9), C3 starts a character and A9 does
// not.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The text cut after `limit` characters.
std::string_view FirstCharacters(std::string_view text, int limit)
{
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The count is compared before it grows, so the cut falls where character limit + 1
        // begins.
        if (StartsCharacter(text[i]) && seen++ == limit) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace

void InputField::SetText(std::string_view text)
{
    Store(Accepted(text));
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = std::max(0, limit);
    Store(Accepted(_text));
}

void InputField::SetContentType(ContentType type)
{
    _contentType = type;
    Store(Accepted(_text));
}

void InputField::SetTextComponent(engine::Text* text)
{
    _textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(engine::Graphic* placeholder)
{
    _placeholder = placeholder;
    UpdateLabel();
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable() || _focused) {
        return;
    }
    // Set before the calls below, so a nested activation stops at the check above.
    _focused = true;
    if (EventSystem* system = EventSystem::Current()) {
        system->SetSelectedGameObject(&GetGameObject());
    }
    _onSelect.OnNext(_text);
}

void InputField::DeactivateInputField()
{
    if (!_focused) {
        return;
    }
    _focused = false;
    _onEndEdit.OnNext(_text);
}

void InputField::TypeText(std::string_view utf8)
{
    if (_focused) {
        Store(Accepted(_text + std::string(utf8)));
    }
}

void InputField::DeleteBackward()
{
    if (!_focused || _text.empty()) {
        return;
    }
    std::size_t last = _text.size() - 1;
    while (last > 0 && !StartsCharacter(_text[last])) {
        --last;
    }
    Store(_text.substr(0, last));
}

void InputField::Submit()
{
    if (!_focused) {
        return;
    }
    DeactivateInputField();
    _onSubmit.OnNext(_text);
}

void InputField::SetKeyboardStatus(KeyboardStatus status)
{
    // Canceled keeps the text typed so far; LostFocus does not end the edit here.
    if (status == KeyboardStatus::Done || status == KeyboardStatus::Canceled) {
        DeactivateInputField();
    }
    _onKeyboardStatus.OnNext(status);
}

void InputField::OnPointerClick(PointerEventData&)
{
    ActivateInputField();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    DeactivateInputField();
}

std::string InputField::Accepted(std::string_view text) const
{
    std::string accepted(text);
    if (_contentType == ContentType::Digits) {
        std::erase_if(accepted, [](char c) { return c < '0' || c > '9'; });
    }
    // Cut after the filter, so dropped characters do not count: with Digits and a limit of 3,
    // "a1b2c3d4" becomes "123".
    if (_characterLimit > 0) {
        accepted = std::string(FirstCharacters(accepted, _characterLimit));
    }
    return accepted;
}

void InputField::Store(std::string text)
{
    // Typing past the limit ends here, with nothing pushed.
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    UpdateLabel();
    _onValueChanged.OnNext(_text);
}

void InputField::UpdateLabel()
{
    if (engine::Text* label = _textComponent.Get()) {
        label->SetText(_text);
    }
    if (engine::Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_text.empty());
    }
}

} // namespace engine
