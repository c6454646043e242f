#pragma once
// The screen in front of the game while it loads: background, optional splash,
// version and player id, a progress bar with its percentage, rotating tips, and
// the error texts with a reload or update button when loading fails.

#include "Network/Queries/Operations/QueryErrorType.h"
#include "PreloaderAtlasController.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

class ButtonText;

class PreloaderScreen : public engine::Component {
public:
    // Prefix of the tips' localisation keys.
    static constexpr std::string_view TIP_LOCALE = "preloader_";

    // Set on the scene or template; every widget may be missing.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> version;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> textLoader;
    engine::Handle<engine::Slider> ProgressBar;
    engine::Handle<engine::Text> uid;
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> microsoftBack;
    engine::Handle<ButtonText> btnReload;
    bool showTips = false;
    int tipsCount = 10;
    float tipsDelay = 7;
    bool showSplashOnAwake = true;
    engine::Handle<engine::CanvasGroup> splashScreen;
    float splashFadeDuration = 1;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float fadeDuration = 1;
    engine::Handle<engine::Text> cheatText;
    engine::Handle<engine::GameObject> logoNormal;
    engine::Handle<engine::GameObject> logoZh;
    engine::Handle<engine::GameObject> logoRu;

    // The tips are rotating.
    bool ShowTips = false;
    // Tip numbers not yet shown in the current pass.
    std::optional<std::vector<int>> ViewSet;
    PreloaderAtlasController AtlasController;

    // The screen's template: fills `root` with the screen and its widgets.
    static void BuildTemplate(engine::GameObject& root);

    // Resets the screen for a load; resolved once the splash is gone.
    engine::Promise<void> Initialize(bool needSplash);

    // Percent shown. Writing never lowers it during a load.
    int Progress() const { return _progress; }
    void SetProgress(int value);
    // "Uid: " and the player's id.
    void SetUID(std::string_view value);
    // The version label becomes "<app version> (<group>)".
    void SetGroup(int value);

    void StartShowTips();
    void StopShowTips();

    // Network error text with a refresh button that shows the progress again and
    // calls `onReload`; the kind and message are not shown.
    void OnConnectionError(std::function<void()> onReload, QueryErrorType errorType, std::string_view message);
    // Update request with a button that opens the store; it stays on screen.
    void OnVersionError();
    // The game's own file is damaged, which no reload mends: the text names it
    // and the button quits.
    void OnDamagedFileError(const std::string& file);

    // Fades the screen out, then deactivates it.
    void FadeOut();

private:
    engine::Promise<void> FadeSplash();
    void ShowBackground(const engine::Sprite& sprite);
    engine::Promise<void> HideSplash();
    // One step of a tips chain; a chain ends when a newer one starts, so a
    // restart never leaves two chains rotating the tips.
    void ShowTip(int chain);
    void ShowProgressAgain();
    void ShowError(std::string_view description, std::string_view buttonText, std::function<void()> onClick);

    int _progress = 0;
    int _tipsChain = 0;
};
