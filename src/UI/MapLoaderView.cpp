/*
 * Runs the loading curtain: Show plays "in" and then starts the tips, while Hide plays "out" and
 * then deactivates the object. `_animationPromise` holds the latest animation, mostly together
 * with the step that follows it, and later calls chain on it to keep their order. ShowInstant and
 * ResumePlay work as a pair that puts the curtain up without "in" and plays "out" later. Callbacks
 * that touch the view hold a Handle instead of `this`, since the view may be destroyed before an
 * animation or a wait ends.
 */
#include "UI/MapLoaderView.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Degrees a frame, clockwise.
constexpr float SPIN_STEP = -2.0f;
// The curtain's art is drawn for a square: twice its size covers a 2:1 screen.
constexpr float MIN_COVER_SCALE = 2.0f;

// False as well while there is no localization, so tips are then skipped instead of shown as raw
// keys.
bool HasText(const std::string& key) { return Game::Localization != nullptr && Game::Localization->ContainsKey(key); }

// The rejection that ends the chain of tips; RunTips swallows it.
std::exception_ptr CurtainGone() { return std::make_exception_ptr(std::runtime_error("the loading screen is hidden")); }

// A whole number with its thousands grouped by ",".
std::string Grouped(long long value)
{
    // The sign is taken off first so that it doesn't count as a digit. 1234567 gets a comma at 4,
    // then at 1, giving "1,234,567"; working from the right keeps the remaining positions valid.
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

} // namespace

// One property shared by all views, created on first use. Show and Hide change it before their
// animation plays, so it turns false while the curtain is still moving out.
engine::ReactiveProperty<bool>& MapLoaderView::IsVisible()
{
    static engine::ReactiveProperty<bool> visible{false};
    return visible;
}

float MapLoaderView::CoverScale(float width, float height)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative sizes,
    // before any division.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        return MIN_COVER_SCALE;
    }
    // A 1920 x 1080 screen has a ratio of about 1.78 and gets 2; 2400 x 1000 gets 2.4, and so does
    // 1000 x 2400.
    return std::max({width / height, height / width, MIN_COVER_SCALE});
}

bool MapLoaderView::IsActive() const { return GetGameObject().ActiveSelf(); }

engine::Promise<void> MapLoaderView::Show(int mapId)
{
    if (_isHiding) {
        engine::Handle<MapLoaderView> self(this);
        // Hide's own follow-up has run by then, so `_isHiding` is false and the object inactive,
        // and the repeated Show passes both early checks.
        return _animationPromise.Then([self, mapId] {
            MapLoaderView* view = self.Get();
            return view != nullptr ? view->Show(mapId) : engine::Promise<void>::Resolved();
        });
    }
    if (IsActive()) {
        return engine::Promise<void>::Resolved();
    }
    IsVisible().SetValue(true);
    engine::Log::Write(engine::LogLevel::Info, "[MapLoaderView] Show Map Loader");
    _lastMapId = mapId;
    ClearTexts();
    HideCircle();
    _isShowing = true;
    ApplyCoverScale();
    // Reset here, not reported as a progress step.
    MapLoaderView::SetProgress(0);
    ShowProgressText(false);
    Raise();
    engine::Handle<MapLoaderView> self(this);
    _animationPromise = Play("in").Then([self, mapId] {
        if (MapLoaderView* view = self.Get()) {
            view->_isShowing = false;
            view->ShowProgressText(true);
            view->ShowCircle();
            view->RunTips(mapId);
        }
    });
    return _animationPromise;
}

void MapLoaderView::SetProgress(float value)
{
    _progress = value;
    // Rounded to a whole number before grouping: 1234.5 is shown as "1,235".
    _progressText = Game::Localize("downloading_res_2", {Grouped(std::llround(value))});
    if (text != nullptr) {
        text->SetText(_progressText);
    }
}

engine::Promise<void> MapLoaderView::Hide()
{
    IsVisible().SetValue(false);
    // A second Hide shares the running "out" instead of starting another.
    if (_isHiding) {
        return _animationPromise;
    }
    engine::Log::Write(engine::LogLevel::Info, "[MapLoaderView] Hide Map Loader");
    ClearTexts();
    HideCircle();
    _isHiding = true;
    // Drops an "out" held by ShowInstant, so that a later ResumePlay does not play it again.
    _outHeld = false;
    engine::Handle<MapLoaderView> self(this);
    _animationPromise = Play("out").Then([self] {
        if (MapLoaderView* view = self.Get()) {
            view->GetGameObject().SetActive(false);
            view->_isHiding = false;
        }
    });
    return _animationPromise;
}

