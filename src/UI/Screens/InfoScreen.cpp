/*
 * Builds the message box: it writes a title and a text into the window's nodes and lays out a row
 * of buttons. Of() and OfNoLocalize() both go through Open(), which gets the box from the window
 * controller and fills it with InitEmpty(). The caller then adds buttons; the records in _buttons
 * give the positions, the row's width and the action for a press, which reaches Click() by index.
 * A ready-made button takes a separate path through AdoptButton() and gets no record. Nodes are
 * looked up by path when needed, and a missing one is skipped.
 */
#include "UI/Screens/InfoScreen.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float BUTTON_WIDTH = 320;
// An icon button is wider, so that its text keeps one line beside the icon.
constexpr float ICON_BUTTON_WIDTH = 420;
// Shared by the buttons, their labels and the row, so a change here resizes all three together.
constexpr float BUTTON_HEIGHT = 110;
constexpr float BUTTON_GAP = 40;

constexpr float ICON_SIZE = 80;
constexpr float ICON_MARGIN = 16;

bool IsIconKind(ButtonPrefab kind)
{
    return kind == ButtonPrefab::GreenSquareButtonWithIconAndText || kind == ButtonPrefab::RedSquareButtonWithIconAndText;
}

// The item's icon at the button's left edge; the text then takes the rest.
void AddButtonIcon(engine::GameObject& button, const Item& item)
{
    engine::GameObject& icon = engine::GameObject::Create("icon", &button);
    engine::RectTransform& rect = engine::RectTransform::Ensure(icon);
    // Anchor and pivot both sit at the middle of the left edge, so the offset is the margin
    // itself: the icon covers 16 to 96 from the button's left side.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({ICON_SIZE, ICON_SIZE});
    rect.SetAnchoredPosition({ICON_MARGIN, 0});
    IconPlacer::LoadItemImage(&icon.AddComponent<engine::Image>(), item).Done();
}

// AddButton() and FinishAddingButtons() both measure with this function; if one used another
// width, the buttons would no longer fit the row.
float ButtonWidth(ButtonPrefab kind) { return IsIconKind(kind) ? ICON_BUTTON_WIDTH : BUTTON_WIDTH; }

engine::Color ButtonColor(ButtonPrefab kind, bool enabled)
{
    // The locked state wins over the kind: a disabled red button is as grey as a disabled green
    // one.
    if (!enabled) {
        return engine::Color(0.55f, 0.55f, 0.55f);
    }
    const bool red = kind == ButtonPrefab::RedSquareButtonWithText || kind == ButtonPrefab::RedSquareButtonWithIconAndText;
    return red ? engine::Color(0.80f, 0.25f, 0.20f) : engine::Color(0.32f, 0.64f, 0.23f);
}

} // namespace

InfoScreen* InfoScreen::Of(std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize)
{
    return Open(std::move(title), std::move(main), canClose, closeAllOther, minimize, true);
}

InfoScreen* InfoScreen::OfNoLocalize(
    std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize)
{
    return Open(std::move(title), std::move(main), canClose, closeAllOther, minimize, false);
}

InfoScreen* InfoScreen::Open(
    std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize, bool needLocalize)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<InfoScreen>(closeAllOther,
        [&](InfoScreen& window) {
            // The texts are moved out of Open()'s own parameters, so this filler can be run only
            // once per call.
            window.InitEmpty(std::move(title), std::move(main), canClose, std::nullopt, {}, needLocalize);
        },
        minimize);
}

std::string InfoScreen::ClassName() const
{
    const std::string name = AbstractWindow::ClassName();
    // The main text is appended as it was passed in, before localisation, so boxes with different
    // messages report different names, and the name does not change with the player's language.
    return _main.empty() ? name : name + " " + _main;
}

std::string InfoScreen::Localized(const std::string& key, const std::vector<std::string>& parameters)
{
    // Callers also pass texts already localised (a server's message): only a known key is looked up.
    return Game::Localization != nullptr && Game::Localization->ContainsKey(key) ? Game::Localize(key, parameters)
                                                                                 : key;
}

