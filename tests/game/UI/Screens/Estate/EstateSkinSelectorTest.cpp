// The estate skin strip over a loaded estate: the object's current level
// preselected, a chosen level previewed with its price and recorded as viewed,
// Apply greyed while the price is short, Apply buying the level, a shortage of
// coins or of estate currency cancelling (the latter by way of the order
// board), and the second estate's locked entries and double tap.

#include "game/UI/Screens/Estate/EstateScreensFixture.h"

#include "Estate/EstateGroupBubble.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectHelicopterComponent.h"
#include "Map/Editor/MapObjectEditLevelWrapper.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/EstateHudBubble.h"
#include "UI/Screens/Estate/EstateSkinSelector.h"
#include "UI/Screens/Estate/EstateSkinSelectorItem.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using State = EditorController::State;

// Fixture that opens the strip over the hall, taps entries and Apply, and reads back the level,
// the coins and the commands sent. A test places the hall and fills the purse first, then calls
// Show, then Open, because Open takes the hall's bubble from the loaded map.
class EstateSkinSelectorTest : public test::EstateScreensFixture {
protected:
    // A null level asks for no particular choice, and the strip then picks one itself.
    EstateSkinSelector* Open(std::shared_ptr<EntityEstateLevel> level = nullptr)
    {
        EstateSkinSelector* strip = EstateSkinSelector::Of(Windows(), &Bubble(HALL), std::move(level));
        Frames(40);
        return strip;
    }
    static EstateSkinSelectorItem& Entry(const EstateSkinSelector& strip, int level)
    {
        // Entries without a level are passed over. A level that is not listed throws and so ends
        // the test.
        for (EstateSkinSelectorItem* item : strip.Items) {
            if (item->Level != nullptr && item->Level->Id == level) {
                return *item;
            }
        }
        throw std::runtime_error("no entry " + std::to_string(level));
    }
    // Five frames are enough for a choice to show; a tap that should close the strip is given 40.
    void Tap(EstateSkinSelectorItem& entry, int frames = 5)
    {
        entry.Button->onClick().OnNext(engine::Unit{});
        Frames(frames);
    }
    void TapApply(EstateSkinSelector& strip)
    {
        // The click is raised on the subscribers directly, so a greyed Apply gets it as well. The
        // frames after it leave the strip time to close.
        WindowLayout::BasicButtonAt(*strip.ApplyButton, "ApplyButton")->onClick().OnNext(engine::Unit{});
        Frames(40);
    }
    // On its own this overload would hide the base's Shown, which takes an object id. The
    // using-declaration below brings that one back, so Shown(HALL) and Shown(item.Lock) both
    // resolve.
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->ActiveSelf(); }
    using EstateScreensFixture::Shown;
    static bool Greyed(const EstateSkinSelector& strip)
    {
        // Grey is read off the image's material; a button without an image counts as not greyed.
        const auto* image = strip.ApplyButton->GetComponent<engine::Image>();
        return image != nullptr && image->Material() == engine::UiMaterial::Grey;
    }
    static int ShownLevel(UserMap& map) { return LevelsOf(map).GetObjectLevel(*Shown(HALL).UserMapObject); }
    bool StripOpen() const { return Windows().GetOpenWindow<EstateSkinSelector>() != nullptr; }
    int LevelCommands() const
    {
        const std::vector<std::string> sent = Actions();
        // Matches a part of the action's text, so the same count serves the tests of both estates.
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
            [](const std::string& action) { return action.find("object_set_level") != std::string::npos; }));
    }
    static int Coins() { return Game::User->Items->GetCountFromAreaAndMain(COINS, false, ESTATE_AREA); }
};

