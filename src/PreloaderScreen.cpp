/*
 * Runs the loading screen from reset to fade-out. Initialize resets the widgets, starts the tips
 * and returns the promise of FadeSplash, which waits for the background sprite and then for the
 * splash to fade. Tips and errors share one label: ShowError stops the tips, writes its text there
 * and swaps the progress bar for the button, and ShowProgressAgain swaps it back. Callbacks that
 * touch the screen later hold engine handles and test them, since the screen may be gone by then.
 * Call Initialize before SetUID and SetGroup, because it overwrites both labels.
 */
#include "PreloaderScreen.h"

#include "Core/DesignedWaits.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/ControlElements/ButtonText.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

struct ErrorTexts {
    std::string_view Language;
    std::string_view Description;
    std::string_view Button;
};

constexpr std::array<ErrorTexts, 3> ConnectionErrorTexts{{
    {"ru", "Проверьте интернет подключение и попробуйте снова", "Обновить"},
    {"en", "Make sure your network connection is active and try again", "Refresh"},
    {"pt", "Erro na rede. Por favor, conecte-se à Internet.", "Atualizar"},
}};

// "{0}" stands for the damaged file.
constexpr std::array<ErrorTexts, 3> DamagedFileErrorTexts{{
    {"ru", "Файл игры {0} повреждён. Переустановите игру.", "Выйти"},
    {"en", "The game's file {0} is damaged. Please install the game again.", "Quit"},
    {"pt", "O arquivo do jogo {0} está danificado. Instale o jogo novamente.", "Sair"},
}};

constexpr std::array<ErrorTexts, 3> VersionErrorTexts{{
    {"ru", "Необходимо обновить игру до последней версии!", "Обновить"},
    {"en", "Thanks for farming with us! Please update to the latest version to get the best new features.", "Update"},
    {"pt",
        "Obrigado por cultivar conosco! Atualize para a última versão para obter as melhores novas funcionalidades.",
        "Atualizar"},
}};

// Past this percentage no further tip is shown.
constexpr int LastTipProgress = 95;
// Wait before the next tip when a tip's text is missing.
constexpr float MissingTipDelay = 2;

// The texts of the current locale, English for a locale the table lacks.
const ErrorTexts& TextsFor(const std::array<ErrorTexts, 3>& table)
{
    auto matches = [](std::string_view language) {
        return [language](const ErrorTexts& texts) { return texts.Language == language; };
    };
    // Locale "pt" finds its own row, while "de" finds none and gets the "en" row. The second
    // search is dereferenced without a test, so each table must keep an "en" row.
    auto found = std::find_if(table.begin(), table.end(), matches(GameLocalization::Locale));
    return found != table.end() ? *found : *std::find_if(table.begin(), table.end(), matches("en"));
}

// Turns a missing widget into a no-op. This template serves components by way of their game
// object; the overload below takes the game object itself.
template <typename T>
void SetActive(const engine::Handle<T>& widget, bool active)
{
    if (widget) {
        widget->GetGameObject().SetActive(active);
    }
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const engine::Handle<engine::Text>& label, std::string text)
{
    if (label) {
        label->SetText(std::move(text));
    }
}

} // namespace

engine::Promise<void> PreloaderScreen::Initialize(bool needSplash)
{
    showSplashOnAwake = needSplash;
    SetText(cheatText, "");
    if (!canvasGroup) {
        canvasGroup = GetComponent<engine::CanvasGroup>();
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
    }
    // Set to zero directly, because SetProgress keeps the larger value and would leave the last
    // load's percentage standing.
    _progress = 0;
    SetProgress(0);
    SetText(uid, "");
    SetText(version, Game::AppVersion);
    SetActive(btnReload, false);
    // Has to precede StartShowTips: ShowTip returns at once while ShowTips is false, and no chain
    // would begin.
    ShowTips = showTips;
    StartShowTips();
    SetActive(logoNormal, true);
    SetActive(logoZh, false);
    SetActive(logoRu, false);
    SetActive(back, true);
    SetActive(microsoftBack, false);
    return FadeSplash();
}

