/*
 * Opens a submarine run as a full-screen window, binds its scene nodes to counters and buttons,
 * and passes the run's map and config to the controller. OnAwake has to finish before Init, which
 * uses the layout and controller pointers that BindLayout sets. During the run, the tap button
 * calls whatever BindTapButton last stored, while the setters keep each number and show it. Shared
 * game state (the Instance handle, the mini game flag, farm objects, music and ad banner) changes
 * on opening and is put back in OnDestroy.
 */
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "Platform/Mobile/Advertising/AdBannerView.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameLayout.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/IUserSubmarineData.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// The length of a tap button fade in either direction, whatever alpha it starts from.
constexpr float RUN_TAP_FADE = 0.3f;
constexpr float RUN_MUSIC_FADE = 2;

// OnAwake calls this with false and OnDestroy with true, so the two calls pair up over the
// window's life. Without a map or an object container it does nothing.
void SwitchFarmObjectsForRun(bool enable)
{
    // After quit the players' maps are gone: waking the farm's objects again
    // would have their panels read the freed map.
    if (!Game::Alive) {
        return;
    }
    MapBase* map = Game::Map();
    if (IsoObjectContainer* objects = map != nullptr ? map->GetComponent<IsoObjectContainer>() : nullptr) {
        objects->EnableDisableObjects(enable);
    }
}

// Looked up anew for each use, because the HUD present when the run opened may be gone when the
// window is destroyed. Any missing link gives null, which both callers check.
AdBannerView* RunHudBanner()
{
    HUD* hud = Game::HUD.Get();
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    return content != nullptr ? content->AdBanner.Get() : nullptr;
}

// A missing node and a node without the component both give an empty handle, so later code needs
// only one check.
template <class C>
engine::Handle<C> RunNodeOf(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    return engine::Handle<C>(node != nullptr ? node->GetComponent<C>() : nullptr);
}

} // namespace