TEST_F(EstateSkinSelectorTest, PreviewsEachChoiceWithItsPriceRecordsItViewedAndAppliesIt)
{
    PlaceHall(FirstEstate());
    // 80 coins cover the 50 of level 2 and leave the 30 checked at the end. No estate currency is
    // given, so level 3's price of 30 stays out of reach.
    Give(COINS, 80, 1);
    Show(FirstEstate());
    EstateSkinSelector* strip = Open();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->Items.size(), 2u);
    EXPECT_EQ(Editor().CurrentState, State::CHOOSE_SKIN);
    EstateSkinSelectorItem& hall2 = Entry(*strip, 2);
    EstateSkinSelectorItem& hall3 = Entry(*strip, 3);
    EXPECT_FALSE(Shown(hall2.Lock) || Shown(hall3.Lock)) << "nothing is locked on the first estate";
    ASSERT_EQ(strip->selectedItem, &hall2) << "the object's own level is not offered: the first entry";
    EXPECT_EQ(strip->Wrapper()->CurrentLevel->Id, 2) << "previewed";
    EXPECT_TRUE(Shown(hall2.Glow)) << "the glow follows the badge it had";
    EXPECT_FALSE(Shown(hall2.NewAlert));
    EXPECT_TRUE(Shown(hall3.NewAlert));
    // No entry has been tapped yet: the preselection alone previews level 2 and records it as
    // viewed, while level 3 keeps its badge.
    EXPECT_TRUE(FirstEstate().GetUserMapComponent<UserMapViewedComponent>()->IsSkinViewed(HALL, 2));
    EXPECT_TRUE(Shown(strip->Bubble->moneyContainer));
    EXPECT_EQ(strip->Bubble->moneyText->GetText(), "50");
    EXPECT_FALSE(Greyed(*strip));

    Tap(hall3);
    EXPECT_EQ(strip->Bubble->moneyText->GetText(), "30");
    // The price bubble moves along to stand at the x of the chosen entry.
    EXPECT_FLOAT_EQ(strip->Bubble->GetTransform().Position().x, hall3.GetTransform().Position().x);
    EXPECT_TRUE(Greyed(*strip)) << "no estate currency";
    EXPECT_FALSE(Shown(hall2.Glow));

    Tap(hall2);
    EXPECT_FALSE(Greyed(*strip));
    TapApply(*strip);
    EXPECT_EQ(LevelsOf(FirstEstate()).GetObjectRealLevel(*Shown(HALL).UserMapObject), 2);
    // The hour is level 1's BuildTime of 3600 seconds: the time belongs to the level being left,
    // not to the one bought.
    EXPECT_TRUE(LevelsOf(FirstEstate()).HasTimer(HALL)) << "level 1 takes an hour to leave";
    EXPECT_EQ(Coins(), 30);
    // Levels 2, 3 and 2 again were previewed before Apply, yet the purchase alone queued a
    // command.
    EXPECT_EQ(LevelCommands(), 1);
    EXPECT_FALSE(StripOpen());
    EXPECT_EQ(Editor().CurrentState, State::NONE);
}

TEST_F(EstateSkinSelectorTest, APreselectedLevelIsChosenAndOneTheObjectDoesNotOfferFallsBackToTheFirst)
{
    PlaceHall(FirstEstate());
    Show(FirstEstate());
    const auto* entity = dynamic_cast<const EntityEstate*>(Shown(HALL).UserMapObject->Entity.get());
    EstateSkinSelector* strip = Open(entity->Levels.at(3));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->selectedItem->Level->Id, 3);
    strip->Cancel();
    // Lets the first strip go before another is opened below.
    Frames(40);
    EXPECT_EQ(ShownLevel(FirstEstate()), 1) << "the preview is undone";

    auto stranger = std::make_shared<EntityEstateLevel>();
    // Level 1 offers 2 and 3, so 42 matches no entry and the choice falls to the first.
    stranger->Id = 42;
    strip = Open(stranger);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->selectedItem, strip->Items.front());
}

TEST_F(EstateSkinSelectorTest, ApplyShortOfCoinsIsGreyedAndCancels)
{
    PlaceHall(FirstEstate());
    Give(COINS, 0, 1);
    Show(FirstEstate());
    EstateSkinSelector* strip = Open();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(Greyed(*strip)) << "greyed, yet still tappable";
    // With 0 coins against a price of 50, Apply acts as a cancel: the hall returns to level 1 and
    // no command is queued.
    TapApply(*strip);
    EXPECT_EQ(ShownLevel(FirstEstate()), 1);
    EXPECT_EQ(LevelCommands(), 0);
    EXPECT_FALSE(StripOpen());
    EXPECT_EQ(Editor().CurrentState, State::NONE);
}

