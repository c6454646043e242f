// One reward inside a weekly marathon day: its count, a skin's days and its
// bonus by the skin's kind (the silo's skin slots at its current level), and a
// taken day that keeps only the icon.

#include "game/User/Map/MapFixture.h"

#include "UI/Screens/Marathon2/Marathon2DayItemView.h"
#include "UI/Screens/Marathon2/Marathon2DayView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Map/UserMaps.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These ids match the skins table loaded by the fixture, one id for each skin_type that the first
// test tells apart.
constexpr int SILO_SKIN = 50;
constexpr int DELIVERY_SKIN = 51;
constexpr int CAR_SKIN = 52;

class Marathon2DayItemViewTest : public test::MapFixture {
protected:
    Marathon2DayItemViewTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}}, "skins": {
                "50": {"id": 50, "#id": "skin_silo", "type": "skins", "skin_type": "silos", "tm": 259200},
                "51": {"id": 51, "#id": "skin_delivery", "type": "skins", "skin_type": "delivery", "tm": 259200},
                "52": {"id": 52, "#id": "skin_car", "type": "skins", "skin_type": "car", "tm": 259200}}})"},
            {"entity.json", R"({"silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {}, "2": {"skin_slots": 15}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        // Object 10 is the silo at level 2, the level that has skin_slots of 15. Level 1 has none,
        // so a bonus of "+15" shows that the level was read from the map.
        ServerUserMap record = MapRecord(R"({"map": [[10, 300]], "objects": {"10": {"l": 2}}})");
        Farm().Update(&record);
        // If the template does not load, View stays null, so a test has to assert on it before
        // use.
        std::optional<engine::Template> pf = WindowTemplates::Load(Marathon2DayView::BIG_ITEM_PATH);
        if (pf) {
            View = &pf->Instantiate().AddComponent<Marathon2DayItemView>();
            View->Bind();
        }
    }

    // An empty handle counts as not shown, so a false result does not prove that the text exists.
    static bool Shown(const engine::Handle<engine::Text>& text) { return text && text->GetGameObject().ActiveSelf(); }
    bool BonusShown() const { return View->_bonusContainer->ActiveSelf(); }

    Marathon2DayItemView* View = nullptr;
};

TEST_F(Marathon2DayItemViewTest, ASkinShowsItsDaysAndTheBonusOfItsKind)
{
    ASSERT_NE(View, nullptr);
    struct Case {
        int Item;
        const char* Bonus;
    };
    // One view serves all three cases in turn. The car comes last, so its missing bonus also
    // checks that the container left on by the delivery skin is switched off again.
    for (const Case& c : {Case{SILO_SKIN, "+15"}, Case{DELIVERY_SKIN, "free_blank"}, Case{CAR_SKIN, nullptr}}) {
        SCOPED_TRACE(c.Item);
        View->SetItem(ItemCount(c.Item, 1), DayStatus::Future);
        // A count of 1 leaves the text empty, while the 5 coins in the next test give "x5".
        EXPECT_EQ(View->_rewardCount->GetText(), "");
        EXPECT_EQ(View->_rewardTimerText->GetText(), "3 day_four") << "the skin's 259200 s, with the plural of 2 to 4 days";
        EXPECT_TRUE(Shown(View->_rewardTimerText));
        EXPECT_EQ(BonusShown(), c.Bonus != nullptr);
        if (c.Bonus != nullptr) {
            EXPECT_EQ(View->_bonusText->GetText(), c.Bonus);
        }
    }
}

TEST_F(Marathon2DayItemViewTest, ATakenDayKeepsOnlyTheIcon)
{
    ASSERT_NE(View, nullptr);
    // The same skin has a bonus on a future day, so what is hidden here is due to the status
    // alone.
    View->SetItem(ItemCount(SILO_SKIN, 1), DayStatus::Passed);
    EXPECT_FALSE(BonusShown());
    EXPECT_FALSE(Shown(View->_rewardTimerText));
    // The view that was just shown as taken is filled again, so the count must come back on.
    View->SetItem(ItemCount(COINS, 5), DayStatus::Current);
    EXPECT_EQ(View->_rewardCount->GetText(), "x5");
    EXPECT_TRUE(Shown(View->_rewardCount));
    EXPECT_FALSE(BonusShown());
    // The status changes without a new SetItem, and that alone must hide the count.
    View->SetStatus(DayStatus::Passed);
    EXPECT_FALSE(Shown(View->_rewardCount));
    EXPECT_TRUE(View->_itemImage->GetGameObject().ActiveSelf());
}

} // namespace