engine::Promise<void> SubmarineGameWindow::Of(std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config)
{
    WindowsController* windows = Game::Windows();
    // The lambda holds map and config by value, which keeps both alive until Init has run. If no
    // window opens, the promise is already resolved and a waiting caller carries on at once.
    SubmarineGameWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<SubmarineGameWindow>(false, [map, config](SubmarineGameWindow& opened) { opened.Init(map, config); }, true);
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void SubmarineGameWindow::OnAwake()
{
    ScaleOnAppear = false;
    BindLayout();
    SwitchFarmObjectsForRun(false);
    // Only the run closes it, after its end window.
    CanClose.SetValue(false);
    CanCloseByBackButton = false;
}

// Nodes are found by name and any of them may be absent. Its handle then stays empty, and the
// methods that use it skip the drawing.
void SubmarineGameWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    _tutorText = RunNodeOf<engine::Text>(root, "_tutorText");
    _coinsText = RunNodeOf<engine::Text>(root, "_coinsText");
    _distanceText = RunNodeOf<engine::Text>(root, "_distanceText");
    _batteryText = RunNodeOf<engine::Text>(root, "_batteryText");
    if (engine::GameObject* bar = TrainLayout::Node(root, "_batterySlider")) {
        auto& slider = bar->AddComponent<engine::Slider>();
        if (engine::GameObject* fill = bar->Find("fill")) {
            slider.SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
        // The bar stands full until the first SetBattery.
        slider.SetValueWithoutNotify(1);
        _batterySlider = &slider;
    }
    if (engine::GameObject* tap = TrainLayout::Node(root, "_tapButton")) {
        _tapButton = &tap->AddComponent<BasicButton>();
        // A group already on the node is reused; one is added only when there is none, so that the
        // fade has an alpha to drive.
        auto* group = tap->GetComponent<engine::CanvasGroup>();
        _tapButtonGroup = group != nullptr ? group : &tap->AddComponent<engine::CanvasGroup>();
        // The button calls the window's own methods rather than the bound functions, so
        // BindTapButton can change those later without touching the button.
        _tapButton->SetOnDownCallback([this] { PressTapButton(); });
        _tapButton->SetOnUpCallback([this] { ReleaseTapButton(); });
    }
    if (engine::GameObject* close = TrainLayout::Node(root, "_btnClose")) {
        _btnClose = &close->AddComponent<BasicButton>();
    }
    // The virtual call lets a derived window build its own kinds. The controller pointer is null
    // until this has run.
    Layout = BuildLayout();
    _gameController = Layout.Controller;
    if (engine::GameObject* coin = TrainLayout::Node(root, "CollectCoin")) {
        CollectCoin = &engine::RectTransform::Ensure(*coin);
    }
    if (engine::GameObject* battery = TrainLayout::Node(root, "CollectBattery")) {
        CollectBattery = &engine::RectTransform::Ensure(*battery);
    }
}

void SubmarineGameWindow::Init(std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config)
{
    // Comes first because it replaces a null map or config; the IsTutor check below dereferences
    // the map without testing it.
    PrepareRun(std::move(map), std::move(config));
    ShowEventCoin();
    CurrentSubmarine = Game::User != nullptr ? SubmarineEventController::Current() : nullptr;
    _curUserSubmarineData = CurrentSubmarine != nullptr ? CurrentSubmarine->CurUserSubmarineData() : nullptr;
    UserPlaces.clear();
    if (CurrentSubmarine != nullptr && !_curSubmarineMap->IsTutor) {
        // The places arrive best first and are stored reversed: first, second, third becomes
        // third, second, first.
        const auto places = CurrentSubmarine->GetUsersByPlace();
        UserPlaces.assign(places.rbegin(), places.rend());
    }
    if (_gameController != nullptr) {
        // Added before the controller's Init, so the patterns exist by the time the run is set up.
        Layout.AddDefaultPatterns();
        _gameController->Init(*this, _curSubmarineMap, _curConfig);
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayMusic(std::string(SoundManager::SubmarineMusic));
        sound->SetMusicVolume(1, RUN_MUSIC_FADE);
        sound->StopAtmosphere(true);
    }
    // Placed after the controller's Init, so the run starts with the button hidden even if that
    // call showed it.
    HideTapButton();
    if (AdBannerView* banner = RunHudBanner()) {
        banner->RequestBanner();
    }
}

void SubmarineGameWindow::PrepareRun(std::shared_ptr<SubmarineGameMap> map, std::shared_ptr<SubmarineGameConfig> config)
{
    Instance = this;
    // The farm's vehicle sounds keep quiet while a run is on screen.
    Game::IsAtMiniGame = true;
    if (BasicButton* close = _btnClose.Get()) {
        _clicks.Add(close->onClick().Subscribe([this](const engine::Unit&) { Back(); }));
    }
    // A null argument becomes a default-constructed object, so the rest of the window may use both
    // without a check.
    _curSubmarineMap = map != nullptr ? std::move(map) : std::make_shared<SubmarineGameMap>();
    _curConfig = config != nullptr ? std::move(config) : std::make_shared<SubmarineGameConfig>();
}

// Needs both the event's coin item and an Image on the CollectCoin node; otherwise the node is
// left as it is. The empty Catch ends a failed load here, and the run goes on without that icon.
void SubmarineGameWindow::ShowEventCoin()
{
    const auto coin = SubmarineEventController::CoinItem();
    engine::Image* icon = CollectCoin != nullptr ? CollectCoin->GetGameObject().GetComponent<engine::Image>() : nullptr;
    if (coin != nullptr && icon != nullptr) {
        IconPlacer::LoadItemImage(icon, *coin).Catch([](const std::exception_ptr&) {});
    }
}

SubmarineGameLayout SubmarineGameWindow::BuildLayout() { return SubmarineGameLayout::Build(*this); }

// Data from the room wins over the test's own. The result is null when neither is set.
const IUserSubmarineData* SubmarineGameWindow::UserSubmarineData() const
{
    return _curUserSubmarineData != nullptr ? static_cast<const IUserSubmarineData*>(_curUserSubmarineData.get())
                                            : _testSubmarineData.get();
}

// Both the close button and the back key end up here. The window does not close itself; the
// controller decides what an exit request leads to.
void SubmarineGameWindow::Back()
{
    if (_gameController != nullptr) {
        _gameController->OnExitClick();
    }
}

void SubmarineGameWindow::Update()
{
    const WindowsController* windows = Controller.Get();
    const bool current = windows != nullptr && windows->CurrentScreen.Value().Get() == this;
    const engine::EventSystem* events = engine::EventSystem::Current();
    const bool locked = Game::Locker != nullptr && Game::Locker->IsLocked();
    // The window must be on top in this frame and in the previous one. If a back key closes the
    // window above in frame 10, _wasCurrent is still false there and the key is ignored; from
    // frame 11 a new press counts.
    if (current && _wasCurrent && !IsOpening() && !locked && events != nullptr && events->IsBackKeyDown()) {
        Back();
    }
    _wasCurrent = current;
}

// Replaces the earlier pair. An empty function unbinds that side, since both callers test it
// first.
void SubmarineGameWindow::BindTapButton(std::function<void()> onPress, std::function<void()> onRelease)
{
    _onPress = std::move(onPress);
    _onRelease = std::move(onRelease);
}

// Presses stop counting as soon as hiding starts, although the button can still be seen fading
// out.
void SubmarineGameWindow::PressTapButton() const
{
    if (_tapButtonShown && _onPress) {
        _onPress();
    }
}

// Unlike a press, a release is passed on even when the button is hidden, so a press begun before
// HideTapButton still gets its end.
void SubmarineGameWindow::ReleaseTapButton() const
{
    if (_onRelease) {
        _onRelease();
    }
}

void SubmarineGameWindow::ShowTapButton()
{
    _tapButtonShown = true;
    if (BasicButton* button = _tapButton.Get()) {
        // A finished hide leaves the object inactive, so it has to be woken before the fade in.
        button->GetGameObject().SetActive(true);
        button->SetTouchable(true);
    }
    FadeTapButton(1, false);
}

// The flag and touch go off at once, while the object stays active until the fade has ended.
void SubmarineGameWindow::HideTapButton()
{
    _tapButtonShown = false;
    if (BasicButton* button = _tapButton.Get()) {
        button->SetTouchable(false);
    }
    FadeTapButton(0, true);
}

void SubmarineGameWindow::FadeTapButton(float alpha, bool hideAtEnd)
{
    // Ends the running fade first: two tweens would write the same alpha, and an earlier hide
    // could switch off a button that has been shown again since.
    _tapFade.Kill();
    engine::CanvasGroup* group = _tapButtonGroup.Get();
    if (group == nullptr) {
        return;
    }
    group->SetInteractable(!hideAtEnd);
    group->SetBlocksRaycasts(!hideAtEnd);
    // The tween's functions hold handles instead of raw pointers, so a step that comes after the
    // button is gone finds them empty and does nothing.
    const engine::Handle<engine::CanvasGroup> faded(group);
    const engine::Handle<BasicButton> button = _tapButton;
    _tapFade = engine::Tween::To([faded] { return faded ? faded->Alpha() : 0.0f; },
        [faded](float value) {
            if (engine::CanvasGroup* live = faded.Get()) {
                live->SetAlpha(value);
            }
        },
        alpha, RUN_TAP_FADE)
                   .OnComplete([button, hideAtEnd] {
                       if (BasicButton* live = button.Get(); live != nullptr && hideAtEnd) {
                           live->GetGameObject().SetActive(false);
                       }
                   });
}

// The number is kept even without a text node, so Coins() still answers.
void SubmarineGameWindow::SetCoins(int count)
{
    _coins = count;
    if (engine::Text* text = _coinsText.Get()) {
        text->SetText(std::to_string(count));
    }
}

void SubmarineGameWindow::SetDistance(int distance)
{
    _distance = distance;
    if (engine::Text* text = _distanceText.Get()) {
        text->SetText(Utils::Localize("distance", {std::to_string(distance)}));
    }
}

void SubmarineGameWindow::SetBattery(int count)
{
    _battery = count;
    if (engine::Text* text = _batteryText.Get()) {
        text->SetText(std::to_string(count));
    }
    if (engine::Slider* bar = _batterySlider.Get()) {
        // A full battery is read from the controller's config, not the window's own. With a full
        // value of 4, a count of 3 gives 0.75 and a count of 6 is capped at 1. A full value of 0,
        // or no config, gives an empty bar and avoids dividing by zero.
        const int full = _gameController != nullptr && _gameController->Config != nullptr ? _gameController->Config->Battery : 0;
        bar->SetValueWithoutNotify(full > 0 ? std::min(1.0f, static_cast<float>(count) / static_cast<float>(full)) : 0.0f);
    }
}

void SubmarineGameWindow::SetTutorText(const std::string& text)
{
    if (engine::Text* line = _tutorText.Get()) {
        line->SetText(text);
    }
}

void SubmarineGameWindow::OnDestroy()
{
    // Only the registered window clears the shared state. If another run window has taken Instance
    // over, its mini game flag stays on.
    if (Instance.Get() == this) {
        Instance = nullptr;
        Game::IsAtMiniGame = false;
    }
    // The fade and the close button's subscription, whose callback captures this window, end
    // before the base class is torn down.
    _tapFade.Kill();
    _clicks.Clear();
    SwitchFarmObjectsForRun(true);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayMusic(std::string(SoundManager::DefaultMusic));
        sound->SetMusicVolume(1, RUN_MUSIC_FADE);
        sound->PlayAtmosphere(std::string(SoundManager::DefaultAtmosphere));
    }
    AbstractWindow::OnDestroy();
    if (AdBannerView* banner = RunHudBanner()) {
        banner->DestroyBanner();
    }
}
