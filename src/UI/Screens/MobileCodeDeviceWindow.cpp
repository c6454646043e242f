/*
 * Asks the player for a code, sends it as a query and hands the account in the answer to the
 * caller's callback. Init binds the nodes, fills the texts and connects the events. The hint is
 * real text inside the input field, so _userClicked records whether the content is the player's
 * own: selecting the field clears the hint, leaving it empty brings the hint back, and checkBtn
 * enables the confirm button from that flag and the text. An answer lacking account data keeps the
 * window open for another try.
 */
#include "UI/Screens/MobileCodeDeviceWindow.h"

#include "Core/ButtonPrefab.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Account/GetOKUserInfoOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Core/Sound/SoundManager.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

constexpr const char* DEVICE_PANEL = "Content/Panel/";
// The confirm button's face while it cannot be pressed.
constexpr engine::Color DISABLED_CONFIRM{0.5F, 0.5F, 0.48F, 1};

// Finds a component that is already on a node of the panel and adds none. If the node is missing
// the handle is empty, so users of the result test it first.
template <class T>
engine::Handle<T> DevicePart(const engine::GameObject& root, const std::string& name)
{
    engine::GameObject* found = root.Find(DEVICE_PANEL + name);
    return found != nullptr ? engine::Handle<T>(found->GetComponent<T>()) : engine::Handle<T>();
}

void SetLocalized(const engine::Handle<engine::Text>& text, const char* key)
{
    if (text) {
        text->SetText(Game::Localize(key));
    }
}

} // namespace

MobileCodeDeviceWindow* MobileCodeDeviceWindow::Of(bool byHudTutorConnectPanel, Callback callback)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<MobileCodeDeviceWindow>(
        false,
        [byHudTutorConnectPanel, callback = std::move(callback)](MobileCodeDeviceWindow& window) {
            window.Init(byHudTutorConnectPanel, callback);
        },
        !byHudTutorConnectPanel);
}

