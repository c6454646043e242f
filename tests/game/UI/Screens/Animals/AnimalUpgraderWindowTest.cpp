// The racing animal upgrader over made-up animals: the carousel's wrap, the
// property bars' segments, and which plus buttons lead to a next level.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalLevel.h"
#include "Static/Racing/RacingType.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Animals/AnimalPrepareContentView.h"
#include "UI/Screens/Animals/AnimalPropertiesContentView.h"
#include "UI/Screens/Animals/AnimalPropertyProgressView.h"
#include "UI/Screens/Animals/AnimalUpgraderWindow.h"
#include "UI/Screens/Animals/AnimalView.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds a herd in code, opens the upgrader through its own static call and reads the window's
// fields directly. The fixture gives the user an empty animal collection, Herd swaps its list, and
// Open fetches the window made over that list, so Herd comes before Open. Browsing and plus clicks
// are then sent by hand. The wrap arithmetic is a static function and is also tested without a
// window.
class AnimalUpgraderWindowTest : public test::RewardWindowFixture {
protected:
    AnimalUpgraderWindowTest() { Game::User->Animals = std::make_shared<UserRacingAnimals>(); }
    ~AnimalUpgraderWindowTest() override
    {
        // This destructor runs before the base fixture's, so the windows get their closing frames
        // while the window system still exists.
        Windows->CloseAllScreens();
        Frames(30);
    }

    // An animal whose property 1 goes 25, 40, 60 and whose property 2 has one level only.
    static std::shared_ptr<UserRacingAnimal> Animal(int id, bool bought)
    {
        auto data = std::make_shared<AnimalData>();
        data->Id = id;
        RacingType speed;
        for (int value : {25, 40, 60}) {
            AnimalLevel level;
            level.Value = value;
            level.Time = 600;
            speed.Levels.push_back(level);
        }
        RacingType stamina;
        AnimalLevel only;
        // A single level is both the first and the top one, so this property has nothing to
        // upgrade to.
        only.Value = 10;
        stamina.Levels.push_back(only);
        // The order sets the index used with progresses: speed is 0 and stamina is 1.
        data->Properties = {speed, stamina};
        // The data is not loaded from anywhere, so both loading steps are called by hand, before
        // the user's animal is made from it.
        data->OnDeserialized();
        data->AfterMerge();
        auto animal = std::make_shared<UserRacingAnimal>(data);
        animal->Bought = bought;
        return animal;
    }
    static void Herd(std::vector<std::shared_ptr<UserRacingAnimal>> animals) { Game::User->Animals->All = std::move(animals); }
    AnimalUpgraderWindow* Open()
    {
        AnimalUpgraderWindow::Of(*Windows, false);
        return Windows->GetOpenWindow<AnimalUpgraderWindow>();
    }
};

TEST(AnimalUpgraderFiguresTest, TheFiguresWrapRoundTheAnimals)
{
    // Three figures from index 3 of four animals: 3, then 4 wraps to 0, then 1.
    EXPECT_EQ(AnimalUpgraderWindow::FigureIndices(3, 3, 4), (std::vector<int>{3, 0, 1}));
    EXPECT_EQ(AnimalUpgraderWindow::FigureIndices(0, 3, 2), (std::vector<int>{0, 1, 0})) << "fewer animals than figures repeat";
    EXPECT_TRUE(AnimalUpgraderWindow::FigureIndices(0, 3, 0).empty());
}

TEST_F(AnimalUpgraderWindowTest, TheArrowsWrapAndTheSecondFigureIsTheCurrentAnimal)
{
    // One animal more than there are figures, so the wrap shows without any repeats.
    Herd({Animal(1, true), Animal(2, true), Animal(3, false), Animal(4, true)});
    AnimalUpgraderWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Figures().size(), 3u);
    window->Browse(-1);
    // The index belongs to the first figure, while CurrentAnimal is the second figure's: index 3
    // goes with animal 0.
    EXPECT_EQ(window->CurrentAnimalIndex, 3);
    EXPECT_EQ(window->Figures()[0]->Animal(), Game::User->Animals->All[3]);
    EXPECT_EQ(window->Figures()[1]->Animal(), Game::User->Animals->All[0]);
    EXPECT_EQ(window->Figures()[2]->Animal(), Game::User->Animals->All[1]);
    EXPECT_EQ(window->CurrentAnimal, Game::User->Animals->All[0]);
    window->Browse(1);
    EXPECT_EQ(window->CurrentAnimalIndex, 0) << "past the last comes the first";
}

TEST_F(AnimalUpgraderWindowTest, ABarLightsTheCurrentValueFullyAndTheTopValueByHalf)
{
    Herd({Animal(1, true), Animal(2, true)});
    AnimalUpgraderWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Both animals have the same levels, so it does not matter which of them is current.
    const AnimalPropertyProgressView& speed = *window->propertiesContent->progresses[0].Get();
    ASSERT_EQ(speed.progressItems.size(), 10u);
    // The value 25 lights two of the ten items fully and the top value 60 reaches the sixth at
    // half. The middle level, 40, leaves no trace.
    EXPECT_EQ(speed.Opacities(), (std::vector<float>{1, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0}));
}

TEST_F(AnimalUpgraderWindowTest, APlusLeadsToANextLevelOnlyForABoughtAnimalBelowTheTop)
{
    const struct {
        bool Bought;
        int Property;
        bool Enabled;
    } cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bought " << c.Bought << ", property " << c.Property);
        // Both animals share the flag, so the case holds for whichever one is current.
        Herd({Animal(1, c.Bought), Animal(2, c.Bought)});
        AnimalUpgraderWindow* window = Open();
        ASSERT_NE(window, nullptr);
        AnimalPropertyProgressView& bar = *window->propertiesContent->progresses[c.Property].Get();
        EXPECT_EQ(bar.btnPlus->ButtonEnabled(), c.Enabled);
        // The click goes straight into the stream, so a disabled plus is also checked for not
        // opening the prepare content.
        bar.btnPlus->onClick().OnNext({});
        EXPECT_EQ(window->prepareContent->GetGameObject().ActiveSelf(), c.Enabled);
        Windows->CloseAllScreens();
        Frames(30);
    }
}

} // namespace