// The animation hook plays whole animations, so holding "out" at its first
// frame means not starting it yet.
void MapLoaderView::ShowInstant()
{
    IsVisible().SetValue(true);
    ClearTexts();
    HideCircle();
    ApplyCoverScale();
    Raise();
    _outHeld = true;
}

void MapLoaderView::ResumePlay()
{
    // Without a held "out" this only waits for the current animation and then deactivates the
    // object.
    if (_outHeld) {
        _outHeld = false;
        _animationPromise = Play("out");
    }
    engine::Handle<MapLoaderView> self(this);
    _animationPromise
        .Then([self] {
            if (MapLoaderView* view = self.Get()) {
                view->GetGameObject().SetActive(false);
            }
        })
        .Done();
}

void MapLoaderView::ShowCircle()
{
    if (loaderImage != nullptr && !loaderImage->ActiveSelf()) {
        loaderImage->SetActive(true);
    }
}

void MapLoaderView::HideCircle()
{
    if (loaderImage != nullptr) {
        loaderImage->SetActive(false);
    }
}

void MapLoaderView::Update()
{
    if (loaderImage != nullptr) {
        engine::Transform& circle = loaderImage->GetTransform();
        // The step is per call, not per second: 180 calls make a full turn.
        circle.SetLocalRotation(circle.LocalRotation() + SPIN_STEP);
    }
}

engine::Promise<void> MapLoaderView::Play(const std::string& name) const
{
    // With no animation hook set the promise is already resolved, so showing and hiding still
    // complete.
    return Animation ? Animation(name) : engine::Promise<void>::Resolved();
}

void MapLoaderView::ClearTexts()
{
    for (engine::Text* shown : {text, textTips}) {
        if (shown != nullptr) {
            shown->SetText("");
        }
    }
}

// Over the layers beside it, whenever they were made.
void MapLoaderView::Raise()
{
    GetGameObject().SetAsLastSibling();
    GetGameObject().SetActive(true);
}

void MapLoaderView::ApplyCoverScale()
{
    if (skeletonAnimation != nullptr) {
        const float scale = CoverScale(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
        skeletonAnimation->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void MapLoaderView::ShowProgressText(bool active)
{
    if (text != nullptr) {
        text->GetGameObject().SetActive(active);
    }
}

void MapLoaderView::RunTips(int mapId)
{
    engine::Handle<MapLoaderView> self(this);
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const char* stage : {PRELOADER_START_TEXT, PRELOADER_CREATE_OBJECTS_TEXT, PRELOADER_CREATE_CLOUDS_TEXT,
             PRELOADER_CREATE_QUESTS_TEXT, PRELOADER_CREATE_MINI_GAME_TEXT}) {
        // Each stage starts only when the previous one, sub-tips included, has finished. A
        // rejection skips the remaining stages.
        chain = chain.Then([self, stage, mapId] {
            MapLoaderView* view = self.Get();
            return view != nullptr ? view->TipStep(stage, mapId, true)
                                   : engine::Promise<void>::Rejected(CurtainGone());
        });
    }
    chain.Catch([](std::exception_ptr) {}).Done();
}

engine::Promise<void> MapLoaderView::TipStep(std::string key, int mapId, bool withSubTips)
{
    if (!IsActive()) {
        return engine::Promise<void>::Rejected(CurtainGone());
    }
    // For map 3 the text "<key>_3" is preferred to the plain "<key>". A tip with neither resolves
    // at once and takes no time.
    const std::string mapKey = key + "_" + std::to_string(mapId);
    const bool ownTips = HasText(mapKey);
    const std::string textKey = ownTips ? mapKey : key;
    if (!HasText(textKey)) {
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<MapLoaderView> self(this);
    const float duration = TipDuration;
    // Waits for the latest animation. If that is Hide's "out", the object is inactive afterwards,
    // and the check below ends the tips.
    engine::Promise<void> shown = _animationPromise.Then([self, textKey, duration] {
        MapLoaderView* view = self.Get();
        if (view == nullptr || !view->IsActive()) {
            return engine::Promise<void>::Rejected(CurtainGone());
        }
        if (view->textTips != nullptr) {
            view->textTips->SetText(Game::Localize(textKey));
        }
        return Utils::Wait(duration);
    });
    // Sub-tips follow only a tip written for this map; passing false for them below keeps the
    // recursion one level deep.
    if (!ownTips || !withSubTips) {
        return shown;
    }
    for (int sub = 1; sub <= 4; ++sub) {
        shown = shown.Then([self, key, sub, mapId] {
            MapLoaderView* view = self.Get();
            // For map 3 the first sub-tip looks up "<key>1_3", then "<key>1"; missing numbers are
            // passed over.
            return view != nullptr ? view->TipStep(key + std::to_string(sub), mapId, false)
                                   : engine::Promise<void>::Rejected(CurtainGone());
        });
    }
    return shown;
}
