/*
 * Supplies the shared building visit with the market's own parts: its row of settings, the
 * building to find, the shown flag kept in the user settings and the screen that ends it.
 */
#include "Tutors/TutorMarket.h"

#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/UserSettings.h"

const TutorBuildingVisit::Visit& TutorMarket::Row() const
{
    static const Visit row{{-1, -3}, Alarm::Info, {0.2f, 0.0f, 0.0f}, {0.7f, 0.7f}, "tutor_market_text"};
    return row;
}

MapObject* TutorMarket::FindBuilding(const MapHome& map) const { return map.GetByType<MapObjectMarket>(); }

bool TutorMarket::WasShown() const
{
    const UserSettings* settings = Settings();
    return settings != nullptr && settings->WasMarketTutor();
}

void TutorMarket::SaveShown() const
{
    // Without settings nothing is stored, and WasShown likewise answers false.
    if (UserSettings* settings = Settings()) {
        settings->SetWasMarketTutor(true);
    }
}

bool TutorMarket::IsEndingScreen(const AbstractWindow& screen) const { return screen.ClassName() == "MarketScreen"; }
