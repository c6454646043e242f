/*
 * Drives a panel over an unfinished build from a half-second timer. Init checks the object, fills
 * the buttons and starts the timer; Refresh then compares the model's price and time with the last
 * values shown and redraws what changed. SpeedUp and WatchAdvert both close the panel, so an
 * advert's result goes to the static AfterAdvert, which may open another panel and call StartAnim
 * on it. The _isAnim flag keeps Refresh off the timer text while the tween runs and pairs the
 * input lock with its unlock.
 */
#include "UI/Floating/BuildProcessPanel.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObject.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Utils/Util.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

float EaseInOutQuart(float t)
{
    return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

bool AdvertAvailable(int point)
{
    AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(point, true);
}

} // namespace

// The three checks come before the base Init, so a refused object leaves the panel as it was.
engine::GameObject& BuildProcessPanel::Init(::MapObject* obj)
{
    const std::string name = ClassName();
    if (obj == nullptr) {
        throw std::invalid_argument(name + " MapObject is not MapObjectProductionAbstract");
    }
    if (obj->UserMapObject == nullptr) {
        throw std::invalid_argument(name + " MapObject have not UserMapObject");
    }
    if (obj->UserMapObject->BuildTimeLeft() <= 0) {
        throw std::invalid_argument(name + " MapObject is built");
    }
    UiPanelBase::Init(obj, true);
    SetText(instantlyBuildText, Game::Localize("speedup_build"));
    SetText(mapObjectName, obj->UserMapObject->Entity != nullptr ? obj->UserMapObject->Entity->Name() : std::string());
    // Must run before UpdateAdvertButtons, which reads the _lastSpeedUpCost set here and hides the
    // adverts while it is zero or less.
    SetupSpeedUpButton();
    UpdateAdvertButtons();
    _updateTimer.Dispose();
    // A panel destroyed before it woke hears no OnDestroy: the timer checks that it is still there.
    _updateTimer = engine::FrameStreams::Interval(TIMER_INTERVAL, [self = engine::Handle<BuildProcessPanel>(this)] {
        if (BuildProcessPanel* panel = self.Get()) {
            panel->Refresh();
        }
    });
    // No unfinished build has -1 seconds left, so the Refresh below shows the time at once, even
    // when the panel is initialised again with the same time.
    _lastBuildTime = -1;
    Refresh();
    return GetGameObject();
}

void BuildProcessPanel::StartAnim(std::int64_t startBuildTimeLeft, std::int64_t endBuildTimeLeft)
{
    // Ends a count-down still marked as running, so that its lock is released before a new one is
    // taken.
    StopAnim();
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    _isAnim = true;
    const auto start = static_cast<float>(startBuildTimeLeft);
    const auto end = static_cast<float>(endBuildTimeLeft);
    auto progress = std::make_shared<float>(0.0f);
    // The tween runs linearly from 0 to 1 and the easing is applied by hand in the setter. From
    // 1000 to 200 seconds, t = 0.25 shows 975 and t = 0.5 shows 600.
    _anim = engine::Tween::To([progress] { return *progress; },
        [this, progress, start, end](float t) {
            *progress = t;
            ShowTime(static_cast<std::int64_t>(std::lround(start + (end - start) * EaseInOutQuart(t))));
        },
        1.0f, ANIM_TIME);
    // Completion and kill both lead to StopAnim, so input is unlocked however the tween ends; a
    // second call finds _isAnim false and returns.
    _anim.SetEase(engine::Ease::Linear).SetLink(LifeToken()).OnComplete([this] { StopAnim(); }).OnKill([this] {
        StopAnim();
    });
}

void BuildProcessPanel::PlaySoundSpeedUp()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

void BuildProcessPanel::OnDestroy()
{
    _updateTimer.Dispose();
    _plainClick.Dispose();
    _anim.Kill();
    // Releases the input lock even if the kill above raised no callback.
    StopAnim();
    UiPanelBase::OnDestroy();
}

