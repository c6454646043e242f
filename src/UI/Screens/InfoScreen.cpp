#include "UI/Screens/InfoScreen.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float BUTTON_WIDTH = 320;
constexpr float BUTTON_HEIGHT = 110;
constexpr float BUTTON_GAP = 40;

engine::Color ButtonColor(ButtonPrefab kind)
{
    const bool red = kind == ButtonPrefab::RedSquareButtonWithText || kind == ButtonPrefab::RedSquareButtonWithIconAndText;
    return red ? engine::Color(0.80f, 0.25f, 0.20f) : engine::Color(0.35f, 0.70f, 0.25f);
}

// Callers pass keys or texts already localised (a server's message): only a known key is looked up.
std::string LocalizedOrAsIs(const std::string& key)
{
    return Game::Localization != nullptr && Game::Localization->ContainsKey(key) ? Game::Localize(key) : key;
}

} // namespace

InfoScreen* InfoScreen::Of(std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    InfoScreen* screen = windows->ScreenChange<InfoScreen>(closeAllOther,
        [&](InfoScreen& window) { window.Init(std::move(title), std::move(main)); }, minimize);
    if (screen != nullptr) {
        screen->CanClose.SetValue(canClose);
    }
    return screen;
}

void InfoScreen::Init(std::string title, std::string main)
{
    _title = std::move(title);
    _main = std::move(main);
    ShowText("Content/Panel/title", _title);
    ShowText("Content/Panel/main", _main);
}

void InfoScreen::ShowText(const char* node, const std::string& key)
{
    if (engine::GameObject* found = GetGameObject().Find(node)) {
        if (auto* text = found->GetComponent<engine::Text>()) {
            text->SetText(LocalizedOrAsIs(key));
        }
    }
}

InfoScreen& InfoScreen::AddButton(ButtonPrefab kind, std::string text, std::function<void()> onClick)
{
    const std::size_t index = _buttons.size();
    _buttons.push_back({kind, text, std::move(onClick)});
    engine::GameObject* row = GetGameObject().Find("Content/Panel/buttons");
    if (row == nullptr) {
        return *this;
    }
    engine::GameObject& button = engine::GameObject::Create("btn" + std::to_string(index), row);
    engine::RectTransform& rect = engine::RectTransform::Ensure(button);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetSizeDelta({BUTTON_WIDTH, BUTTON_HEIGHT});
    rect.SetAnchoredPosition({(BUTTON_WIDTH + BUTTON_GAP) * static_cast<float>(index) + BUTTON_WIDTH / 2, 0});
    button.AddComponent<engine::Image>().SetColor(ButtonColor(kind));
    button.AddComponent<engine::Button>().OnClick().Subscribe([this, index](engine::Unit) { Click(index); });
    engine::GameObject& label = engine::GameObject::Create("text", &button);
    engine::RectTransform::Ensure(label).SetSizeDelta({BUTTON_WIDTH, BUTTON_HEIGHT});
    auto& caption = label.AddComponent<engine::Text>();
    caption.SetText(std::move(text));
    caption.SetFontSize(44);
    caption.SetAlignment(engine::TextAnchor::MiddleCenter);
    caption.SetColor(engine::Color(1, 1, 1));
    // The row is centred in the panel and grows with its buttons.
    const float width = (BUTTON_WIDTH + BUTTON_GAP) * static_cast<float>(_buttons.size()) - BUTTON_GAP;
    engine::RectTransform::Ensure(*row).SetSizeDelta({width, BUTTON_HEIGHT});
    return *this;
}

void InfoScreen::Click(std::size_t index)
{
    if (index >= _buttons.size()) {
        return;
    }
    if (_buttons[index].OnClick) {
        _buttons[index].OnClick();
    }
    // The buttons are the window's own way out, also when the player may not close it otherwise.
    CanClose.SetValue(true);
    Close();
}
