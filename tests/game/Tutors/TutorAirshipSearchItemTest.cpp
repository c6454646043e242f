// The airship item-search tutorial: other windows pass it by; the airship
// window's own first-visit tutorial goes first, then the item-search window
// shows, and the search slot is cleared.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Static/Items/Item.h"
#include "Tutors/TutorAirshipSearchItem.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/Airship/AirshipItemSearchWindowTutor.h"
#include "UI/Screens/Airship/AirshipWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TutorAirshipSearchItemTest : public FeatureTutorFixture {};

TEST_F(TutorAirshipSearchItemTest, TheItemWindowWaitsForTheAirshipsOwnTutorial)
{
    auto item = std::make_shared<Item>();
    item->Id = 4;
    Tutor->RunSearchItemTutor(std::make_shared<TutorAirshipSearchItem>(item));
    ASSERT_NE(AcademyWindow::Of(), nullptr);
    Windows->CloseAllScreens();
    Frames(30);

    engine::Promise<void> ownTutorial;
    Windows->ScreenChange<AirshipWindow>(false, [ownTutorial](AirshipWindow& window) { window.tutorPromise = ownTutorial; });
    EXPECT_EQ(Windows->GetOpenWindow<AirshipItemSearchWindowTutor>(), nullptr);
    ownTutorial.Resolve();
    EXPECT_NE(Windows->GetOpenWindow<AirshipItemSearchWindowTutor>(), nullptr);

    Windows->CloseAllScreens();
    Frames(30);
    Windows->ScreenChange<AirshipWindow>();
    EXPECT_EQ(Windows->GetOpenWindow<AirshipItemSearchWindowTutor>(), nullptr) << "the slot was cleared";
}

} // namespace