void InfoScreen::InitEmpty(std::string title, std::string main, bool canClose,
    const std::optional<ServerLogsParams::Map>& additionalLogs, const std::vector<std::string>& mainParams,
    bool needLocalize)
{
    _title = std::move(title);
    _main = std::move(main);
    // The members keep the text as given and only the label gets the localised form. An empty text
    // skips the lookup and clears the label.
    ShowText("Content/Panel/title", _title.empty() || !needLocalize ? _title : Localized(_title));
    // The parameters are used only when the text is a known key; a text shown as it is ignores
    // them.
    ShowText("Content/Panel/main", _main.empty() || !needLocalize ? _main : Localized(_main, mainParams));
    if (additionalLogs) {
        SetAdditionalLogParams(*additionalLogs);
    }
    SetCanClose(canClose);
}

void InfoScreen::Init(std::string title, std::string main, std::function<void()> onClick,
    engine::GameObject* buttonInstance, const std::vector<std::string>& mainParams)
{
    _title = std::move(title);
    _main = std::move(main);
    ShowText("Content/Panel/title", _title.empty() ? _title : Localized(_title));
    ShowText("Content/Panel/main", _main.empty() ? _main : Localized(_main, mainParams));
    AdoptButton(buttonInstance, std::move(onClick));
}

void InfoScreen::AdoptButton(engine::GameObject* buttonInstance, std::function<void()> onClick)
{
    // Without a button or a row there is nothing to attach, and `onClick` is dropped: it has no
    // other way to be run.
    engine::GameObject* row = ButtonRow();
    if (buttonInstance == nullptr || row == nullptr) {
        return;
    }
    buttonInstance->SetParent(row, false);
    engine::RectTransform::Ensure(*buttonInstance).SetAnchoredPosition({0, 0});
    if (auto* button = buttonInstance->GetComponent<engine::Button>()) {
        button->SwapOnClick();
        // The handler holds a handle, not a bare `this`, and looks the box up at the press. If the
        // box is already gone, closing is skipped but the action still runs.
        engine::Handle<InfoScreen> self(this);
        button->OnClick().Subscribe([self, onClick = std::move(onClick)](engine::Unit) {
            if (InfoScreen* alive = self.Get()) {
                // Closing is allowed first, so that a box opened with canClose false can still be
                // left through its button.
                alive->CanClose.SetValue(true);
                alive->Close();
            }
            if (onClick) {
                onClick();
            }
        });
    }
}

void InfoScreen::SetCanClose(bool canClose)
{
    // The one switch covers every way out that the player has: the back button, the close button
    // and a tap outside. They must change together, or a box meant to stay would still offer an
    // exit.
    CanClose.SetValue(canClose);
    CanCloseByBackButton = canClose;
    if (engine::GameObject* close = GetGameObject().Find("Content/Panel/closeButton")) {
        close->SetActive(canClose);
        // SetCanClose() may run more than once on the same box. The check keeps it from
        // subscribing again, which would call Close() twice for one tap, and it leaves a handler
        // that is already there in place.
        if (auto* button = close->GetComponent<engine::Button>(); button != nullptr && !button->OnClick().HasObservers()) {
            button->OnClick().Subscribe([this](engine::Unit) { Close(); });
        }
    }
    if (engine::GameObject* outside = GetGameObject().Find("UIBlock")) {
        auto* closer = outside->GetComponent<WindowCloser>();
        // The closer is added once and afterwards only switched on or off, so a later call with
        // true can bring back closing by a tap outside.
        if (closer == nullptr) {
            closer = &outside->AddComponent<WindowCloser>();
            closer->ParentWindow = this;
        }
        closer->SetEnabled(canClose);
    }
}

void InfoScreen::ShowText(const char* node, const std::string& text)
{
    if (engine::GameObject* found = GetGameObject().Find(node)) {
        if (auto* label = found->GetComponent<engine::Text>()) {
            label->SetText(text);
        }
    }
}

engine::GameObject* InfoScreen::ButtonRow() const { return GetGameObject().Find("Content/Panel/buttons"); }

