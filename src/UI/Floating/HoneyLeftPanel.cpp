/*
 * Picks a text key from the concrete kind of map object and keeps a text and a slider in step with
 * the target's current count. Init ends the previous timer, the kind's method hands its key to
 * StartRefresh, and Refresh does the writing. Its result steers the timer: false means there is no
 * model to read, and the polling ends.
 */
#include "UI/Floating/HoneyLeftPanel.h"

#include "Map/MapObjects/MapObjectHoneyFlower.h"
#include "Map/MapObjects/MapObjectMushroomGlade.h"
#include "Map/MapObjects/MapObjectPeanutBush.h"
#include "Map/MapObjects/MapObjectTruffelGlade.h"
#include "Static/Entities/EntityLevel.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <utility>

engine::GameObject& HoneyLeftPanel::Init(::MapObject* obj)
{
    engine::GameObject& shown = UiPanelBase::Init(obj, true);
    // Ends the timer of an earlier object before the kind is tested, so an object of none of these
    // kinds leaves no old target being written.
    sub.Dispose();
    if (auto* flower = dynamic_cast<MapObjectHoneyFlower*>(obj)) {
        InitAsFlower(*flower);
    } else if (auto* glade = dynamic_cast<MapObjectMushroomGlade*>(obj)) {
        InitAsMushroom(*glade);
    } else if (auto* bush = dynamic_cast<MapObjectPeanutBush*>(obj)) {
        InitAsPeanut(*bush);
    } else if (auto* truffels = dynamic_cast<MapObjectTruffelGlade*>(obj)) {
        InitAsTruffel(*truffels);
    }
    return shown;
}

void HoneyLeftPanel::InitAsFlower(MapObjectAnimalCollectorTarget& target) { StartRefresh(target, "nectar_left"); }

void HoneyLeftPanel::InitAsMushroom(MapObjectAnimalCollectorTarget& target) { StartRefresh(target, "mushrooms_left"); }

void HoneyLeftPanel::InitAsPeanut(MapObjectAnimalCollectorTarget& target) { StartRefresh(target, "peanuts_left"); }

void HoneyLeftPanel::InitAsTruffel(MapObjectAnimalCollectorTarget& target) { StartRefresh(target, "truffels_left"); }

void HoneyLeftPanel::StartRefresh(MapObjectAnimalCollectorTarget& target, std::string textKey)
{
    // With no model at the start no timer is made. The key is still needed here, so it is moved
    // into the callback only afterwards.
    if (!Refresh(&target, textKey)) {
        return;
    }
    // The callback holds handles instead of raw pointers, as the target or the panel may be
    // destroyed between two ticks.
    engine::Handle<MapObjectAnimalCollectorTarget> watched(&target);
    engine::Handle<HoneyLeftPanel> self(this);
    sub = engine::FrameStreams::Interval(REFRESH_SECONDS, [self, watched, key = std::move(textKey)] {
        HoneyLeftPanel* panel = self.Get();
        if (panel != nullptr && !panel->Refresh(watched.Get(), key)) {
            panel->sub.Dispose();
        }
    });
}

bool HoneyLeftPanel::Refresh(const MapObjectAnimalCollectorTarget* target, const std::string& textKey)
{
    const UserMapObjectAnimalCollectorTarget* model = target != nullptr ? target->UserMapObjectTarget() : nullptr;
    if (model == nullptr) {
        return false;
    }
    const int current = model->GetCurrentCount();
    if (engine::Slider* slider = progressSlider.Get()) {
        // With 20 slots and a count of 7 the slider stands at 7 of 20 and the text receives "7";
        // without a level the maximum is 0.
        slider->SetMaxValue(model->Level != nullptr ? static_cast<float>(model->Level->MaxSlots) : 0.0f);
        slider->SetValue(static_cast<float>(current));
    }
    if (engine::Text* shown = text.Get()) {
        shown->SetText(Utils::Localize(textKey, {std::to_string(current)}));
    }
    return true;
}

void HoneyLeftPanel::OnDestroy()
{
    sub.Dispose();
    UiPanelBase::OnDestroy();
}
