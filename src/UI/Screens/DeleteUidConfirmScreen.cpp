/*
 * Opens the confirmation window through the window controller, whose callback runs Init to find
 * the parts, fill in the texts and connect the input and the buttons. Each change of the typed
 * text passes through Normalized and the UserData check, and the result lands in _confirmUnlocked,
 * which sets the button's look and gates Confirm. Confirm reads the field afresh and hands the
 * normalized text to the player model, without closing the window itself.
 */
#include "UI/Screens/DeleteUidConfirmScreen.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Settings.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* PANEL = "Content/Panel/";

// A missing node and a missing component both give an empty handle, so callers test the handle
// before each use instead of relying on the layout.
template <class T>
engine::Handle<T> PanelPart(const engine::GameObject& root, const std::string& name)
{
    engine::GameObject* found = root.Find(PANEL + name);
    return found != nullptr ? engine::Handle<T>(found->GetComponent<T>()) : engine::Handle<T>();
}

// Used just for the description text; the check of the typed word goes through
// UserData::ValidateConfirmString. Without settings the description gets an empty word.
std::string ConfirmWord()
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? settings->GetDeleteConfirmStringForLang(GameLocalization::Locale) : std::string();
}

void SetCaption(const engine::Handle<engine::Button>& button, const std::string& key)
{
    if (engine::GameObject* label = button ? button->GetGameObject().Find("text") : nullptr) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->SetText(Game::Localize(key));
        }
    }
}

} // namespace

DeleteUidConfirmScreen* DeleteUidConfirmScreen::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<DeleteUidConfirmScreen>(false, [](DeleteUidConfirmScreen& window) { window.Init(); }, false)
        : nullptr;
}

// Trims from both ends and lowers the rest, so "  DeLete " becomes "delete". Blanks inside the
// text stay.
std::string DeleteUidConfirmScreen::Normalized(const std::string& typed)
{
    // The parameter is unsigned char because std::isspace and std::tolower are undefined for
    // negative char values, which bytes of non-ASCII text can have.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(typed.begin(), typed.end(), blank);
    // The backward search stops at begin. For text of blanks alone, begin is already the end, the
    // reverse range is empty and the result is an empty string.
    auto end = std::find_if_not(typed.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
    std::string result(begin, end);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

void DeleteUidConfirmScreen::Init()
{
    const engine::GameObject& root = GetGameObject();
    _title = PanelPart<engine::Text>(root, "_title");
    _text = PanelPart<engine::Text>(root, "_text");
    _btnConfirm = PanelPart<engine::Button>(root, "_btnConfirm");
    _btnCancel = PanelPart<engine::Button>(root, "_btnCancel");
    if (engine::GameObject* field = root.Find(std::string(PANEL) + "_inputField")) {
        _inputField = &field->AddComponent<engine::InputField>();
        if (engine::GameObject* label = field->Find("text")) {
            _inputField->SetTextComponent(label->GetComponent<engine::Text>());
        }
    }
    if (_title) {
        _title->SetText(Game::Localize("delete_uid"));
    }
    if (_text) {
        _text->SetText(Game::Localize("delete_uid_desc", {ConfirmWord()}));
    }
    SetCaption(_btnConfirm, "yes");
    SetCaption(_btnCancel, "no");
    if (_inputField) {
        // The handler captures this, so the subscription is kept in _inputListener for Close to
        // end.
        _inputListener = _inputField->OnValueChanged().Subscribe([this](const std::string& typed) { OnTextChanged(typed); });
    }
    // Runs the check once on an empty entry, so the flag, the button state and its colour agree
    // before the first keystroke.
    OnTextChanged("");
    for (auto [button, action] : {std::pair{_btnConfirm, &DeleteUidConfirmScreen::Confirm},
             std::pair{_btnCancel, &DeleteUidConfirmScreen::Cancel}}) {
        if (button) {
            button->SwapOnClick();
            // The init-capture makes a plain copy of action, since C++17 lambdas cannot capture a
            // structured binding by name.
            button->OnClick().Subscribe([this, action = action](engine::Unit) { (this->*action)(); });
        }
    }
}

void DeleteUidConfirmScreen::OnTextChanged(const std::string& typed)
{
    SetConfirmUnlocked(UserData::ValidateConfirmString(Normalized(typed)));
}

void DeleteUidConfirmScreen::SetConfirmUnlocked(bool unlocked)
{
    // Stored before the button test, so ConfirmUnlocked and Confirm follow the check even when the
    // layout has no confirm button.
    _confirmUnlocked = unlocked;
    if (!_btnConfirm) {
        return;
    }
    _btnConfirm->SetInteractable(unlocked);
    if (auto* image = _btnConfirm->GetGameObject().GetComponent<engine::Image>()) {
        image->SetColor(unlocked ? engine::Color(0.80f, 0.25f, 0.20f) : engine::Color(0.55f, 0.55f, 0.55f));
    }
}

void DeleteUidConfirmScreen::Confirm()
{
    // The player model checks the word again and sends nothing for a wrong one.
    if (_confirmUnlocked && Game::User != nullptr) {
        Game::User->RemoveProfile(Normalized(_inputField ? _inputField->GetText() : std::string()));
    }
}

void DeleteUidConfirmScreen::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    _inputListener.Dispose();
    AbstractWindow::Close();
}
