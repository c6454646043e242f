#pragma once
// The account-deletion confirmation: the delete button unlocks only while the
// player has typed the confirmation word of the current language.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Button;
class InputField;
class Text;
} // namespace engine

class DeleteUidConfirmScreen : public AbstractWindow {
public:
    // Null when the window controller refuses it.
    static DeleteUidConfirmScreen* Of();

    // The typed text as it is compared: blanks trimmed, lower case.
    static std::string Normalized(const std::string& typed);

    // Removes the input's listeners first; nothing while the window may not close.
    void Close() override;

    bool ConfirmUnlocked() const { return _confirmUnlocked; }
    engine::InputField* InputField() const { return _inputField.Get(); }
    void Confirm();
    void Cancel() { Close(); }

private:
    void Init();
    void OnTextChanged(const std::string& typed);
    void SetConfirmUnlocked(bool unlocked);

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::InputField> _inputField;
    engine::Handle<engine::Button> _btnConfirm;
    engine::Handle<engine::Button> _btnCancel;
    engine::Disposable _inputListener;
    bool _confirmUnlocked = false;
};
