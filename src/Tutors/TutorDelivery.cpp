/*
 * Fills in the hooks of TutorBuildingVisit for the delivery car. It supplies the building, the
 * shown flag, the windows that end the visit and the alarm's target and click. The level-up flag
 * given at construction adds a single drive-in once the alarm has been requested.
 */
#include "Tutors/TutorDelivery.h"

#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/UserSettings.h"

#include <algorithm>
#include <array>
#include <string_view>

const TutorBuildingVisit::Visit& TutorDelivery::Row() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const Visit row{{1, -3}, Alarm::Info, {0.8f, 0.25f, 0.0f}, {0.5f, 0.8f}, "tutor_delivery_text"};
    return row;
}

MapObject* TutorDelivery::FindBuilding(const MapHome& map) const { return map.GetByType<MapObjectDeliveryCar>(); }

bool TutorDelivery::WasShown() const
{
    const UserSettings* settings = Settings();
    return settings != nullptr && settings->WasDeliveryTutor();
}

void TutorDelivery::SaveShown() const
{
    if (UserSettings* settings = Settings()) {
        settings->SetWasDeliveryTutor(true);
    }
}

bool TutorDelivery::IsEndingScreen(const AbstractWindow& screen) const
{
    static constexpr std::array<std::string_view, 4> endings{
        "DeliveryRestWindow", "DeliveryChooseWindow", "DeliveryChooseItemWindow", "DeliveryChooseResultWindow"};
    return std::ranges::find(endings, screen.ClassName()) != endings.end();
}

MapObject* TutorDelivery::AlarmTarget(const MapHome& map) const { return map.GetObjectByEntityModelId(ALARM_MODEL_ID); }

void TutorDelivery::OnAlarmClick()
{
    if (MapObject* stand = Building()) {
        stand->OnClick();
    }
}

void TutorDelivery::AfterAlarmRequested(MapHome& /*map*/)
{
    auto* car = dynamic_cast<MapObjectDeliveryCar*>(Building());
    if (_afterLevelUp && car != nullptr) {
        // Cleared before the call, so later alarm requests do not repeat the drive-in; if the car
        // is missing, the flag stays set for the next request.
        _afterLevelUp = false;
        car->InitMoveIn();
    }
}
