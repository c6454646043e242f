// The zoo's two notices: the closed zoo with the entrance's name and the strip
// of the animals in use, and the unbuilt attraction, both opened by the names
// the map objects give.

#include "game/UI/Screens/Zoo/ZooWindowFixture.h"

#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Settings.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Screens/Zoo/ZooAttractionUnavailableWindow.h"
#include "UI/Screens/Zoo/ZooLockWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Both windows are opened by name through MapObjectWindows, the way a map object does it, and then
// looked up in the window controller by their type.
class ZooNoticeWindowsTest : public test::ZooWindowFixture {
protected:
    ZooLockWindow* OpenLock()
    {
        Closed = MapObjectWindows::Instance().Open("ZooLockWindow.Of");
        Frames(3);
        return Windows->GetOpenWindow<ZooLockWindow>();
    }
    // The ids in the order the strip holds its rows. The cast is unchecked, so it relies on the
    // rows of this strip carrying ZooAnimalData.
    static std::vector<int> Strip(const ZooLockWindow& window)
    {
        std::vector<int> ids;
        for (const auto& row : window.scrollViewAdvanced->Items()) {
            ids.push_back(std::static_pointer_cast<ZooAnimalData>(row->Data)->Id);
        }
        return ids;
    }

    engine::Promise<void> Closed;
};

TEST_F(ZooNoticeWindowsTest, TheClosedZooIsTitledByItsEntranceAndPreviewsTheAnimalsInUse)
{
    // A fresh catalogue holding one entity, put in place before the window opens. The window finds
    // the entrance by the name "zoo_enterance", and its id 880 gives the title's key, entity_880.
    Game::Static->Entities = std::make_shared<Entities>();
    auto entrance = Entity::GetFake("zoo_enterance");
    entrance->Id = 880;
    Game::Static->Entities->All->insert_or_assign(880, entrance);
    // Only the lemurs' father comes from an island the player can reach.
    Game::Static->Settings->AVAILABLE_ISLAND_ANIMALS = {LEMUR_DAD};
    ZooLockWindow* window = OpenLock();
    ASSERT_NE(window, nullptr);
    // The promise is already settled while the window is still open, unlike that of the attraction
    // notice, which stays pending until the window closes.
    EXPECT_FALSE(Closed.IsPending()) << "the lock's opener returns nothing to wait on";
    EXPECT_EQ(TextOf(*window, "titleTextField"), "@entity_880");
    EXPECT_EQ(TextOf(*window, "persSaysTextField"), "@meta1_zoo_lock_master");
    EXPECT_EQ(TextOf(*window, "buttonOk/text"), "@ok");
    // One reachable animal brings in its whole family, so the father's id alone yields four lemurs
    // and no panda. They stand as father, mother, boy, girl although the catalogue's record lists
    // the girl first.
    EXPECT_EQ(Strip(*window), (std::vector<int>{LEMUR_DAD, LEMUR_MOTHER, LEMUR_BOY, LEMUR_GIRL}));
    Tap(*window, "buttonOk");
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<ZooLockWindow>(), nullptr);
}

TEST_F(ZooNoticeWindowsTest, WithoutTheEntranceTheLockHasNoTitle)
{
    // An empty catalogue, so the search for the entrance finds nothing.
    Game::Static->Entities = std::make_shared<Entities>();
    ZooLockWindow* window = OpenLock();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(*window, "titleTextField"), "");
}

TEST_F(ZooNoticeWindowsTest, TheAttractionNoticeResolvesItsOpenerWhenItsButtonClosesIt)
{
    engine::Promise<void> closed = MapObjectWindows::Instance().Open("ZooAttractionUnavailableWindow");
    Frames(3);
    auto* window = Windows->GetOpenWindow<ZooAttractionUnavailableWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(*window, "Title"), "@attraction_unavailable_title");
    EXPECT_EQ(TextOf(*window, "Descr"), "@attraction_unavailable_desc");
    EXPECT_TRUE(closed.IsPending());
    Tap(*window, "Btn");
    // No frame runs between the tap and this check, so the button has to resolve the promise
    // within the click.
    EXPECT_FALSE(closed.IsPending());
}

TEST_F(ZooNoticeWindowsTest, TheAttractionNoticeShowsAPictureEvenWithoutItsArt)
{
    MapObjectWindows::Instance().Open("ZooAttractionUnavailableWindow").Done();
    Frames(3);
    auto* window = Windows->GetOpenWindow<ZooAttractionUnavailableWindow>();
    ASSERT_NE(window, nullptr);
    const engine::Image* back = window->Back.Get();
    ASSERT_NE(back, nullptr);
    // The fixture registers pictures for animals alone, so the sprite found here does not come
    // from it. Full alpha is checked too, as a transparent image would look just as blank.
    EXPECT_TRUE(back->GetSprite().has_value()) << "no blank where the picture goes";
    EXPECT_FLOAT_EQ(back->GetColor().a, 1);
}

} // namespace
