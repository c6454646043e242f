/*
 * Builds a scrolling list with one button per catalogue language and applies the language that is
 * clicked. Of opens the window and runs Init, which sets the header and has CreateContent build
 * the rows inside the content node that OnAwake found. The row of the preferred language gets the
 * tick and is centred one frame later. A click goes to OnLangChoose, which closes the window,
 * stores the preference and switches the locale, while the arrow buttons set the list gliding
 * through Scroll.
 */
#include "UI/Screens/Settings/SettingsLanguageWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The distance from one row's top to the next, including the gap of 10 between them.
constexpr float LANGUAGE_ROW_HEIGHT = 110;

// Without static data the list is empty, and the window opens with no rows.
std::vector<std::string> CatalogueLanguages()
{
    const CommunitiesData* communities = Game::Static != nullptr ? Game::Static->CommunitiesData.get() : nullptr;
    return communities != nullptr ? communities->Langs : std::vector<std::string>{};
}

UserSettings* LanguageSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// With no user settings to ask, the current locale of the game counts as the preferred one.
std::string PreferredLanguage()
{
    const UserSettings* settings = LanguageSettings();
    return settings != nullptr ? settings->LangPref() : GameLocalization::Locale;
}

void OnLanguageClick(BasicButton* button, std::function<void()> action)
{
    if (button != nullptr) {
        button->onClick().Subscribe([action = std::move(action)](engine::Unit) { action(); });
    }
}

// Rows stack from the top of the content, which grows to hold them all.
void PlaceLanguageRow(engine::GameObject& row, std::size_t index)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(row);
    // The row is anchored to both sides of the content, so its width is the content's less 40. Its
    // height is 100, and row 2 hangs 220 below the top.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-40, LANGUAGE_ROW_HEIGHT - 10});
    rect.SetAnchoredPosition({0, -static_cast<float>(index) * LANGUAGE_ROW_HEIGHT});
}

} // namespace

SettingsLanguageWindow* SettingsLanguageWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<SettingsLanguageWindow>(false, [](SettingsLanguageWindow& window) { window.Init(); })
        : nullptr;
}

void SettingsLanguageWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    header = WindowLayout::TextAt(root, "header");
    // The buttons are wired before the scroll view is looked up, so the window can be closed even
    // when the list's nodes are missing.
    OnLanguageClick(WindowLayout::BasicButtonAt(root, "closeBtn"), [this] { CloseWindow(); });
    OnLanguageClick(WindowLayout::BasicButtonAt(root, "upBtn"), [this] { ScrollUp(); });
    OnLanguageClick(WindowLayout::BasicButtonAt(root, "downbtn"), [this] { ScrollDown(); });
    engine::GameObject* view = WindowLayout::Node(root, "scrollRect");
    engine::GameObject* content = view != nullptr ? view->Find("buttonsContent") : nullptr;
    if (view == nullptr || content == nullptr) {
        return;
    }
    buttonsContent = content;
    engine::RectTransform& contentRect = engine::RectTransform::Ensure(*content);
    // Anchored and pivoted at the top, the content grows downwards when CreateContent sets its
    // height.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Elastic);
    scrollRect = &scroll;
}

void SettingsLanguageWindow::Init()
{
    WindowLayout::SetText(header, Utils::Localize("language"));
    CreateContent();
}

void SettingsLanguageWindow::CreateContent()
{
    engine::GameObject* content = buttonsContent.Get();
    // The template is loaded before the old rows are destroyed, so a failed load leaves the
    // present list standing.
    const std::optional<engine::Template> button = WindowTemplates::Load(LANGUAGE_BUTTON);
    if (content == nullptr || !button) {
        return;
    }
    for (engine::GameObject* child : content->Children()) {
        engine::Object::Destroy(child);
    }
    const std::string preferred = PreferredLanguage();
    const std::vector<std::string> languages = CatalogueLanguages();
    engine::Handle<engine::RectTransform> chosen;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string& code = languages[i];
        engine::GameObject& row = button->Instantiate(content);
        row.SetName(code);
        PlaceLanguageRow(row, i);
        ButtonTextIcon* view = WindowLayout::IconButtonAt(row, code);
        if (view == nullptr) {
            continue;
        }
        view->SetText(Utils::Localize("language_" + code));
        // The handler takes its own copy of the code, since the list of languages is gone when
        // this method returns.
        OnLanguageClick(view, [this, code] { OnLangChoose(code); });
        if (engine::Image* tick = view->Icon()) {
            tick->GetGameObject().SetActive(code == preferred);
        }
        if (code == preferred) {
            chosen = row.GetComponent<engine::RectTransform>();
        }
    }
    // The height is set from the count because the rows are placed by hand: 12 languages give
    // 1320.
    engine::RectTransform::Ensure(*content).SetSizeDelta({0, static_cast<float>(languages.size()) * LANGUAGE_ROW_HEIGHT});
    // The rows are laid out by the next frame; only then can the view centre on one.
    Utils::NextFrame().Done(_alive.Wrap([this, chosen] {
        // The handle stays empty when the preferred language is not in the catalogue, and the list
        // is then not moved. Both handles are tested again here, as a frame has passed since they
        // were taken.
        if (chosen && scrollRect) {
            Utils::CenterToItem(*chosen.Get(), *scrollRect.Get());
        }
    }));
}

// The sign gives the direction: a negative vertical velocity glides towards the top of the list, a
// positive one towards its end.
void SettingsLanguageWindow::ScrollUp() { Scroll(-scrollSpeed); }

void SettingsLanguageWindow::ScrollDown() { Scroll(scrollSpeed); }

void SettingsLanguageWindow::Scroll(float velocityY)
{
    PlaySoundClickNavi();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr) {
        return;
    }
    // A list resting at 1 starts from 0.9999, and one resting at 0 from 0.0001. Positions in
    // between are left alone.
    scroll->SetVerticalNormalizedPosition(std::clamp(scroll->VerticalNormalizedPosition(), 0.0001f, 0.9999f));
    scroll->SetVelocity({0, velocityY});
}

// The preference is written only when it differs from the stored one, but the switch of locale is
// tried for every choice. Without a user nothing is stored, and the interface can still change its
// language.
void SettingsLanguageWindow::OnLangChoose(const std::string& lang)
{
    CloseWindow();
    UserSettings* settings = LanguageSettings();
    if (settings != nullptr && lang != settings->LangPref()) {
        settings->SetLangPref(lang);
    }
    if (Game::Localization != nullptr) {
        Game::Localization->TryChangeLocale(lang);
    }
}

void SettingsLanguageWindow::CloseWindow() { Close(); }

void SettingsLanguageWindow::PlaySoundClickNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}
