/*
 * Draws one sport tab: its icon and background, two progress sliders and the time left of a
 * running upgrade. Init stores the sport and window and draws; Select and Deselect flip IsActive
 * and redraw the icon, while Lock and Unlock only tint and set the button. Icon loads are chained
 * on one shared promise, which callers can wait on. The timer text follows the window's
 * OnTimerUpdate while the selected animal trains this sport. OnDestroy ends that subscription and
 * the slider animation.
 */
#include "UI/Screens/TrainingBase/TrainingBaseSport.h"

#include "Static/Racing/SportType.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

// The colour of a sport's picture while it has no art.
constexpr const char* SPORT_KIND = "sport";

constexpr float SPORT_PROGRESS_TIME = 0.5f;

void SportTint(const engine::Handle<engine::Image>& image, const engine::Color& color)
{
    if (engine::Image* shown = image.Get()) {
        shown->SetColor(color);
    }
}

engine::Image* SportSliderImage(const engine::Handle<engine::Slider>& slider)
{
    return slider ? slider->GetGameObject().GetComponent<engine::Image>() : nullptr;
}

} // namespace

// The sport may be null, which makes this the locked slot; the leading :: is needed because the
// member SportType hides the class of the same name.
void TrainingBaseSport::Init(int id, std::shared_ptr<const ::SportType> sportType, TrainingBaseWindow* window)
{
    ID = id;
    SportType = std::move(sportType);
    trainingBaseWindow = window;
    Draw();
}

void TrainingBaseSport::Draw()
{
    DrawIcon();
    // The locked slot has no progress or training time to show, so the sliders and timer are
    // switched off after its icon is drawn.
    if (SportType == nullptr) {
        WindowLayout::SetActive(progressBarMax ? &progressBarMax->GetGameObject() : nullptr, false);
        WindowLayout::SetActive(progressBarCurrent ? &progressBarCurrent->GetGameObject() : nullptr, false);
        WindowLayout::SetActive(timeFieldBG.Get(), false);
        WindowLayout::SetActive(timeField ? &timeField->GetGameObject() : nullptr, false);
    }
}

// The file name carries the state: "swim" gives "swim_a" when active and "swim_i" when not, while
// a tab without a sport uses "lock" in both states.
TrainingBaseSport::IconPromise TrainingBaseSport::DrawIcon()
{
    const std::string path = std::string(TrainingBaseWindow::SportsPath)
        + (SportType != nullptr ? SportType->ModelId + (IsActive ? "_a" : "_i") : std::string("lock"));
    // Done before the check on the path, since the locked slot keeps the same path in both states
    // but its background still has to change.
    if (engine::Image* background = sportBG.Get()) {
        const std::optional<engine::Sprite>& look = IsActive ? selectSpriteSportBG : defaultSpriteSportBG;
        if (look) {
            background->SetSprite(*look);
        }
    }
    // The same picture is not requested twice; the caller gets the promise of the load already
    // made or still running.
    if (!_lastIconString.empty() && path == _lastIconString) {
        return drawIconPromise;
    }
    _lastIconString = path;
    engine::Handle<engine::Image> image = sportImage;
    // A sport without art is named; the slot still to come says it is locked.
    const engine::Sprite standIn = IconStandIn::SpriteOf(SPORT_KIND,
        Utils::Localize(SportType != nullptr ? "race_type_" + std::to_string(SportType->Id) : "training_base_slot_locked"),
        SportType != nullptr ? SportType->ModelId : "lock");
    auto load = [image, path, standIn](const auto&) {
        return image ? IconPlacer::LoadOrStandIn(image.Get(), path, standIn) : IconPromise::Resolved(std::nullopt);
    };
    // One tab's loads go one after another, so the last asked for is the one shown.
    drawIconPromise = drawIconPromise.Then(load, load);
    return drawIconPromise;
}

TrainingBaseSport::IconPromise TrainingBaseSport::Select()
{
    IsActive = true;
    return DrawIcon();
}

