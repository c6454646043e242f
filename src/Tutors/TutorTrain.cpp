/*
 * Fills in the building-visit hooks for the railway station: its settings row, map lookup, saved
 * flag and ending windows. It needs no extra objects on the map.
 */
#include "Tutors/TutorTrain.h"

#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/UserSettings.h"

const TutorBuildingVisit::Visit& TutorTrain::Row() const
{
    static const Visit row{{-1, -4}, Alarm::None, {}, {0.7f, 0.7f}, "tutor_train_text"};
    return row;
}

MapObject* TutorTrain::FindBuilding(const MapHome& map) const { return map.GetByType<MapObjectRailwayStation>(); }

bool TutorTrain::WasShown() const
{
    const UserSettings* settings = Settings();
    return settings != nullptr && settings->WasTrainTutor();
}

void TutorTrain::SaveShown() const
{
    if (UserSettings* settings = Settings()) {
        settings->SetWasTrainTutor(true);
    }
}

bool TutorTrain::IsEndingScreen(const AbstractWindow& screen) const
{
    // A purchase window is judged by its referrer alone: "train" ends the tutorial, and one with
    // another referrer returns false without reaching the class name test.
    if (const auto* needBuy = dynamic_cast<const NeedBuyWindow*>(&screen)) {
        return needBuy->Referrer() == "train";
    }
    return screen.ClassName() == "TrainOrdersScreen";
}