TEST_F(EstateSkinSelectorTest, ApplyShortOfEstateCurrencyTakesTheCameraToTheOrderBoardTapsItAndCancels)
{
    PlaceHall(FirstEstate());
    // The board stands at {14, 12}, well away from the hall at {5, 2}, so NearestToCamera can tell
    // whether the camera has moved there.
    Place(FirstEstate(), BOARD, "order_board", {14, 12});
    Game::User->Settings = std::make_shared<UserSettings>();
    Game::User->Settings->SetEstateHelicopterTutor(MapObjectHelicopterComponent::OPEN_FROM_TUTOR_STAGE);
    Show(FirstEstate());
    EstateSkinSelector* strip = Open();
    ASSERT_NE(strip, nullptr);
    Tap(Entry(*strip, 3));
    // Drops what was recorded so far, so the list holds just what Apply brings about.
    Opened->clear();
    TapApply(*strip);
    EXPECT_EQ(NearestToCamera(), BOARD);
    EXPECT_EQ(*Opened, std::vector<std::string>{"OrdersHelicopterWindow"}) << "the board is tapped once the camera is there";
    EXPECT_EQ(ShownLevel(FirstEstate()), 1);
    EXPECT_EQ(LevelCommands(), 0);
    EXPECT_FALSE(StripOpen());
    EXPECT_EQ(Editor().CurrentState, State::NONE);
}

class EstateSkinSelectorSecondEstateTest : public EstateSkinSelectorTest {
protected:
    // Puts the second estate's data in place before the test body loads the map.
    EstateSkinSelectorSecondEstateTest() { Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>(); }
};

TEST_F(EstateSkinSelectorSecondEstateTest, UnboughtLevelsAreLockedAndADoubleTapAppliesAnOpenOne)
{
    UserMapEstate& estate = Estate(ESTATE2_AREA);
    auto hall = PlaceHall(estate);
    // Taking the hall to 2 and back to 1 leaves level 2 as one it already had. Level 3 was never
    // set, so its entry is locked.
    LevelsOf(estate).SetLevel(2, false, *hall);
    LevelsOf(estate).SetLevel(1, false, *hall);
    Show(estate, MapKind::MapEstate2);
    EstateSkinSelector* strip = Open();
    ASSERT_NE(strip, nullptr);
    struct Mark {
        int Level;
        bool Locked;
    };
    for (const Mark& m : {Mark{2, false}, Mark{3, true}}) {
        EXPECT_EQ(Shown(Entry(*strip, m.Level).Lock), m.Locked) << m.Level;
        if (m.Locked) {
            EXPECT_FALSE(Shown(Entry(*strip, m.Level).NewAlert)) << "a locked entry is never new";
        }
    }
    EstateSkinSelectorItem& locked = Entry(*strip, 3);
    // Two taps would apply an open entry, so this pair shows that a locked one neither becomes the
    // choice nor closes the strip.
    Tap(locked);
    Tap(locked);
    EXPECT_EQ(strip->selectedItem->Level->Id, 2) << "a locked entry cannot be chosen, nor applied";
    EXPECT_TRUE(StripOpen());

    EstateSkinSelectorItem& open = Entry(*strip, 2);
    EXPECT_FALSE(Shown(strip->Bubble->moneyContainer)) << "the second estate shows no price";
    // Level 2 is already chosen from the opening, yet this first tap does not apply it: that takes
    // two taps on the entry itself. The second is given 40 frames so the strip can close.
    Tap(open);
    EXPECT_TRUE(StripOpen()) << "one tap only previews";
    Tap(open, 40);
    EXPECT_EQ(ShownLevel(estate), 2);
    EXPECT_EQ(LevelCommands(), 1);
    EXPECT_FALSE(StripOpen());
}

} // namespace
