/*
 * Shows a speed-up house's charge by polling its model into TimeLeft, whose changes redraw the bar
 * and texts through OnTimeLeft. OnAwake makes that subscription, and Init binds the house, starts
 * the timer and wires the upgrade button. Init can run again for another house, so it drops the
 * earlier timer and click subscription first. The house is held by handle and its model is looked
 * up at each use.
 */
#include "UI/Floating/BoostPanel.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectSpeedupHouse.h"
#include "Map/MapTouchController.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr engine::Vector3 AboveHouse{0.0f, 1.0f, 0.0f};
// These are compared letter for letter with the entity's ModelId; a house that matches neither
// gets the gears.
constexpr std::string_view PUMP_HOUSE = "PumpHouse";
constexpr std::string_view THRESHER = "Tresher";
// A kind's pictures without their art: the resource a tile named after it, the back a plain light tile.
constexpr std::string_view BOOST_RESOURCE_KIND = "boost_resource";
const engine::Color BOOST_BACK_FILL{0.93f, 0.9f, 0.8f, 1};

// The picture, or the stand-in while its art is not there.
void SetPicture(engine::Image* image, const std::optional<engine::Sprite>& picture, engine::Sprite standIn)
{
    if (image == nullptr) {
        return;
    }
    image->SetSprite(picture);
    if (picture) {
        IconPlacer::LoadOrStandIn(image, picture->PicturePath, std::move(standIn)).Done();
    }
}

} // namespace

engine::GameObject& BoostPanel::Init(::MapObject* obj)
{
    // This must come first, since House() and the timer find the model through this handle.
    speedupHouse = obj;
    UserMapObjectSpeedUpHouse* house = House();
    if (house != nullptr) {
        ShowPicturesOf(*house);
    }
    if (txtTitle && house != nullptr && house->Entity != nullptr) {
        txtTitle->SetText(house->Entity->Name());
    }
    // Without this a second Init would leave the previous timer running beside the new one.
    timerUpdate.Dispose();
    // A panel destroyed before it woke hears no OnDestroy: the timer checks that it is still there.
    auto poll = [self = engine::Handle<BoostPanel>(this)] {
        UserMapObjectSpeedUpHouse* model = self ? self->House() : nullptr;
        if (model != nullptr) {
            self->TimeLeft.SetValue(model->TimeLeft());
        }
    };
    // The first reading is taken now rather than after the first half-second interval.
    poll();
    timerUpdate = engine::FrameStreams::Interval(TIMER_SECONDS, poll);
    if (house != nullptr) {
        // The notification is forced because the value may not have changed: if the last house and
        // this one both have 40 seconds left, the amount and bar must still be redrawn for the new
        // one.
        TimeLeft.SetValueAndForceNotify(house->TimeLeft());
    }
    if (ButtonText* button = btnUpgrade.Get()) {
        button->SetText(Game::Localize("upgrade"));
        // Dropping the old subscription keeps one click from opening the upgrade screen twice
        // after a repeated Init.
        _upgradeClick.Dispose();
        _upgradeClick = button->onClick().Subscribe([this](const engine::Unit&) {
            // House and windows are read into locals before the panel closes, because closing may
            // destroy the panel; nothing after that call may touch its members.
            auto* house = dynamic_cast<MapObjectSpeedupHouse*>(speedupHouse.Get());
            WindowsController* windows = Game::Windows();
            VariablePanelLoader::CloseThroughHost(*this);
            if (house != nullptr && windows != nullptr) {
                WindowsControllerExtension::OpenBoostUpgradeScreen(*windows, *house);
            }
        });
        // At the top level there is no next one, so the button is hidden.
        Util::SetActive(button, house != nullptr && house->NextLevel() != nullptr);
    }
    return UiPanelBase::Init(obj, true);
}

void BoostPanel::ShowPicturesOf(const UserMapObjectSpeedUpHouse& house)
{
    // A house without an entity gets an empty model id and so the gears.
    const std::string model = house.Entity != nullptr ? house.Entity->ModelId : std::string{};
    const bool water = model == PUMP_HOUSE;
    const bool feed = model == THRESHER;
    const std::string resourceName = water ? "boost_water" : feed ? "boost_feed" : "boost_gears";
    SetPicture(resource.Get(), water ? resourceWater : feed ? resourceFeed : resourceGear,
        IconStandIn::SpriteOf(BOOST_RESOURCE_KIND, Game::Localize(resourceName), resourceName));
    SetPicture(back.Get(), water ? backWater : feed ? backFeed : backGear, engine::SpriteStandIn{BOOST_BACK_FILL, ""}.ToSprite());
}

void BoostPanel::MoveToObject()
{
    ::MapObject* house = speedupHouse.Get();
    if (house == nullptr || house->Container() == nullptr) {
        return;
    }
    if (IsoViewPort* viewPort = house->Container()->ViewPort.Get()) {
        viewPort->MoveTo(house, MOVE_SECONDS, MapTouchController::ZOOM(), AboveHouse).Done();
    }
}

void BoostPanel::OnAwake()
{
    // The value held at subscription is skipped, as no house has reported it yet.
    _timeLeftWatch = TimeLeft.SubscribeSkipFirst([this](std::int64_t x) { OnTimeLeft(x); });
}

void BoostPanel::OnDestroy()
{
    // The click and time callbacks hold a bare pointer to this panel, so they are released before
    // the base class tears it down.
    timerUpdate.Dispose();
    _timeLeftWatch.Dispose();
    _upgradeClick.Dispose();
    UiPanelBase::OnDestroy();
}

UserMapObjectSpeedUpHouse* BoostPanel::House() const
{
    ::MapObject* obj = speedupHouse.Get();
    return obj != nullptr ? dynamic_cast<UserMapObjectSpeedUpHouse*>(obj->UserMapObject.get()) : nullptr;
}

void BoostPanel::OnTimeLeft(std::int64_t x)
{
    UserMapObjectSpeedUpHouse* house = House();
    // Changes that arrive while the panel is inactive are dropped, not queued; the next change
    // redraws everything.
    if (!IsActiveAndEnabled() || house == nullptr) {
        return;
    }
    // With a charge time of 120 and 30 seconds left the bar stands at 0.75. The check avoids
    // dividing by zero, and the clamp holds the bar at 0 when more time is left than one charge
    // takes.
    if (engine::Slider* bar = slider.Get(); bar != nullptr && house->OneItemChargeTime > 0) {
        const float filled = 1.0f - static_cast<float>(x) / static_cast<float>(house->OneItemChargeTime);
        bar->SetValue(std::clamp(filled, 0.0f, 1.0f));
    }
    // A full house has no next charge to wait for, so the timer text is emptied and the plus-one
    // label hidden.
    const bool full = house->IsFull();
    if (txtTimer) {
        txtTimer->SetText(full ? std::string() : TextFormatting::GetNumericTime(x, true, true));
    }
    if (txtAmount) {
        txtAmount->SetText(std::to_string(house->CurrentCountWithItem()) + "/" + std::to_string(house->MaxCount));
    }
    Util::SetActive(txtPlusOne.Get(), !full);
}