InfoScreen& InfoScreen::AddButton(ButtonPrefab kind, std::string text, std::shared_ptr<Item> itemIcon,
    std::function<void()> onClick, bool isEnabled, bool withDoubleConfirm)
{
    // The size before the append becomes the new button's index in _buttons, its node name and the
    // argument of its Click(). Records are only ever appended, so an index stays valid for the
    // life of the box.
    const std::size_t index = _buttons.size();
    float left = 0;
    for (const Button& before : _buttons) {
        // Sums the widths and gaps of the buttons already there. After one text button, `left` is
        // 320 + 40 = 360.
        left += ButtonWidth(before.Kind) + BUTTON_GAP;
    }
    const float width = ButtonWidth(kind);
    // The record is stored before the row is looked up, so Click() works for this button even when
    // the template has no row. `text` and `itemIcon` are copied, as both are still needed below,
    // while the action is moved.
    _buttons.push_back({kind, text, std::move(onClick), isEnabled, withDoubleConfirm, itemIcon});
    engine::GameObject* row = ButtonRow();
    if (row == nullptr) {
        return *this;
    }
    engine::GameObject& button = engine::GameObject::Create("btn" + std::to_string(index), row);
    engine::RectTransform& rect = engine::RectTransform::Ensure(button);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetSizeDelta({width, BUTTON_HEIGHT});
    // The position is that of the button's centre, measured from the row's left edge. An icon
    // button after one text button goes to 360 + 420 / 2 = 570 and covers 360 to 780.
    rect.SetAnchoredPosition({left + width / 2, 0});
    button.AddComponent<engine::Image>().SetColor(ButtonColor(kind, isEnabled));
    auto& clickable = button.AddComponent<engine::Button>();
    clickable.SetInteractable(isEnabled);
    // The handler captures the index, not a reference to the record, because the next push_back
    // may move the whole vector.
    clickable.OnClick().Subscribe([this, index](engine::Unit) { Click(index); });
    if (withDoubleConfirm) {
        // The first tap floats its "tap again" note; only a second tap soon after presses it.
        button.AddComponent<BasicButton>().SetDoubleConfirm(true);
    }
    const Item* icon = itemIcon.get();
    // A kind without an icon is too narrow for one, so the icon is left out with a warning and the
    // text gets the full width. The record still keeps the item.
    if (icon != nullptr && !IsIconKind(kind)) {
        engine::Log::Write(engine::LogLevel::Warning, "[InfoScreen] A text-only button shows no icon: " + text);
        icon = nullptr;
    }
    if (icon != nullptr) {
        AddButtonIcon(button, *icon);
    }
    const float textLeft = icon != nullptr ? ICON_MARGIN + ICON_SIZE : 0;
    engine::GameObject& label = engine::GameObject::Create("text", &button);
    engine::RectTransform& labelRect = engine::RectTransform::Ensure(label);
    // The text takes what the icon leaves: on an icon button 420 - 96 = 324, moved right by 96 / 2
    // = 48, so it covers 96 to 420. Without an icon it fills the button and is not moved.
    labelRect.SetSizeDelta({width - textLeft, BUTTON_HEIGHT});
    labelRect.SetAnchoredPosition({textLeft / 2, 0});
    auto& caption = label.AddComponent<engine::Text>();
    caption.SetText(std::move(text));
    caption.SetFontSize(44);
    caption.SetAlignment(engine::TextAnchor::MiddleCenter);
    caption.SetColor(engine::Color(1, 1, 1));
    // Also for callers that never finish adding: the row is right after every button.
    return FinishAddingButtons();
}

InfoScreen& InfoScreen::FinishAddingButtons()
{
    // The row is centred in the panel and as wide as its buttons.
    if (engine::GameObject* row = ButtonRow(); row != nullptr && !_buttons.empty()) {
        // Starting one gap below zero cancels the gap added after the last button: two text
        // buttons give -40 + 360 + 360 = 680, which is 320 + 40 + 320. With no buttons the row is
        // left alone, as the width would be negative.
        float width = -BUTTON_GAP;
        for (const Button& button : _buttons) {
            width += ButtonWidth(button.Kind) + BUTTON_GAP;
        }
        engine::RectTransform::Ensure(*row).SetSizeDelta({width, BUTTON_HEIGHT});
    }
    return *this;
}

void InfoScreen::Click(std::size_t index)
{
    // Click() is public and can be called without the button's node, so it checks the range and
    // the lock itself instead of relying on SetInteractable().
    if (index >= _buttons.size() || !_buttons[index].IsEnabled) {
        return;
    }
    // This reference is used only before Close(). The action is copied out first, since closing
    // may end the box and its _buttons with it, and nothing after Close() touches a member.
    const Button& button = _buttons[index];
    // The buttons are the box's own way out, also when the player may not close it otherwise.
    std::function<void()> action = button.OnClick;
    CanClose.SetValue(true);
    Close();
    if (action) {
        action();
    }
}