void PreloaderScreen::SetProgress(int value)
{
    // After 40, a call with 25 keeps 40: the labels read "40%" and the bar gets 0.4.
    _progress = std::max(_progress, value);
    std::string shown = std::to_string(_progress) + "%";
    SetText(progressText, shown);
    SetText(textLoader, shown);
    if (ProgressBar) {
        ProgressBar->SetValue(static_cast<float>(_progress) / 100.0f);
    }
}

void PreloaderScreen::SetUID(std::string_view value)
{
    SetText(uid, "Uid: " + std::string(value));
}

void PreloaderScreen::SetGroup(int value)
{
    SetText(version, Game::AppVersion + " (" + std::to_string(value) + ")");
}

void PreloaderScreen::StartShowTips()
{
    // The new number outdates a wait still pending from an earlier chain, whose ShowTip then sees
    // a different _tipsChain and returns. ShowTips is not set here, so after StopShowTips this
    // call alone starts nothing.
    ShowTip(++_tipsChain);
}

void PreloaderScreen::StopShowTips()
{
    // The tip on screen stays; the chain ends when its pending wait next calls ShowTip.
    ShowTips = false;
}

void PreloaderScreen::OnConnectionError(std::function<void()> onReload, QueryErrorType, std::string_view)
{
    ShowError(TextsFor(ConnectionErrorTexts).Description, TextsFor(ConnectionErrorTexts).Button,
        [self = engine::Handle<PreloaderScreen>(this), onReload = std::move(onReload)] {
            // The progress comes back before onReload runs, so an error reported from inside
            // onReload is not wiped out by the swap.
            if (self) {
                self->ShowProgressAgain();
            }
            if (onReload) {
                onReload();
            }
        });
}

void PreloaderScreen::OnVersionError()
{
    ShowError(TextsFor(VersionErrorTexts).Description, TextsFor(VersionErrorTexts).Button, [] { Game::UpdateBuild(); });
}

void PreloaderScreen::OnDamagedFileError(const std::string& file)
{
    const ErrorTexts& texts = TextsFor(DamagedFileErrorTexts);
    // The table is constant, so the name goes into a copy. Each row must contain "{0}", as replace
    // throws when find returns npos.
    std::string description(texts.Description);
    description.replace(description.find("{0}"), 3, file);
    ShowError(description, texts.Button, [] { Game::Quit(); });
}

void PreloaderScreen::ShowProgressAgain()
{
    SetActive(text, false);
    SetActive(textLoader, false);
    SetActive(ProgressBar, true);
    SetActive(progressText, true);
    SetActive(btnReload, false);
}

void PreloaderScreen::FadeOut()
{
    // Without a group there is no alpha to animate, so the screen disappears at once.
    if (!canvasGroup || DesignedWaits::Skipped()) {
        GetGameObject().SetActive(false);
        return;
    }
    engine::Handle<engine::CanvasGroup> group = canvasGroup;
    engine::Handle<engine::GameObject> screen(&GetGameObject());
    engine::Tween::To([group] { return group ? group->Alpha() : 0.0f; },
        [group](float alpha) {
            if (group) {
                group->SetAlpha(alpha);
            }
        },
        0.0f, fadeDuration)
        .SetLink(GetGameObject().LifeToken())
        .OnComplete([screen] {
            if (screen) {
                screen->SetActive(false);
            }
        });
}

