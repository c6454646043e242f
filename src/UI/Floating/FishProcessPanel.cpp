/*
 * Fills the panel once with what stays fixed and then keeps refreshing what runs. Init checks the
 * object, shows the name, product and skin bonus, and starts a timer whose Refresh rewrites the
 * time left and the speed-up price. The panel closes itself through its host on two paths: when no
 * time is left, and after a successful speed-up.
 */
#include "UI/Floating/FishProcessPanel.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/SkinItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/ProcessPanelTexts.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserSkin.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <cmath>

engine::GameObject& FishProcessPanel::Init(::MapObject* obj)
{
    // The check comes first, since ShowConstants dereferences the object's model without testing
    // it.
    MapObjectProductionAbstract& production = ProcessPanelTexts::CheckedProduction(*this, obj);
    _production = &production;
    ShowConstants(production);
    if (ButtonTextIcon* button = diamondButton.Get()) {
        button->SetOnDoubleClick([this] { SpeedUp(); });
    }
    // The first refresh fills in the timer and the price before the first interval has passed.
    Refresh();
    _updateTimer.Dispose();
    // A panel destroyed before it woke hears no OnDestroy: the timer checks that it is still there.
    _updateTimer = engine::FrameStreams::Interval(TIMER_INTERVAL, [self = engine::Handle<FishProcessPanel>(this)] {
        if (FishProcessPanel* panel = self.Get()) {
            panel->Refresh();
        }
    });
    return UiPanelBase::Init(obj, true);
}

void FishProcessPanel::PlaySoundSpeedUp() { ProcessPanelTexts::PlaySoundSpeedUp(); }

void FishProcessPanel::OnDestroy()
{
    if (ButtonTextIcon* button = diamondButton.Get()) {
        button->onClick().Clear();
    }
    _updateTimer.Dispose();
    UiPanelBase::OnDestroy();
}

bool FishProcessPanel::SkinAvailable() const { return PremiumSkin != nullptr && PremiumSkin->IsAvailable(); }

void FishProcessPanel::ShowConstants(const MapObjectProductionAbstract& obj)
{
    ProcessPanelTexts::SetText(instantlyGrowText.Get(), Game::Localize("speedup_fish"));
    // Without an available skin the texts below fall back: the name is the entity's, or empty, and
    // both skin texts are hidden.
    const std::shared_ptr<SkinItem> skin = SkinAvailable() ? PremiumSkin->Item() : nullptr;
    const ::UserMapObject& model = *obj.UserMapObject;
    ProcessPanelTexts::SetText(fieldName.Get(), skin != nullptr ? Game::Localize(skin->ModelId)
            : model.Entity != nullptr                           ? model.Entity->Name()
                                                                : std::string());
    ProcessPanelTexts::ShowResult(obj, nullptr, resultContractImage.Get(), resultContractCountText.Get());
    ProcessPanelTexts::Show(fieldLifeTimerText.Get(), skin != nullptr);
    ProcessPanelTexts::Show(buffValue.Get(), skin != nullptr);
    if (skin != nullptr && !skin->Buffs.empty()) {
        // The bonus is rounded to a whole number, halves away from zero: 12.5 shows as -13%.
        const auto percent = static_cast<long>(std::lround(skin->Buffs.front().Percent));
        ProcessPanelTexts::SetText(buffValue.Get(), "-" + std::to_string(percent) + "%");
    }
}

void FishProcessPanel::Refresh()
{
    const MapObjectProductionAbstract* obj = _production.Get();
    // The object may go while the panel is still open, and the timer may still tick while the
    // panel closes; neither case is refreshed.
    if (obj == nullptr || IsClosing()) {
        return;
    }
    const UserMapObjectSlot* slot = obj->GetActiveOrCompletedSlot();
    // No slot counts as no time left, so the panel then closes just as it does for a finished
    // catch, and the button keeps its last price.
    const std::int64_t timeLeft = slot != nullptr ? slot->TimeLeft() : 0;
    ProcessPanelTexts::SetText(growTimerText.Get(), TextFormatting::GetNumericTime(timeLeft, true, true));
    if (ButtonTextIcon* button = diamondButton.Get(); button != nullptr && slot != nullptr) {
        button->SetText(std::to_string(slot->GetMoney2ForSpeedUp()));
    }
    if (timeLeft == 0) {
        VariablePanelLoader::CloseThroughHost(*this);
        return;
    }
    if (SkinAvailable()) {
        ProcessPanelTexts::SetText(fieldLifeTimerText.Get(), ProcessPanelTexts::UseTimeLeft(PremiumSkin->TimeLeft()));
    }
}

void FishProcessPanel::SpeedUp()
{
    MapObjectProductionAbstract* obj = _production.Get();
    // Without success the panel stays open and no sound plays.
    if (obj != nullptr && obj->SpeedUpContract(nullptr, std::nullopt)) {
        PlaySoundSpeedUp();
        VariablePanelLoader::CloseThroughHost(*this);
    }
}