TrainingBaseSport::IconPromise TrainingBaseSport::Deselect()
{
    IsActive = false;
    return DrawIcon();
}

// IsActive is untouched, so a locked tab can still be selected and keeps switching between its two
// icons.
void TrainingBaseSport::Lock()
{
    _locked = true;
    Tint(lockedProgressBarColor, lockedSportImageColor);
    if (BasicButton* tab = button.Get()) {
        tab->SetLock(true, false, false);
    }
}

void TrainingBaseSport::Unlock()
{
    _locked = false;
    // White takes the place of both locked colours, so the sliders and icon show untinted.
    Tint(engine::Color::White(), engine::Color::White());
    if (BasicButton* tab = button.Get()) {
        tab->SetLock(false, false, false);
    }
}

void TrainingBaseSport::Tint(const engine::Color& sliders, const engine::Color& icon)
{
    if (engine::Image* current = SportSliderImage(progressBarCurrent)) {
        current->SetColor(sliders);
    }
    if (engine::Image* max = SportSliderImage(progressBarMax)) {
        max->SetColor(sliders);
    }
    SportTint(progressBarMaxBG, sliders);
    SportTint(sportImage, icon);
}

void TrainingBaseSport::SetProgress(float currentProgress, float maxProgress)
{
    // The running animation must stop first, or two would write to the same sliders.
    anim.Kill();
    engine::Handle<engine::Slider> current = progressBarCurrent;
    engine::Handle<engine::Slider> max = progressBarMax;
    anim = engine::Tween::To(
        [current, max] {
            // The start is read from the sliders themselves, so a call made midway continues from
            // the values on screen. Both sliders travel as one vector: x is the current progress,
            // y the maximum.
            return engine::Vector2{current ? current->Value() : 0.0f, max ? max->Value() : 0.0f};
        },
        [current, max](engine::Vector2 value) {
            if (current) {
                current->SetValue(value.x);
            }
            if (max) {
                max->SetValue(value.y);
            }
        },
        engine::Vector2{currentProgress, maxProgress}, SPORT_PROGRESS_TIME)
               .SetLink(LifeToken());
}

void TrainingBaseSport::UpdateSportTimer(const UserRacingAnimal* selectedAnimal)
{
    // An animal upgrades one property at a time as seen here, so the time appears only on the tab
    // whose sport id equals UpgradingPropertyId.
    const bool training = selectedAnimal != nullptr && SportType != nullptr && selectedAnimal->UpgradeTimeLeft() > 0
        && selectedAnimal->UpgradingPropertyId == SportType->Id;
    WindowLayout::SetActive(timeFieldBG.Get(), training);
    WindowLayout::SetActive(timeField ? &timeField->GetGameObject() : nullptr, training);
    if (training) {
        WindowLayout::SetText(timeField, TextFormatting::GetNumericTime(selectedAnimal->UpgradeTimeLeft()));
        // Drops the former subscription first, so repeated calls do not pile up handlers for the
        // same tick.
        _timer.Dispose();
        if (TrainingBaseWindow* window = trainingBaseWindow.Get()) {
            _timer = window->OnTimerUpdate.Subscribe([this] { TimeFieldUpdate(); });
        }
    } else if (selectedAnimal != nullptr) {
        _timer.Dispose();
    }
}

// Runs on the window's timer and asks for the selected animal anew, so the text follows the
// present selection; with none it becomes empty.
void TrainingBaseSport::TimeFieldUpdate()
{
    if (!timeField) {
        return;
    }
    const TrainingBaseWindow* window = trainingBaseWindow.Get();
    const UserRacingAnimal* animal = window != nullptr ? window->SelectedAnimal().get() : nullptr;
    WindowLayout::SetText(timeField, animal != nullptr ? TextFormatting::GetNumericTime(animal->UpgradeTimeLeft()) : "");
}

void TrainingBaseSport::OnDestroy()
{
    // The handler captures this tab, so it must not outlive it.
    _timer.Dispose();
    anim.Kill();
}