engine::Promise<void> PreloaderScreen::FadeSplash()
{
    if (splashScreen) {
        // The splash goes up before the sprite is requested, so it covers the screen while the
        // background loads.
        splashScreen->GetGameObject().SetActive(showSplashOnAwake);
        if (showSplashOnAwake) {
            splashScreen->SetAlpha(1);
        }
    }
    engine::Handle<PreloaderScreen> self(this);
    return AtlasController.GetCurrentPreloaderBackground().Then(
        [self](const std::optional<engine::Sprite>& sprite) -> engine::Promise<void> {
            if (!self) {
                return engine::Promise<void>::Resolved();
            }
            // Without a sprite the current background stays, and the splash is hidden all the
            // same.
            if (sprite) {
                self->ShowBackground(*sprite);
            }
            return self->HideSplash();
        });
}

void PreloaderScreen::ShowBackground(const engine::Sprite& sprite)
{
    if (back) {
        back->SetSprite(sprite);
    }
    SetActive(back, true);
    SetActive(microsoftBack, false);
}

engine::Promise<void> PreloaderScreen::HideSplash()
{
    // With no splash on show there is nothing to fade, so Initialize's promise waits for the
    // background alone.
    if (!splashScreen || !showSplashOnAwake) {
        return engine::Promise<void>::Resolved();
    }
    if (DesignedWaits::Skipped()) {
        splashScreen->GetGameObject().SetActive(false);
        return engine::Promise<void>::Resolved();
    }
    // The completion callback holds a copy of this promise, and resolving that copy settles the
    // one returned below.
    engine::Promise<void> faded;
    engine::Handle<engine::CanvasGroup> splash = splashScreen;
    engine::Tween::To([splash] { return splash ? splash->Alpha() : 0.0f; },
        [splash](float alpha) {
            if (splash) {
                splash->SetAlpha(alpha);
            }
        },
        0.0f, splashFadeDuration)
        .SetLink(splash->GetGameObject().LifeToken())
        .OnComplete([splash, faded] {
            if (splash) {
                splash->GetGameObject().SetActive(false);
            }
            Utils::ResolveOnce(faded);
        });
    return faded;
}

void PreloaderScreen::ShowTip(int chain)
{
    if (chain != _tipsChain || !ShowTips) {
        return;
    }
    // At 96 percent this call still shows its tip, but its follow-up finds ShowTips false and
    // stops.
    if (_progress > LastTipProgress) {
        ShowTips = false;
    }
    // Starts a new pass with the numbers 1 to tipsCount when the set is unset or used up.
    if (!ViewSet || ViewSet->empty()) {
        ViewSet = std::vector<int>(static_cast<std::size_t>(std::max(tipsCount, 0)));
        std::iota(ViewSet->begin(), ViewSet->end(), 1);
    }
    int number = Utils::RandomElement(*ViewSet, true);
    std::string key = std::string(TIP_LOCALE) + std::to_string(number + 1);
    // A missing text leaves the label as it is, and the chain goes on to another tip after this
    // shorter wait.
    float wait = MissingTipDelay;
    if (Game::Localization && Game::Localization->ContainsKey(key)) {
        SetText(text, Game::Localize(key));
        SetActive(text, true);
        wait = tipsDelay;
    }
    engine::Handle<PreloaderScreen> self(this);
    Utils::Wait(wait).Done([self, chain] {
        if (self) {
            self->ShowTip(chain);
        }
    });
}

void PreloaderScreen::ShowError(
    std::string_view description, std::string_view buttonText, std::function<void()> onClick)
{
    // The error waits for the player's tap: nothing may cover it.
    if (splashScreen) {
        splashScreen->GetGameObject().SetActive(false);
    }
    // Stops the tips first, since a later one would overwrite the error in the same label.
    ShowTips = false;
    SetText(text, std::string(description));
    if (btnReload) {
        btnReload->SetText(std::string(buttonText));
    }
    SetActive(text, true);
    SetActive(textLoader, true);
    SetActive(ProgressBar, false);
    SetActive(progressText, false);
    SetActive(btnReload, true);
    if (btnReload) {
        engine::Subject<engine::Unit>& clicks = btnReload->onClick();
        // Drops the handler of an earlier error; otherwise one tap would run both actions.
        clicks.Clear();
        clicks.Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
    }
}