::UserMapObject* BuildProcessPanel::Model() const
{
    ::MapObject* obj = MapObject();
    return obj != nullptr ? obj->UserMapObject.get() : nullptr;
}

// Rebinds the button from scratch for the current price. Both kinds of handler are removed first,
// because a price that drops to zero turns a confirmed purchase into a plain click.
void BuildProcessPanel::SetupSpeedUpButton()
{
    ::UserMapObject* model = Model();
    ButtonTextIcon* button = diamondButton.Get();
    if (model == nullptr || button == nullptr) {
        return;
    }
    _lastSpeedUpCost = model->GetMoney2ForBuildSpeedUp();
    button->ResetDoubleClick();
    button->onClick().Clear();
    _plainClick.Dispose();
    // At price 0 the button shows the free label without an icon and acts on one click; at price 5
    // it shows "5" with the icon and needs a double click.
    const bool free = _lastSpeedUpCost < 1;
    button->SetText(free ? Game::Localize("free_btn") : std::to_string(_lastSpeedUpCost));
    Util::SetActive(button->Icon(), !free);
    if (free) {
        _plainClick = button->onClick().Subscribe([this](const engine::Unit&) { SpeedUp(); });
    } else {
        button->SetOnDoubleClick([this] { SpeedUp(); });
    }
}

void BuildProcessPanel::UpdateAdvertButtons()
{
    ::UserMapObject* model = Model();
    _adPoint = model != nullptr && model->Level != nullptr ? model->Level->BuildSpeedUpAdvId : 0;
    engine::Transform* row = advRow ? &advRow->GetTransform() : nullptr;
    // An advert id of 0 means the level offers no advert, and a build that is already free to
    // finish needs none.
    if (_adPoint == 0 || _lastSpeedUpCost <= 0 || model == nullptr) {
        Util::SetActive(row, false);
        Util::SetActive(advInstantButton.Get(), false);
        return;
    }
    _speedTime = model->Level->BuildSpeedUpAdvTime;
    if (ButtonTextIcon* button = advButton.Get()) {
        button->SetText("-" + TextFormatting::GetCharNumericTime(_speedTime, true, -1, false));
        button->onClick().Clear();
        button->onClick().Subscribe([this](const engine::Unit&) { WatchAdvert(); });
    }
    if (BasicButton* button = advInstantButton.Get()) {
        button->onClick().Clear();
        button->onClick().Subscribe([this](const engine::Unit&) { WatchAdvert(); });
    }
    const bool available = AdvertAvailable(_adPoint);
    // Picks one of the two advert buttons. With a cut of 300 seconds, 299 left shows the instant
    // button, while 500 left shows the row with the "-" time.
    const bool finishes = model->BuildTimeLeft() < _speedTime;
    Util::SetActive(row, available && !finishes);
    Util::SetActive(advInstantButton.Get(), available && finishes);
    // Logged when the advert goes from unavailable to available, not on each timer tick that finds
    // it still there.
    if (available && !_wasAdvert) {
        ServerLogs::OnAdvertSeen(_adPoint);
    }
    _wasAdvert = available;
}

// A closing panel's buttons may already be gone while its timer still ticks.
void BuildProcessPanel::Refresh()
{
    ::UserMapObject* model = Model();
    if (model == nullptr || IsClosing()) {
        return;
    }
    // The button is rebuilt just when the price changes; doing it on every tick would keep
    // resetting a double click the player has begun.
    if (model->GetMoney2ForBuildSpeedUp() != _lastSpeedUpCost) {
        SetupSpeedUpButton();
    }
    const std::int64_t timeLeft = model->BuildTimeLeft();
    // While the count-down runs, the tween owns the text; writing the real time here would make it
    // jump.
    if (!_isAnim && timeLeft != _lastBuildTime) {
        _lastBuildTime = timeLeft;
        ShowTime(timeLeft);
    }
    if (_adPoint != 0 && _lastSpeedUpCost > 0) {
        UpdateAdvertButtons();
    }
}

