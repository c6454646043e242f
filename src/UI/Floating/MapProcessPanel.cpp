/*
 * Drives the panel purely through callbacks that must be set before Init. Init writes the name and
 * wires the button, while Refresh, run by the timer and on enabling, tests for closing and then
 * writes the progress, time and price.
 */
#include "UI/Floating/MapProcessPanel.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/VariablePanelLoader.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

engine::GameObject& MapProcessPanel::Init(::MapObject* obj)
{
    Init();
    return UiPanelBase::Init(obj, true);
}

void MapProcessPanel::Init()
{
    if (NameGetter && nameText) {
        nameText->SetText(NameGetter());
    }
    // The flag is set once a button was found, so an Init without one lets a later Init try again.
    if (!buttonInit) {
        WireButton();
    }
    Refresh();
}

void MapProcessPanel::InitIntervalUpdateUpdate(float interval)
{
    Init();
    sub.Dispose();
    Refresh();
    sub = engine::FrameStreams::Interval(interval, [this] { Refresh(); });
}

void MapProcessPanel::Refresh()
{
    // Runs before the activity test, so that a hook can switch a hidden panel back on.
    if (BeforeRefresh) {
        BeforeRefresh(*this);
    }
    if (!GetGameObject().ActiveInHierarchy() || IsClosing()) {
        return;
    }
    if (CloseCondition && CloseCondition()) {
        VariablePanelLoader::CloseThroughHost(*this);
        return;
    }
    if (ProgressGetter && progressSlider) {
        progressSlider->SetMinValue(0.0f);
        progressSlider->SetMaxValue(1.0f);
        progressSlider->SetValue(ProgressGetter());
    }
    if (GetterTime && timeText && GetterTime->ShouldGet()) {
        timeText->SetText(GetterTime->Get());
    }
    if (ButtonTextGetter && button && ButtonTextGetter->ShouldGet()) {
        button->SetText(ButtonTextGetter->Get());
    }
}

// Refreshes are skipped while the panel is inactive, so it catches up here.
void MapProcessPanel::OnEnable() { Refresh(); }

void MapProcessPanel::OnDestroy()
{
    sub.Dispose();
    _plainClick.Dispose();
    UiPanelBase::OnDestroy();
}

// During the main tutorial one tap speeds up; otherwise a confirming second tap is needed.
void MapProcessPanel::WireButton()
{
    ButtonText* speedUp = button.Get();
    if (speedUp == nullptr) {
        return;
    }
    buttonInit = true;
    // The tutorial is looked at once, when wiring; the chosen kind of tap then stays with this
    // panel.
    const TutorController* tutor = Game::Tutor();
    if (tutor != nullptr && tutor->IsMainTutor()) {
        _plainClick = speedUp->onClick().Subscribe([this](const engine::Unit&) { RunButtonAction(); });
    } else {
        speedUp->SetOnDoubleClick([this] { RunButtonAction(); }, std::nullopt, 0);
    }
}

void MapProcessPanel::RunButtonAction() const
{
    if (ButtonAction) {
        ButtonAction();
    }
}