// Order matters here: the handles are bound before the texts are set, and the events are connected
// after the hint is in place. The closing checkBtn then gives the confirm button its first state,
// as no event has done so yet.
void MobileCodeDeviceWindow::Init(bool byHudTutorConnectPanel, Callback callback)
{
    _byHudTutorConnectPanel = byHudTutorConnectPanel;
    _callback = std::move(callback);
    const engine::GameObject& root = GetGameObject();
    titleText = DevicePart<engine::Text>(root, "titleText");
    descText = DevicePart<engine::Text>(root, "descText");
    step0Text = DevicePart<engine::Text>(root, "step0Text");
    step1Text = DevicePart<engine::Text>(root, "step1Text");
    BtnConfirm = DevicePart<engine::Button>(root, "BtnConfirm");
    if (engine::GameObject* icon = root.Find(std::string(DEVICE_PANEL) + "mobileIcon")) {
        mobileIcon = &icon->GetTransform();
    }
    if (engine::GameObject* field = root.Find(std::string(DEVICE_PANEL) + "input")) {
        input = &field->AddComponent<engine::InputField>();
        if (engine::GameObject* label = field->Find("text")) {
            // The field needs its text component before ShowHint writes the hint through it.
            input->SetTextComponent(label->GetComponent<engine::Text>());
        }
    }
    SetLocalized(titleText, "code_window_mobile_title");
    SetLocalized(descText, "code_window_mobile_desc2");
    SetLocalized(step0Text, "code_window_mobile_text_0");
    SetLocalized(step1Text, "code_window_mobile_text_1");
    ShowHint();
    if (engine::GameObject* label = BtnConfirm ? BtnConfirm->GetGameObject().Find("text") : nullptr) {
        if (auto* caption = label->GetComponent<engine::Text>()) {
            caption->SetText(Game::Localize("confirm"));
        }
    }
    // Has to follow the localised step text, because the icon's position depends on that text's
    // width.
    PlaceIcon();
    if (BtnConfirm) {
        BtnConfirm->SwapOnClick();
        BtnConfirm->OnClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
    if (input) {
        _subscriptions.Add(input->OnSelected().Subscribe([this](const std::string&) { FieldSelected(); }));
        _subscriptions.Add(input->OnEndEdit().Subscribe([this](const std::string& text) { OnNameEndEdit(text); }));
        _subscriptions.Add(input->OnValueChanged().Subscribe([this](const std::string&) { checkBtn(); }));
    }
    if (engine::Handle<engine::Button> closeButton = DevicePart<engine::Button>(root, "closeButton")) {
        closeButton->OnClick().Subscribe([this](engine::Unit) { Close(); });
    }
    checkBtn();
}

void MobileCodeDeviceWindow::ShowHint()
{
    // The flag is reset before the text changes, so that a value event raised by SetText finds the
    // hint marked as not typed by the player.
    _userClicked = false;
    if (input) {
        input->SetText(Game::Localize("code_window_mobile_default_text"));
    }
}

void MobileCodeDeviceWindow::PlaceIcon()
{
    if (!mobileIcon || !step0Text) {
        return;
    }
    const engine::Vector3 step = step0Text->GetTransform().LocalPosition();
    const engine::Vector3 icon = mobileIcon->LocalPosition();
    // Half the width is added because the text is taken as centred on its position. A text at x =
    // 10 that is 200 wide puts the icon at 110 plus the gap; the icon keeps its own y.
    mobileIcon->SetLocalPosition({step.x + step0Text->PreferredWidth() / 2 + ICON_GAP, icon.y, 0});
}

void MobileCodeDeviceWindow::checkBtn()
{
    if (!BtnConfirm) {
        return;
    }
    // Text alone isn't enough, since the hint also makes the field non-empty. The flag keeps the
    // hint from being sent as a code.
    const bool enabled = _userClicked && input && !input->GetText().empty();
    BtnConfirm->SetInteractable(enabled);
    // Greyed while it cannot be pressed, so that a tap on it is not taken for a lost one.
    if (auto* face = BtnConfirm->GetGameObject().GetComponent<engine::Image>()) {
        face->SetColor(enabled ? face->ArtColor() : DISABLED_CONFIRM);
    }
}

void MobileCodeDeviceWindow::FieldSelected()
{
    // Just the first selection clears the field. Selecting it again to correct a code keeps what
    // was typed, until ShowHint resets the flag.
    if (_userClicked) {
        return;
    }
    _userClicked = true;
    if (input) {
        input->SetText("");
    }
}

void MobileCodeDeviceWindow::OnNameEndEdit(const std::string& text)
{
    if (text.empty()) {
        // Restoring the hint also resets _userClicked, so the next selection clears the field
        // again and the button stays disabled until then.
        ShowHint();
    }
    checkBtn();
}

void MobileCodeDeviceWindow::OnClick()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr || !input) {
        return;
    }
    // The answer may arrive after the window was closed, so the callback holds a handle and drops
    // the answer if the window is gone.
    engine::Handle<MobileCodeDeviceWindow> self(this);
    queries->RequestPromise(std::make_shared<GetOKUserInfoOperation>(input->GetText()), true)
        .Done(
            [self](const std::shared_ptr<GetOKUserInfoResponse>& answer) {
                if (self) {
                    self->OnAnswer(answer);
                }
            },
            // The request layer has shown its own error; the window stays for another try.
            [](const std::exception_ptr&) {});
}

void MobileCodeDeviceWindow::OnAnswer(const std::shared_ptr<GetOKUserInfoResponse>& answer)
{
    // Both values have to be present for the account to be used. Otherwise a message is shown, the
    // callback isn't called and this window stays open.
    if (answer == nullptr || !answer->uid || !answer->akey) {
        if (InfoScreen* info = InfoScreen::Of("attention", "code_window_mobile_wrong_code", true, false, true)) {
            info->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
        }
        return;
    }
    // The callback and the account are copied to locals before Close, because closing may destroy
    // this window together with its members. After that call nothing here touches the object.
    Callback callback = _callback;
    const GetOKUserInfoResponse account = *answer;
    Close();
    if (callback) {
        callback(account);
    }
}

void MobileCodeDeviceWindow::OnShowPlaySound()
{
    if (Game::Sound != nullptr) {
        Game::Sound->PlaySoundProhibited();
    }
}