void BuildProcessPanel::ShowTime(std::int64_t seconds) { SetText(buildTimerText, TextFormatting::GetNumericTime(seconds, true, true)); }

// Spends nothing itself: it checks that the player can afford the last price shown, hands the work
// to the map object and closes the panel whether or not the build was sped up.
void BuildProcessPanel::SpeedUp()
{
    ::MapObject* obj = MapObject();
    ::UserMapObject* model = Model();
    const bool enough = Game::Checks != nullptr && Game::Static != nullptr && Game::Static->Items != nullptr
        && Game::Static->Items->Money2() != nullptr
        && Game::Checks->EnoughItems(*Game::Static->Items->Money2(), _lastSpeedUpCost, 0, true, false);
    // The build may have finished since the button was drawn, so the time is checked again. A
    // non-null model also proves obj non-null, as Model reads it through the same object.
    if (enough && model != nullptr && model->BuildTimeLeft() > 0) {
        obj->SpeedUpBuild();
    }
    VariablePanelLoader::CloseThroughHost(*this);
}

void BuildProcessPanel::WatchAdvert()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    // The flag is not cleared again, so one panel starts at most one advert however often its
    // buttons are clicked.
    if (_isShowedAd || adverts == nullptr) {
        return;
    }
    _isShowedAd = true;
    // The manager, the building and the cut are taken before the panel closes, because the advert
    // ends later, when this panel may be gone. The callback therefore captures these and not the
    // panel.
    auto* host = GetComponentInParent<VariablePanelLoader>(true);
    engine::Handle<FloatingPanelsManager> manager(host != nullptr ? host->Manager() : Game::FloatingPanels());
    engine::Handle<::MapObject> target(MapObject());
    const std::int64_t speedTime = _speedTime;
    VariablePanelLoader::CloseThroughHost(*this);
    adverts->ShowAdPromise(_adPoint).Done(
        [manager, target, speedTime](const AdOptions& adOptions) {
            // The building can disappear while the advert plays; its handle is then empty and the
            // result is dropped. A failed advert goes to the empty handler below and leaves the
            // build time unchanged.
            if (target) {
                AfterAdvert(manager.Get(), *target, speedTime, adOptions);
            }
        },
        [](const std::exception_ptr&) {});
}

void BuildProcessPanel::AfterAdvert(
    FloatingPanelsManager* manager, ::MapObject& obj, std::int64_t speedTime, const AdOptions& adOptions)
{
    if (obj.UserMapObject == nullptr) {
        return;
    }
    // Read before the cut, as it is both the start of the count-down and the test for whether the
    // advert covered all the time left.
    const std::int64_t start = obj.UserMapObject->BuildTimeLeft();
    SpeedUpBuildForAd(obj, adOptions);
    if (start < speedTime || manager == nullptr) {
        return;
    }
    const std::int64_t end = obj.UserMapObject->BuildTimeLeft();
    if (auto* reopened = dynamic_cast<BuildProcessPanel*>(manager->OpenBuildingBuildNewPanel(obj))) {
        // With 1000 seconds left and a cut of 300, the text runs from 1000 to 698, not 700, since
        // the real time also falls by about two seconds while the animation plays. The floor of 0
        // keeps a short remainder from going negative.
        reopened->StartAnim(start, std::max<std::int64_t>(end - ANIM_END_MARGIN, 0));
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundFishClick();
    }
}

// The model takes the cut; a build it finishes shows its built art.
void BuildProcessPanel::SpeedUpBuildForAd(::MapObject& obj, const AdOptions& adOptions)
{
    if (obj.UserMapObject->SpeedUpBuildAdv(&adOptions) && obj.UserMapObject->BuildTimeLeft() <= 0) {
        obj.UpdateContent();
    }
}

void BuildProcessPanel::StopAnim()
{
    if (!_isAnim) {
        return;
    }
    // Cleared before Refresh, which would otherwise skip the text; the real time left then
    // replaces the last animated value.
    _isAnim = false;
    Refresh();
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
}
