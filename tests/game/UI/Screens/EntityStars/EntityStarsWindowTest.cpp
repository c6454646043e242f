// The entity stars window: the rows' bonus texts, the progress of a time star
// in whole hours (down for the progress, up for the threshold), the stars
// owned drawn at the top, and the last star hiding the buy button.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/User/Map/MapFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityStar.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/EntityStars/EntityStarsItemView.h"
#include "UI/Screens/EntityStars/EntityStarsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the window against one mill whose three stars each grant a different kind of bonus. The
// constructor loads the static data and fills the global localization before any window exists. A
// case then writes to the user's progress, and Open() builds the window and runs its first frames.
// Since the window is created after those writes, the assertions read what it shows on opening,
// not how it reacts to a later change.
class EntityStarsWindowTest : public test::MapFixture {
protected:
    static constexpr int MILL = 30;

    EntityStarsWindowTest()
    {
        // The order of the stars matters: row 0 is money, row 1 experience, row 2 speed. The cases
        // below index rows and star images by this order.
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}}})"},
            {"entity.json", R"({"production": {"30": {"id": 30, "#id": "mill", "lvls": {"1": {"slots": 1}}, "stars": [
                {"hours": 2, "it": {"id": 2, "cnt": 20}, "bonus": {"money1": 15}},
                {"hours": 4, "it": {"id": 2, "cnt": 40}, "bonus": {"exp": 3}},
                {"hours": 8, "it": {"id": 2, "cnt": 60}, "bonus": {"speed": -10}}]}}})"}});
        // The one text "h" is a template whose @1 takes the number, so an hour count of 3 reads "3
        // h".
        Game::Localization = std::make_shared<GameLocalization>(_services);
        const GameLocalization::Texts texts{{"h", "@1 h"}};
        Game::Localization->Load(&texts);
        // The user data may already hold a stars container, so one is made only when it is absent.
        if (Game::User->EntitiesStars == nullptr) {
            Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
        }
        Mill = std::dynamic_pointer_cast<EntityProduction>(Game::Static->Entities->Get(MILL));
        Building = std::make_shared<UserMapObject>(1, Mill, nullptr);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    // This body runs before the members are destroyed, so the global drops its localization while
    // _services still exists.
    ~EntityStarsWindowTest() override { Game::Localization.reset(); }

    // Hands out the user's own record by reference, so a write through it is what the window later
    // reads. Write to it before calling Open().
    UserEntityStars& Progress() { return *Game::User->EntitiesStars->GetByEntity(Mill.get()); }

    EntityStarsWindow* Open()
    {
        // The frames after creation let the window fill its rows and texts before a case reads
        // them.
        EntityStarsWindow* window = EntityStarsWindow::Of(*Windows, Building);
        Frames(2);
        return window;
    }

    FakeLocalizationServices _services;
    std::shared_ptr<EntityProduction> Mill;
    std::shared_ptr<UserMapObject> Building;
    WindowsController* Windows = nullptr;
};

TEST_F(EntityStarsWindowTest, ABonusShowsItsSignOnlyWhenPositive)
{
    struct Case {
        int value;
        const char* text;
    };
    // Zero is the boundary: it takes no plus, while 1 does. The minus of -10 comes with the number
    // itself.
    for (const Case c : {Case{15, "+15%"}, Case{1, "+1%"}, Case{0, "0%"}, Case{-10, "-10%"}}) {
        EXPECT_EQ(EntityStarsItemView::BonusText(c.value), c.text) << c.value;
    }
}

TEST_F(EntityStarsWindowTest, TheProgressReadsWholeHoursAndTheStarsOwnedShow)
{
    // One second above two hours separates rounding up from rounding down: 7201 s must read 3 h as
    // a threshold. With one star owned, the next star is index 1, which is why this entry is
    // changed.
    Mill->Stars[1].Time = 7201;
    Progress().Stars = 1;
    // 5400 s is an hour and a half, so rounding down gives 1 h, where rounding up or to nearest
    // would give 2 h.
    Progress().Time = 5400;
    EntityStarsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ProgressText->GetText(), "1 h / 3 h");
    ASSERT_EQ(window->Items.size(), 3U);
    EXPECT_EQ(window->Items[0]->Text->GetText(), "+15%");
    EXPECT_TRUE(window->StarsImages[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->StarsImages[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->ButtonUpgrade->GetGameObject().ActiveSelf());
}

// A row's picture tells what its bonus raises: coins, experience or speed.
TEST_F(EntityStarsWindowTest, EachRowShowsThePictureOfItsBonusKind)
{
    EntityStarsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Items.size(), 3U);
    // Listed in the order of the mill's stars, so kind and row share one index. The speed bonus is
    // the one shown by the "time" picture.
    const char* const kinds[] = {"money", "exp", "time"};
    for (std::size_t row = 0; row < 3; ++row) {
        const engine::GameObject& shown = window->Items[row]->GetGameObject();
        for (std::size_t kind = 0; kind < 3; ++kind) {
            // Checks absence as well as presence: of the nine pairs only the three with equal
            // indices may find a child, so a row that kept every picture would fail.
            EXPECT_EQ(shown.Find(kinds[kind]) != nullptr, kind == row) << "row " << row << ", picture " << kinds[kind];
        }
    }
}

TEST_F(EntityStarsWindowTest, AfterTheLastStarTheButtonHidesAndTheBarIsFull)
{
    // The count equals the number of stars defined, so no next star exists to take a threshold
    // from.
    Progress().Stars = 3;
    // A large leftover time must not bring a progress text back once there is nothing left to
    // reach.
    Progress().Time = 99999;
    EntityStarsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ButtonUpgrade->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->ProgressText->GetText(), "");
    for (const auto& star : window->StarsImages) {
        EXPECT_TRUE(star->GetGameObject().ActiveSelf());
    }
}

} // namespace
