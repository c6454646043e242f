// The HUD's storage bars: a drop of goods opens the bar of their storage at
// the fill without the goods in flight, counts up as they land and hides a
// while after the last drop set off; another storage's open bar keeps it shut.

#include "game/User/Map/MapFixture.h"

#include "Static/Items/ItemCount.h"
#include "UI/Screens/SiloAndShed/SiloAndShedHudSideView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Runs two linked bars, one for the silo and one for the shed, against the player's real item
// counts. A drop passes through two calls on the items, one when it sets off and one when it
// lands; the bars react to these without being called directly, and time passes only through the
// frames a test asks for.
class SiloAndShedHudSideViewTest : public test::MapFixture {
protected:
    static constexpr int WHEAT = 62;
    static constexpr int PLANK = 63;
    static constexpr int FARM = 1;

    SiloAndShedHudSideViewTest()
    {
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "62": {"id": 62, "#id": "wheat", "type": "silos"}, "63": {"id": 63, "#id": "plank", "type": "shed"}}})"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {}, "2": {"slots": 50}}}},
                "shed": {"310": {"id": 310, "#id": "shed", "lvls": {"1": {}, "2": {"slots": 80}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        ServerUserMap record = MapRecord(R"({"map": [[10, 300], [11, 310]],
            "objects": {"10": {"c": 50, "l": 2}, "11": {"c": 80, "l": 2}}})");
        Farm().Update(&record);
        Silo = &Make("silos");
        Shed = &Make("shed");
        // Blocking is set up in both directions: each bar is given the other's object, and an
        // active object in its list keeps it from opening.
        Silo->AddToBlock(Shed->GetGameObject());
        Shed->AddToBlock(Silo->GetGameObject());
        // This wheat arrives without a drop, so it raises the held count to 30 but leaves both
        // bars hidden.
        Items().AddItems({ItemCount(WHEAT, 30)}, FARM);
    }

    static UserItems& Items() { return *Game::User->Items; }
    // Makes a bar from the window template and hands it back inactive, so that it is a drop, and
    // not its creation, that brings it into view.
    static SiloAndShedHudSideView& Make(const std::string& type)
    {
        std::optional<engine::Template> side = WindowTemplates::Load(SiloAndShedHudSideView::PATH);
        EXPECT_TRUE(side.has_value());
        engine::GameObject& made = side->Instantiate();
        auto& view = made.AddComponent<SiloAndShedHudSideView>();
        made.SetActive(false);
        view.Init(type);
        return view;
    }
    // Goods won: counted at once, then taken off into flight.
    static void DropStarts(int item, int count)
    {
        // The order matters: the goods are added to the held count first and then marked as in
        // flight. With 30 held and 5 dropped, the count is 35 with 5 in flight, which is why a bar
        // still starts at 30.
        Items().AddItems({ItemCount(item, count)}, FARM);
        Items().OnDropStart(ItemCount(item, count), FARM);
    }
    static std::string Shown(const SiloAndShedHudSideView& view) { return view.countTxt->GetText(); }

    SiloAndShedHudSideView* Silo = nullptr;
    SiloAndShedHudSideView* Shed = nullptr;
};

TEST_F(SiloAndShedHudSideViewTest, DropsOpenTheBarAtTheHeldFillAndItCountsUpAsTheyLand)
{
    // Three drops of 5 put 15 wheat in flight, a frame apart. The held count is already 45, yet
    // the bar must show 45 - 15 = 30.
    for (int drop = 0; drop < 3; ++drop) {
        DropStarts(WHEAT, 5);
        Frames(1);
    }
    ASSERT_TRUE(Silo->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown(*Silo), "30/50") << "the goods in flight are not counted yet";
    EXPECT_FLOAT_EQ(Silo->slider->MaxValue(), 50);

    // Each landing raises the real value at once, 30 to 45 over three calls, while the text
    // follows only as frames run. That is why the value is checked before any frame and the text
    // after.
    for (int drop = 0; drop < 3; ++drop) {
        Items().OnDropFinish(ItemCount(WHEAT, 5), FARM);
    }
    EXPECT_EQ(Silo->RealValue.Value(), 45);
    // Ten frames of 0.1 s make one second: long enough for the counting to end, too short for the
    // bar to hide.
    Frames(10, 0.1f);
    EXPECT_EQ(Shown(*Silo), "45/50") << "counted up within half a second";
    EXPECT_FLOAT_EQ(Silo->slider->Value(), 45);
    EXPECT_TRUE(Silo->GetGameObject().ActiveSelf()) << "1 s after the last drop set off";

    // With the ten frames before, this makes 2.6 s since the last drop set off, just past the 2.5
    // s after which the bar goes. The landings do not restart that time.
    Frames(16, 0.1f);
    EXPECT_FALSE(Silo->GetGameObject().ActiveSelf()) << "2.5 s after the last drop set off";
    EXPECT_FALSE(Shed->GetGameObject().ActiveSelf()) << "wheat is not the shed's";
}

TEST_F(SiloAndShedHudSideViewTest, AnOpenBarOfAnotherStorageKeepsItShut)
{
    // The plank opens the shed's bar first, so the wheat that follows finds its own bar blocked.
    DropStarts(PLANK, 2);
    ASSERT_TRUE(Shed->GetGameObject().ActiveSelf());
    DropStarts(WHEAT, 5);
    EXPECT_FALSE(Silo->GetGameObject().ActiveSelf());
    // The landing of a drop whose start was blocked must not begin the counting either, or the
    // hidden bar would keep a value nobody saw set.
    Items().OnDropFinish(ItemCount(WHEAT, 5), FARM);
    EXPECT_EQ(Silo->RealValue.Value(), 0) << "a blocked bar does not count";

    // Three seconds without a new drop let the shed's bar hide. Blocking is judged anew at each
    // drop, so the next wheat opens the silo's bar.
    Frames(30, 0.1f);
    ASSERT_FALSE(Shed->GetGameObject().ActiveSelf());
    DropStarts(WHEAT, 5);
    EXPECT_TRUE(Silo->GetGameObject().ActiveSelf()) << "open again once the shed's bar is gone";
}

TEST_F(SiloAndShedHudSideViewTest, ABarOfNoStorageTypeShowsTheBareCount)
{
    // This bar stands outside the mutual blocking of the other two, and its type matches no
    // storage in the catalogue.
    SiloAndShedHudSideView& other = Make("Common");
    Items().AddItems({ItemCount(1, 7)}, FARM);
    other.DisplayItemType = "Common";
    // Coins are of no storage: the bar reads their count without a capacity.
    other.ShowPanel(ItemCount(1, 7));
    // Without a storage the capacity stays 0, and the text must then leave out the slash instead
    // of reading as "7/0".
    EXPECT_EQ(other.MaxCapacity, 0);
    EXPECT_EQ(other.countTxt->GetText().find('/'), std::string::npos);
}

} // namespace
