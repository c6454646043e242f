// The training base window on the game's window controller with the data
// folder's templates: the bookmark row with its placeholder, the lock and buy
// states and the sport tabs they lock, the bookmark and sport kept across
// openings, choose mode's promise, pointing at an animal and buying one.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/Character/CharacterWindowsFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/RaceAnimals/ServerUserAnimal.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothesItemView.h"
#include "Static/Settings.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmarks.h"
#include "UI/Screens/TrainingBase/TrainingBaseSport.h"
#include "UI/Screens/TrainingBase/TrainingBaseSports.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateBuy.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateLock.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateSpeedUp.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateTrain.h"
#include "UI/Screens/TrainingBase/TrainingBaseItemPrice.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindow.h"
#include "User/GameChecksWindows.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "User/GameChecks.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "UI/Screens/TrainingBase/TrainingBaseTipWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "engine/scene/GameObject.h"
#include "UI/Screens/TrainingBase/TrainingBaseTutor.h"
#include "UI/Screens/TrainingBase/TrainingBaseTutorBonus.h"
#include "Core/Locker.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "Static/Racing/SportType.h"

#include "engine/json/Mapper.h"
#include "engine/ui/Slider.h"

#include "engine/json/Mapper.h"

#include "engine/core/Promise.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The device clock and the server time are both set to this second. Training ends in the tests are
// written from it: 1700003600 is an hour ahead, 1700000600 ten minutes.
constexpr std::int64_t TRAINING_NOW = 1700000000;

// Takes the place of the real window opener and notes the bank pages asked for, so a test can tell
// that the bank was requested without a bank window opening.
class TrainingBanks : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Banks.push_back(page); }
    std::vector<BankPage> Banks;
};

// Sport 1 trains for coins, crystals and oats; sport 2 runs 7200 s for a force
// price of 25; sport 3 stays at 0 for this animal.
constexpr const char* TRAINED_ANIMAL = R"({"1": {"id": 1, "#id": "horse", "upgrade": [
    {"levels": [{"val": 5}, {"val": 10, "tm": 600, "its": [{"id": 1, "cnt": 10}, {"id": 2, "cnt": 5}, {"id": 50, "cnt": 3}]}]},
    {"levels": [{"val": 5}, {"val": 10, "tm": 7200, "its": [{"id": 1, "cnt": 10}, {"id": 2, "cnt": 5}], "force_its": {"id": 2, "cnt": 25}}]},
    {"levels": [{"val": 0}]}]}})";

// The last selected bookmark and sport are static and outlive a window, so the fixture sets them
// to 0 at both ends; otherwise one test's choice would decide what the next one opens on.
class TrainingBaseWindowTest : public test::CharacterWindowsFixture {
protected:
    static constexpr const char* TUTOR_KEY = "tutor2_animal_upgrader";

    TrainingBaseWindowTest()
    {
        TrainingBaseBookmarks::LastSelectedBookmarkIndex = 0;
        TrainingBaseSports::LastSelectedSportIndex = 0;
        GameTime::SetDeviceClock([] { return TRAINING_NOW; });
        GameTime::UpdateFromServer(TRAINING_NOW);
        // Banks is built by its member initializer before this body runs, so the checks get a live
        // object, and the test keeps its own share to read the pages.
        Game::Checks = std::make_shared<GameChecks>(Banks);
        // The first-visit tutorial has its own tests; the others open the window as a returning player.
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
        Game::User->Settings->Set(TUTOR_KEY, 1, false);
    }
    ~TrainingBaseWindowTest() override
    {
        TrainingBaseBookmarks::LastSelectedBookmarkIndex = 0;
        TrainingBaseSports::LastSelectedSportIndex = 0;
        GameTime::Reset();
    }

    // `animals` is the catalogue's race_animals.json; the sports are run, swim and jump.
    void UseAnimals(const std::string& animals, const std::string& owned = "{}")
    {
        // The catalogue comes first, since the player's animals and counts that follow refer to
        // its ids. Item 0 exists so that a free animal's price can name it.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "50": {"id": 50, "#id": "oats"}},
                "race_bonus": {"140": {"id": 140, "#id": "race_hat", "type": "race_bonus", "bonus": 5},
                "141": {"id": 141, "#id": "race_boots", "type": "race_bonus", "bonus": 10},
                "142": {"id": 142, "#id": "race_scarf", "type": "race_bonus", "bonus": 3}}})"},
            {"race_types.json", R"({"1": {"id": 1, "#id": "run"}, "2": {"id": 2, "#id": "swim"}, "3": {"id": 3, "#id": "jump"}})"},
            {"race_animals.json", animals}}));
        Game::User->Animals = std::make_shared<UserRacingAnimals>();
        const auto records = engine::json::FromText<engine::json::OrderedMap<int, ServerUserAnimal>>(owned);
        ASSERT_TRUE(records.has_value()) << owned;
        Game::User->Animals->Update(&*records);
        // Oats are left out, so a test that needs them has to give them through Hold. The 100
        // coins and crystals cover the training prices used here, at most 10 and 5.
        std::map<int, int> counts{{1, 100}, {2, 100}};
        Game::User->Items->Update(&counts, 1);
    }
    // n animals with one sport of two levels; those listed are hidden.
    static std::string Animals(int n, const std::vector<int>& hidden = {}, const std::string& price = R"({"id": 2, "cnt": 5})")
    {
        std::string text = "{";
        for (int id = 1; id <= n; ++id) {
            // A hidden animal still takes its place in the list, which is how a bookmark's ID and
            // its position in the row come apart.
            const bool isHidden = std::find(hidden.begin(), hidden.end(), id) != hidden.end();
            // Each animal can be trained once, from value 1 to value 4 in 600 s; the tabs'
            // progress bars are checked against these two values.
            text += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(": {"id": )" + std::to_string(id)
                + R"(, "#id": "animal)" + std::to_string(id) + R"(", "hidden": )" + (isHidden ? "1" : "0")
                + R"(, "its": )" + price + R"(, "upgrade": [{"levels": [{"val": 1}, {"val": 4, "tm": 600}]}]})";
        }
        return text + "}";
    }
    TrainingBaseWindow* Opened()
    {
        // The promise carries a chosen animal, not the window, so the window is looked up by type
        // after some frames; callers assert that it is not null.
        TrainingBaseWindow::Of(false).Done();
        Frames(10);
        return Open<TrainingBaseWindow>();
    }
    // The trained animal's second sport is in training, so the base opens on its speed-up view.
    void OpenedOnTrainedSport(TrainingBaseWindow*& window, TrainingBaseStateSpeedUp*& speedUp)
    {
        UseAnimals(TRAINED_ANIMAL, R"({"1": {"b": true, "type": {"2": {"lvl": 2, "tm": 1700003600}}}})");
        // Index 1 is sport 2, the one in training. It must be set before the window opens, which
        // takes its starting tab from it.
        TrainingBaseSports::LastSelectedSportIndex = 1;
        window = Opened();
        ASSERT_NE(window, nullptr);
        speedUp = dynamic_cast<TrainingBaseStateSpeedUp*>(window->trainingBaseStateSpeedUp.Get());
        ASSERT_NE(speedUp, nullptr);
    }
    static std::vector<int> Ids(const TrainingBaseWindow& window)
    {
        std::vector<int> ids;
        for (const auto& bookmark : window.trainingBaseBookmarks->TrainingBaseBookmarksReadOnly()) {
            // The placeholder has no animal and its ID is written as -1 - ID, which keeps position
            // 0 apart from an animal with ID 0: it becomes -1, and position 7 becomes -8.
            ids.push_back(bookmark->Animal != nullptr ? bookmark->ID : -1 - bookmark->ID);
        }
        return ids;
    }
    static void TapBookmark(const TrainingBaseWindow& window, int position)
    {
        window.trainingBaseBookmarks->TrainingBaseBookmarksReadOnly()[static_cast<std::size_t>(position)]
            ->button->onClick()
            .OnNext(engine::Unit{});
    }
    static TrainingBaseSport& Tab(const TrainingBaseWindow& window, int position)
    {
        return *window.trainingBaseSports->trainingBaseSports[static_cast<std::size_t>(position)];
    }
    // Sets the listed counts rather than adding to them, and leaves other items as they are:
    // holding one crystal after 100 leaves one.
    void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    void CloseAll()
    {
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }

    std::shared_ptr<TrainingBanks> Banks = std::make_shared<TrainingBanks>();
};

TEST_F(TrainingBaseWindowTest, VisibleAnimalsGetABookmarkEachAndAPlaceholderFollowsUpToSeven)
{
    struct Case {
        const char* name;
        int animals;
        std::vector<int> hidden;
        // Animal bookmarks carry their index in the player's list; the placeholder, written -1 - ID, its position.
        std::vector<int> ids;
    };
    // Seven animals leave place 7 to the placeholder, written -8; with eight the row is full of
    // animals and none follows. With animal 1 hidden the others keep IDs 1 and 2, and the
    // placeholder takes the next place, 2, written -3.
    const std::vector<Case> cases = {
        {"seven", 7, {}, {0, 1, 2, 3, 4, 5, 6, -8}},
        {"eight", 8, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"a hidden animal first", 3, {1}, {1, 2, -3}},
        {"none visible", 1, {1}, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseAnimals(Animals(c.animals, c.hidden));
        TrainingBaseWindow* window = Opened();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Ids(*window), c.ids);
        CloseAll();
    }
}

TEST_F(TrainingBaseWindowTest, ThePlaceholderLocksTheTabsAtZeroAnUnboughtAnimalLocksThemKeepingProgress)
{
    // Three bookmarks result: the owned animal, one not yet bought and the placeholder. The test
    // walks them in that order and then goes back to the first.
    UseAnimals(Animals(2), R"({"1": {"b": true}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentTrainingBaseState.Get(), window->trainingBaseStateTrain.Get());
    EXPECT_FALSE(Tab(*window, 0).IsLocked());
    EXPECT_TRUE(Tab(*window, 0).IsActive);
    Frames(30);
    EXPECT_FLOAT_EQ(Tab(*window, 0).progressBarCurrent->Value(), 1);
    EXPECT_FLOAT_EQ(Tab(*window, 0).progressBarMax->Value(), 4);
    EXPECT_EQ(Tab(*window, 3).LastIcon(), std::string(TrainingBaseWindow::SportsPath) + "lock") << "no fourth sport";

    TapBookmark(*window, 1);
    Frames(30);
    EXPECT_EQ(window->currentTrainingBaseState.Get(), window->trainingBaseStateBuy.Get());
    EXPECT_TRUE(Shown(*window, "trainingBaseStateBuy/buyButtonPrice"));
    EXPECT_FALSE(Shown(*window, "trainingBaseStateBuy/freeBuyButton"));
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_TRUE(Tab(*window, tab).IsLocked());
    }
    EXPECT_FLOAT_EQ(Tab(*window, 0).progressBarMax->Value(), 4) << "the buy state keeps the progress";

    TapBookmark(*window, 2);
    Frames(30);
    EXPECT_EQ(window->currentTrainingBaseState.Get(), window->trainingBaseStateLock.Get());
    EXPECT_TRUE(Shown(*window, "lockTitleField"));
    EXPECT_FALSE(Shown(*window, "trainingBaseBubble")) << "the lock hides the bubble";
    EXPECT_FALSE(Shown(*window, "animalToBuyImage")) << "the buy view is disabled";
    EXPECT_TRUE(Tab(*window, 0).IsLocked());
    // Unlike the buy view, the lock has no animal behind it, so both bars go to 0 rather than
    // staying at the last animal's 1 and 4.
    EXPECT_FLOAT_EQ(Tab(*window, 0).progressBarCurrent->Value(), 0);
    EXPECT_FLOAT_EQ(Tab(*window, 0).progressBarMax->Value(), 0);

    TapBookmark(*window, 0);
    Frames(30);
    EXPECT_TRUE(Shown(*window, "trainingBaseBubble")) << "leaving the lock restores the bubble";
    EXPECT_FALSE(Tab(*window, 0).IsLocked());
}

TEST_F(TrainingBaseWindowTest, TheBookmarkAndSportLastSelectedOutliveTheWindow)
{
    UseAnimals(Animals(3), R"({"1": {"b": true}, "2": {"b": true}, "3": {"b": true}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->trainingBaseBookmarks->currentBookmarkIndex, 0);
    EXPECT_EQ(window->trainingBaseSports->selectedElementIndex, 0);
    // Position 2 is animal 3 and tab 1 is sport 2; both are away from the starting 0, so a window
    // that forgot them would show it.
    TapBookmark(*window, 2);
    Tab(*window, 1).button->onClick().OnNext(engine::Unit{});
    Frames(5);
    CloseAll();

    window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->trainingBaseBookmarks->currentBookmarkIndex, 2);
    EXPECT_EQ(window->SelectedAnimal(), Game::User->Animals->GetById(3));
    EXPECT_EQ(window->trainingBaseSports->selectedElementIndex, 1);
    EXPECT_EQ(window->CurrentSportType()->Id, 2);
}

TEST_F(TrainingBaseWindowTest, OnlyChooseModeWaitsAndAnyCloseWithoutAChoiceRejectsIt)
{
    UseAnimals(Animals(1), R"({"1": {"b": true}})");
    bool plainResolved = false;
    // In plain mode the promise resolves at once with a null animal: no frame runs between the
    // call and the check. The flag would stay false if an animal were passed.
    TrainingBaseWindow::Of(false).Done([&](const std::shared_ptr<UserRacingAnimal>& animal) {
        plainResolved = animal == nullptr;
    });
    EXPECT_TRUE(plainResolved);
    CloseAll();

    bool rejected = false;
    bool resolved = false;
    TrainingBaseWindow::Of(true).Done([&](const std::shared_ptr<UserRacingAnimal>&) { resolved = true; },
        [&](const std::exception_ptr&) { rejected = true; });
    Frames(10);
    TrainingBaseWindow* window = Open<TrainingBaseWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ForChoose);
    EXPECT_FALSE(resolved || rejected);
    window->Close();
    // No frame lies between Close and this check, so the rejection has to come with the close
    // itself and not after its animation.
    EXPECT_TRUE(rejected);
    EXPECT_FALSE(resolved);
}

TEST_F(TrainingBaseWindowTest, PointingAtAnAnimalSelectsItsBookmarkAndItsLongestSport)
{
    // Hidden animal 1 takes index 0 of the list, so the pony has ID 2 but stands at position 1 in
    // the row. Its sports have 2, 3 and 3 levels; the first with 3 is index 1.
    const std::string animals = R"({"1": {"id": 1, "#id": "ghost", "hidden": 1, "upgrade": [{"levels": [{"val": 1}]}]},
        "2": {"id": 2, "#id": "horse", "upgrade": [{"levels": [{"val": 1}]}]},
        "3": {"id": 3, "#id": "pony", "upgrade": [
            {"levels": [{"val": 1}, {"val": 2}]},
            {"levels": [{"val": 1}, {"val": 2}, {"val": 3}]},
            {"levels": [{"val": 1}, {"val": 2}, {"val": 3}]}]}})";
    UseAnimals(animals, R"({"2": {"b": true}, "3": {"b": true}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<UserRacingAnimal> pony = Game::User->Animals->GetById(3);
    window->OpenOnAnimal(pony);
    EXPECT_EQ(window->SelectedAnimal(), pony) << "the list position, though the bookmark's ID is 2";
    EXPECT_EQ(window->trainingBaseBookmarks->currentBookmarkIndex, 1);
    EXPECT_EQ(window->trainingBaseSports->selectedElementIndex, 1) << "the earliest of the longest";

    window->OpenOnAnimal(Game::User->Animals->GetById(1));
    EXPECT_EQ(window->SelectedAnimal(), pony) << "a hidden animal has no bookmark";
}

TEST_F(TrainingBaseWindowTest, AFreeAnimalIsBoughtAtOneTapAPricedOneAtTheSecond)
{
    UseAnimals(Animals(1, {}, R"({"id": 0, "cnt": 0})"));
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "freeBuyButton"));
    Tap(*window, "freeBuyButton");
    Frames(5);
    EXPECT_EQ(QueuedCount("raceaniminit"), 1);
    CloseAll();

    UseAnimals(Animals(1));
    window = Opened();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(*window, "buyButtonPrice"));
    Tap(*window, "buyButtonPrice");
    Frames(5);
    // The count includes the request queued for the free animal, so 1 here means that the first
    // tap sent nothing new.
    EXPECT_EQ(QueuedCount("raceaniminit"), 1) << "one tap only arms the button";
    Tap(*window, "buyButtonPrice");
    Frames(5);
    EXPECT_EQ(QueuedCount("raceaniminit"), 2);
}

TEST_F(TrainingBaseWindowTest, TheTrainedSportShowsSpeedUpOtherSportsTrainAndABookmarkChangeDecidesBySportOne)
{
    UseAnimals(TRAINED_ANIMAL, R"({"1": {"b": true, "type": {"2": {"lvl": 2, "tm": 1700003600}}}})");
    TrainingBaseBookmarks::LastSelectedBookmarkIndex = 0;
    TrainingBaseSports::LastSelectedSportIndex = 1;
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentTrainingBaseState.Get(), window->trainingBaseStateSpeedUp.Get());
    EXPECT_EQ(TextOf(*window, "trainingSpeedUpTimeField"), "01:00:00");
    auto* speedUp = dynamic_cast<TrainingBaseStateSpeedUp*>(window->trainingBaseStateSpeedUp.Get());
    ASSERT_NE(speedUp, nullptr);
    // Half of the 7200 s is left, so half of 25 is due: 12.5, which becomes 13 in whole crystals.
    EXPECT_EQ(speedUp->prevForcePrice, 13) << "3600 s left of 7200 at 25";
    EXPECT_TRUE(Shown(Tab(*window, 1), "timeField"));
    EXPECT_FALSE(Shown(Tab(*window, 0), "timeField"));

    Tab(*window, 0).button->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(window->currentTrainingBaseState.Get(), window->trainingBaseStateTrain.Get());
    EXPECT_FALSE(Shown(*window, "trainingSpeedUpTimeField"));
    EXPECT_EQ(TextOf(*window, "titleBubbleFieldVariant2"), Game::Localize("tr_b_tr_bubble_7"));

    // Sport 2 is still in training when the bookmark handler runs. The selection is on tab 0
    // afterwards, and it is that sport, with no training under way, that picks the train view.
    window->OnChangedSelectedBookmark();
    EXPECT_EQ(window->trainingBaseSports->selectedElementIndex, 0);
    EXPECT_EQ(window->currentTrainingBaseState.Get(), window->trainingBaseStateTrain.Get()) << "sport 1 decides";
}

TEST_F(TrainingBaseWindowTest, ASpeedUpSendsOnceInHalfASecond)
{
    TrainingBaseWindow* window = nullptr;
    TrainingBaseStateSpeedUp* speedUp = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenedOnTrainedSport(window, speedUp));
    speedUp->OnSpeedUpButton();
    // The second press comes in the same frame, so one queued request shows that it was swallowed.
    speedUp->OnSpeedUpButton();
    Frames(2);
    EXPECT_EQ(QueuedCount("raceanimforce"), 1);
    EXPECT_TRUE(speedUp->SpeedUpWasClicked());
    Frames(40);
    EXPECT_FALSE(speedUp->SpeedUpWasClicked());
}

// A speed-up that cannot be sent (the queue closed for a reload) leaves the
// view as it was and is reported as an unhandled failure, not dropped unseen.
TEST_F(TrainingBaseWindowTest, ASpeedUpThatCannotBeSentIsReportedAndChangesNothing)
{
    TrainingBaseWindow* window = nullptr;
    TrainingBaseStateSpeedUp* speedUp = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenedOnTrainedSport(window, speedUp));
    int reported = 0;
    // The watch has to be in place before the press, because it counts reports made while it is
    // subscribed and not earlier ones.
    engine::Disposable watch = engine::UnhandledPromiseRejection().Subscribe(
        [&reported](int, const std::string&, const std::exception_ptr&) { ++reported; });
    Game::Network->QueryManager->LockNewRequestsQueue();
    speedUp->OnSpeedUpButton();
    Frames(2);
    Game::Network->QueryManager->UnlockNewRequestsQueue();
    // The watch counts into this test's frame: it must not outlive it.
    watch.Dispose();
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(QueuedCount("raceanimforce"), 0);
    EXPECT_EQ(window->currentTrainingBaseState.Get(), window->trainingBaseStateSpeedUp.Get()) << "the view stays";
}

TEST_F(TrainingBaseWindowTest, TheTrainViewScalesItsPricesAndSaysWhenASportIsAtItsTopOrUnavailable)
{
    UseAnimals(TRAINED_ANIMAL, R"({"1": {"b": true}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    auto* train = dynamic_cast<TrainingBaseStateTrain*>(window->trainingBaseStateTrain.Get());
    ASSERT_NE(train, nullptr);
    // Sport 1 costs coins, crystals and oats, which fills three cells, and the cells are scaled
    // down to 0.7. Sport 2 needs two prices and goes back to full size.
    ASSERT_EQ(train->trainingBaseItemPrices.size(), 3u);
    EXPECT_FLOAT_EQ(train->trainingBaseItemPrices[0]->GetGameObject().GetTransform().LocalScale().x, 0.7f);
    EXPECT_EQ(TextOf(*window, "fromPercentField"), "5%");
    EXPECT_EQ(TextOf(*window, "toPercentField"), "10%");
    EXPECT_TRUE(Shown(*window, "trainButton"));

    Tab(*window, 1).button->onClick().OnNext(engine::Unit{});
    EXPECT_FLOAT_EQ(train->trainingBaseItemPrices[0]->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    // The cells are kept when a sport needs fewer: the third is still in the list, so it can be
    // read here, but it hides its price.
    EXPECT_FALSE(Shown(*train->trainingBaseItemPrices[2], "itemPriceNotMoney")) << "the third cell is not used";

    // Sport 3 has a single level of value 0, so there is nothing to train to, and the view swaps
    // the button and percentages for a sentence.
    Tab(*window, 2).button->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(Shown(*window, "trainingDescField"));
    EXPECT_EQ(TextOf(*window, "trainingDescField"), Game::Localize("tr_b_tr_unavailable"));
    EXPECT_FALSE(Shown(*window, "trainButton"));
    EXPECT_FALSE(Shown(*window, "fromPercentField"));
}

TEST_F(TrainingBaseWindowTest, MissingOatsOpenTheResourcesAlertOnlyOnceBothCurrenciesAreEnough)
{
    UseAnimals(TRAINED_ANIMAL, R"({"1": {"b": true}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    auto* train = dynamic_cast<TrainingBaseStateTrain*>(window->trainingBaseStateTrain.Get());
    ASSERT_NE(train, nullptr);

    // Crystals are short, 1 of 5, and no oats were given. The bank being asked for without the
    // alert shows that currencies are checked first.
    Hold({{1, 100}, {2, 1}});
    train->OnTrainingButton();
    Frames(10);
    EXPECT_EQ(Banks->Banks.size(), 1u) << "crystals are short first";
    EXPECT_EQ(Open<ResourcesAlertWindow>(), nullptr);

    // Both currencies now suffice and 1 of 3 oats is held, so the check gets past the bank and
    // reaches the alert.
    Hold({{1, 100}, {2, 100}, {50, 1}});
    train->OnTrainingButton();
    Frames(10);
    EXPECT_NE(Open<ResourcesAlertWindow>(), nullptr) << "two oats are missing";
    EXPECT_EQ(QueuedCount("raceanimupgr"), 0);

    CloseAll();
    window = Opened();
    ASSERT_NE(window, nullptr);
    // Only the oats are set; the 100 coins and crystals from before remain. With all three prices
    // covered, the tap queues the upgrade.
    Hold({{50, 3}});
    Tap(*window, "trainButton");
    Frames(5);
    EXPECT_EQ(QueuedCount("raceanimupgr"), 1);
}

TEST_F(TrainingBaseWindowTest, TheChooseButtonTakesOnlyAnAnimalThatNeitherRacesNorTrains)
{
    UseAnimals(TRAINED_ANIMAL + std::string(), R"({"1": {"b": true}})");
    std::shared_ptr<UserRacingAnimal> chosen;
    TrainingBaseWindow::Of(true).Done([&](const std::shared_ptr<UserRacingAnimal>& animal) { chosen = animal; },
        [](const std::exception_ptr&) {});
    Frames(10);
    TrainingBaseWindow* window = Open<TrainingBaseWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(*window, "chooseButton"));
    Tap(*window, "chooseButton");
    Frames(10);
    EXPECT_EQ(chosen, Game::User->Animals->GetById(1));
    EXPECT_EQ(Open<TrainingBaseWindow>(), nullptr);

    // The update has sport 1 running until 600 s from now, which makes the same animal busy.
    const auto busy = engine::json::FromText<engine::json::OrderedMap<int, ServerUserAnimal>>(
        R"({"1": {"type": {"1": {"lvl": 1, "tm": 1700000600}}}})");
    ASSERT_TRUE(busy.has_value());
    Game::User->Animals->Update(&*busy);
    // Cleared because the first choice left the same animal in it, and the last check could not
    // tell a refusal from that leftover.
    chosen = nullptr;
    TrainingBaseWindow::Of(true).Done([&](const std::shared_ptr<UserRacingAnimal>& animal) { chosen = animal; },
        [](const std::exception_ptr&) {});
    Frames(10);
    window = Open<TrainingBaseWindow>();
    ASSERT_NE(window, nullptr);
    window->OnChangedSelectedSport();
    auto* train = dynamic_cast<TrainingBaseStateTrain*>(window->trainingBaseStateTrain.Get());
    ASSERT_NE(train, nullptr);
    // The handler is called directly so that the refusal is tested in the action, whether or not
    // the button shows for a busy animal.
    train->OnChooseButton();
    EXPECT_EQ(chosen, nullptr) << "a training animal stays";
    EXPECT_NE(Open<TrainingBaseWindow>(), nullptr);
}

TEST_F(TrainingBaseWindowTest, TheClothesPanelShowsEachSlotAndTheBonusOfWhatIsOwned)
{
    Game::Static->Settings->MANUAL_ON_ANIMAL_CLOTHES = true;
    UseAnimals(R"({"1": {"id": 1, "#id": "horse", "upgrade": [{"levels": [{"val": 5}, {"val": 10, "tm": 60}]},
        {"levels": [{"val": 5}]}], "bonus": {"1": [140, 141, 142]}}})",
        R"({"1": {"b": true}})");
    // Slots 0 and 2 are owned; item 141 in slot 1 is not, so its cell reads 0/1. The bonuses 5 and
    // 3 add up to 8.
    Hold({{140, 1}, {142, 1}});
    // Both presented already: no clothes scene plays over the panel.
    Game::User->Settings->Set("rc_1_1", 5, false);
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    TrainingBaseClothes* clothes = window->trainingBaseClothes.Get();
    ASSERT_NE(clothes, nullptr);
    // The panel has four cells while sport 1 fills three, so the fourth must be inactive rather
    // than absent.
    ASSERT_EQ(clothes->AnimalItemClothes().size(), 4u);
    const auto text = [&](int slot) { return TextOf(*clothes->AnimalItemClothes()[static_cast<std::size_t>(slot)], "itemText"); };
    EXPECT_EQ(text(0), "+5%");
    EXPECT_EQ(text(1), "0/1");
    EXPECT_EQ(text(2), "+3%");
    EXPECT_FALSE(clothes->AnimalItemClothes()[3]->GetGameObject().ActiveSelf()) << "the sport has three slots";
    EXPECT_EQ(clothes->CurrentBonus, 8);
    EXPECT_EQ(TextOf(*clothes, "totalBonusText"), "+8%");

    // With the two owned slots named, the total falls from 8 to 0, so the list holds the slots to
    // leave out of the sum. The container stays, unlike for the sport without clothes below.
    clothes->SetCustomBonus(std::vector<int>{0, 2});
    EXPECT_EQ(clothes->CurrentBonus, 0);
    EXPECT_TRUE(Shown(*clothes, "totalBonusContainer")) << "shown even at 0";

    Tab(*window, 1).button->onClick().OnNext(engine::Unit{});
    for (const auto& cell : clothes->AnimalItemClothes()) {
        EXPECT_FALSE(cell->GetGameObject().ActiveSelf()) << "no clothes for sport 2";
    }
    EXPECT_FALSE(Shown(*clothes, "totalBonusContainer"));
}

// --- The first-visit tutorial and the help window

TEST_F(TrainingBaseWindowTest, TheFirstVisitTutorialNeedsThreeContinuesShowingOnlyTheFirstBookmarkUntilTheLast)
{
    // Undoes the constructor's mark, so this window opens as on a first visit.
    Game::User->Settings->Set(TUTOR_KEY, 0, false);
    UseAnimals(Animals(3), R"({"1": {"b": true}, "2": {"b": true}, "3": {"b": true}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    TrainingBaseTutor* tutor = window->trainingBaseTutor.Get();
    ASSERT_NE(tutor, nullptr);
    ASSERT_NE(tutor->continueButton.Get(), nullptr);
    const auto bookmarksShown = [&] {
        std::vector<bool> shown;
        for (const auto& bookmark : window->trainingBaseBookmarks->TrainingBaseBookmarksReadOnly()) {
            shown.push_back(bookmark->GetGameObject().ActiveSelf());
        }
        return shown;
    };
    const auto press = [&] {
        tutor->continueButton->onClick().OnNext(engine::Unit{});
        Frames(2);
    };
    struct Step {
        const char* button;
        bool othersShown;
        bool sportTabsShown;
    };
    // Each row is the state before that step's press: first one bookmark and no tabs, then the
    // tabs as well, and at last the other bookmarks with the tabs hidden again.
    const Step steps[] = {{"tutor_continue", false, false}, {"tutor_continue", false, true}, {"tutor_end", true, false}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(tutor->continueButton->Text(), Utils::Localize(steps[i].button));
        const auto shown = bookmarksShown();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_TRUE(shown[0]);
        EXPECT_EQ(shown[1], steps[i].othersShown);
        EXPECT_EQ(Shown(*window, "trainingBaseSports"), steps[i].sportTabsShown);
        // Neither the setting nor the promise may change before the third press, so a tutorial
        // left early does not count as seen.
        EXPECT_FALSE(Game::User->Settings->WasAnimalUpgraderTutor2());
        EXPECT_TRUE(window->TutorPromise.IsPending());
        press();
    }
    EXPECT_TRUE(Game::User->Settings->WasAnimalUpgraderTutor2());
    EXPECT_TRUE(window->TutorPromise.IsResolved());
    EXPECT_EQ(window->trainingBaseTutor.Get(), nullptr) << "removed at its end";
    EXPECT_TRUE(Shown(*window, "trainingBaseSports"));
}

// The lesson shows the training row whatever the animal's level; its end gives
// the row back to the train view, which hides it at the top level.
TEST_F(TrainingBaseWindowTest, AfterTheFirstVisitTutorialAnAnimalAtItsTopShowsNoTrainingRow)
{
    Game::User->Settings->Set(TUTOR_KEY, 0, false);
    // Level 2 is the last of the two levels that Animals builds, so the animal has nothing left to
    // train.
    UseAnimals(Animals(1), R"({"1": {"b": true, "type": {"1": {"lvl": 2}}}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    TrainingBaseTutor* tutor = window->trainingBaseTutor.Get();
    ASSERT_NE(tutor, nullptr);
    // Three presses run through the whole lesson. The raw pointer must not be used after the loop,
    // since the tutorial is removed at its end.
    for (int step = 0; step < 3; ++step) {
        tutor->continueButton->onClick().OnNext(engine::Unit{});
        Frames(2);
    }
    ASSERT_TRUE(Game::User->Settings->WasAnimalUpgraderTutor2());
    EXPECT_TRUE(Shown(*window, "trainingDescField"));
    EXPECT_EQ(TextOf(*window, "trainingDescField"), Game::Localize("tr_b_tr_max"));
    for (const char* row : {"trainButton", "arrow", "fromPercentField", "toPercentField", "trainingTimeField"}) {
        EXPECT_FALSE(Shown(*window, row)) << row;
    }
}

TEST_F(TrainingBaseWindowTest, ATutorialClosedHalfwayStaysUnstoredAndRunsAgainAtTheNextOpening)
{
    Game::User->Settings->Set(TUTOR_KEY, 0, false);
    UseAnimals(Animals(2), R"({"1": {"b": true}})");
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->trainingBaseTutor.Get(), nullptr);
    window->trainingBaseTutor->continueButton->onClick().OnNext(engine::Unit{});
    CloseAll();
    EXPECT_FALSE(Game::User->Settings->WasAnimalUpgraderTutor2());

    window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->trainingBaseTutor.Get(), nullptr);
    CloseAll();

    Game::User->Settings->Set(TUTOR_KEY, 1, false);
    window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->trainingBaseTutor.Get(), nullptr) << "seen: not started";
    EXPECT_TRUE(window->TutorPromise.IsResolved()) << "no clothes to present either";
}

TEST_F(TrainingBaseWindowTest, TheHelpButtonOpensTheTipOverTheBaseWithEachNumberedPictureAndText)
{
    UseAnimals(Animals(1));
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    window->helpButton->onClick().OnNext(engine::Unit{});
    Frames(5);
    TrainingBaseTipWindow* tip = Open<TrainingBaseTipWindow>();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(Open<TrainingBaseWindow>(), nullptr) << "the base stays open";
    ASSERT_EQ(tip->tutorTextFields.size(), 4u);
    for (std::size_t i = 0; i < tip->tutorTextFields.size(); ++i) {
        // Text keys count from 1, the fields from 0: field 0 shows tr_b_tt_1.
        EXPECT_EQ(tip->tutorTextFields[i]->GetText(), Utils::Localize("tr_b_tt_" + std::to_string(i + 1))) << i;
    }
    EXPECT_EQ(tip->voucherImages.size(), 3u);
    // Every step's picture and text stands inside the tip's panel.
    const auto panel = engine::RectTransform::Ensure(*WindowLayout::Node(tip->GetGameObject(), "Panel")).WorldCorners();
    std::vector<engine::GameObject*> steps;
    for (const auto& image : tip->tutorImages) {
        steps.push_back(&image->GetGameObject());
    }
    for (const auto& text : tip->tutorTextFields) {
        steps.push_back(&text->GetGameObject());
    }
    for (engine::GameObject* step : steps) {
        // As the checks use them, corner 0 holds the smallest x and y and corner 2 the largest, so
        // comparing the two pairs covers all four sides.
        const auto box = engine::RectTransform::Ensure(*step).WorldCorners();
        EXPECT_GE(box[0].x, panel[0].x) << step->Name();
        EXPECT_LE(box[2].x, panel[2].x) << step->Name();
        EXPECT_GE(box[0].y, panel[0].y) << step->Name();
        EXPECT_LE(box[2].y, panel[2].y) << step->Name();
    }
    // The bubble is read after its slide: full alpha and taking input are its end state, and the
    // tap on the close button comes after that.
    Frames(150);
    ASSERT_NE(tip->bubbleRectTransform.Get(), nullptr);
    const auto* group = tip->bubbleRectTransform->GetGameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable()) << "after its slide";
    Tap(*tip, "buttonOkClose");
    Frames(30);
    EXPECT_EQ(Open<TrainingBaseTipWindow>(), nullptr);
}

// --- The clothes scene

class TrainingBaseClothesSceneTest : public TrainingBaseWindowTest {
protected:
    // Runs after the base constructor and before a test opens a window, so the setting is on when
    // the window is built.
    TrainingBaseClothesSceneTest() { Game::Static->Settings->MANUAL_ON_ANIMAL_CLOTHES = true; }

    // The horse wears 140, 141 and 142 in sport 1 and 141 in sport 2.
    void UseHorse() const
    {
        // This method is const while UseAnimals is not. The cast is valid because the fixture
        // object itself was not created const.
        const_cast<TrainingBaseClothesSceneTest*>(this)->UseAnimals(R"({"1": {"id": 1, "#id": "horse",
            "upgrade": [{"levels": [{"val": 5}, {"val": 10, "tm": 60}]}, {"levels": [{"val": 5}]}],
            "bonus": {"1": [140, 141, 142], "2": [141]}}})",
            R"({"1": {"b": true}})");
    }

    // Where each flying copy of that name was last seen, relative to where it was first seen.
    struct Flight {
        engine::Vector3 First;
        engine::Vector3 Last;
    };
    // Runs frames until the window's promise settles, at most 1500 so that a stuck scene cannot
    // hang the test, and records where copies called `name` were seen. The result is in order of
    // first appearance. It does not say whether the scene ended, so callers that care check the
    // promise.
    std::vector<Flight> Play(const TrainingBaseWindow& window, const std::string& name)
    {
        std::map<const engine::GameObject*, Flight> seen;
        // The map is sorted by address, which says nothing about time, so the order of appearance
        // is kept apart.
        std::vector<const engine::GameObject*> order;
        for (int frame = 0; frame < 1500 && window.TutorPromise.IsPending(); ++frame) {
            Frame();
            // The scene is looked up anew in each frame because it may be absent, for example once
            // it has ended; such frames are passed over.
            const TrainingBaseTutorBonus* scene = window.trainingBaseTutorBonus.Get();
            if (scene == nullptr) {
                continue;
            }
            for (const engine::GameObject* child : scene->GetGameObject().Children()) {
                // Inactive nodes of the same name are passed over, so they do not count as
                // flights.
                if (child->Name() != name || !child->ActiveSelf()) {
                    continue;
                }
                const engine::Vector3 at = child->GetTransform().LocalPosition();
                // emplace keeps the first entry for a copy, so First stays fixed while Last moves
                // with each frame. After the loop the pointers serve only as keys, so it does not
                // matter if the objects are gone.
                if (seen.emplace(child, Flight{at, at}).second) {
                    order.push_back(child);
                }
                seen[child].Last = at;
            }
        }
        std::vector<Flight> flights;
        for (const auto* child : order) {
            flights.push_back(seen[child]);
        }
        return flights;
    }
    // The stored number has one bit per slot, and the key names the animal and then the sport:
    // rc_1_2 is animal 1 in sport 2.
    static int Mask(const std::string& key) { return Game::User->Settings->GetInt(key); }
};

TEST_F(TrainingBaseClothesSceneTest, TwoNewSlotsFlyToTheirPlacesAndAreStoredAsOneMaskUnderTheLock)
{
    UseHorse();
    Hold({{140, 1}, {142, 1}});
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->trainingBaseTutorBonus.Get(), nullptr);
    ASSERT_NE(Game::Locker, nullptr);
    EXPECT_TRUE(Game::Locker->IsLockedByKey(TrainingBaseTutorBonus::BONUS_TUTOR_LOCK_KEY));

    const std::vector<Flight> pictures = Play(*window, "clothesTutorImage");

    ASSERT_TRUE(window->TutorPromise.IsResolved());
    ASSERT_EQ(pictures.size(), 2u);
    // These are shifts from where a copy was first seen, not places. The tolerance of 20 allows
    // for first and last sightings that fall short of the ends of the flight.
    const engine::Vector3 expected[] = {{200, -100, 0}, {-200, -100, 0}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const engine::Vector3 moved = pictures[i].Last - pictures[i].First;
        EXPECT_NEAR(moved.x, expected[i].x, 20) << "picture " << i;
        EXPECT_NEAR(moved.y, expected[i].y, 20) << "picture " << i;
    }
    // Slots 0 and 2 give 1 + 4 = 5; the unowned slot 1 would be 2 and stays out.
    EXPECT_EQ(Mask("rc_1_1"), 5);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(TrainingBaseTutorBonus::BONUS_TUTOR_LOCK_KEY));
    EXPECT_EQ(window->trainingBaseClothes->CurrentBonus, 8) << "counted up to the whole bonus";
    EXPECT_EQ(window->trainingBaseTutorBonus.Get(), nullptr);
}

TEST_F(TrainingBaseClothesSceneTest, TheBonusTextsFlyToTheTotalsSide)
{
    UseHorse();
    Hold({{140, 1}, {142, 1}});
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    const std::vector<Flight> texts = Play(*window, "bonusTutorText");
    ASSERT_EQ(texts.size(), 2u);
    // Both texts rise by 108 but shift sideways by 420 and 32, which fits two starts about 388
    // apart and one shared end.
    const engine::Vector3 expected[] = {{420, 108, 0}, {32, 108, 0}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::Vector3 moved = texts[i].Last - texts[i].First;
        EXPECT_NEAR(moved.x, expected[i].x, 20) << "text " << i;
        EXPECT_NEAR(moved.y, expected[i].y, 20) << "text " << i;
    }
}

TEST_F(TrainingBaseClothesSceneTest, EachSportPlaysInTurnAndAPresentedSlotIsNotShownAgainButStaysInTheMask)
{
    UseHorse();
    Hold({{140, 1}, {141, 1}, {142, 1}});
    // Slot 0 of sport 1 counts as presented already. Three pictures remain to play: items 141 and
    // 142 in sport 1, and 141 again in sport 2, whose mask is separate.
    Game::User->Settings->Set("rc_1_1", 1, false);
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);

    const std::vector<Flight> pictures = Play(*window, "clothesTutorImage");

    ASSERT_TRUE(window->TutorPromise.IsResolved());
    EXPECT_EQ(pictures.size(), 3u) << "slots 1 and 2 of sport 1, slot 0 of sport 2";
    // The new bits join the stored one, 1 + 2 + 4 = 7, instead of replacing it.
    EXPECT_EQ(Mask("rc_1_1"), 7);
    EXPECT_EQ(Mask("rc_1_2"), 1);
    EXPECT_EQ(TrainingBaseSports::LastSelectedSportIndex, 1) << "the window ends on the second sport";
}

TEST_F(TrainingBaseClothesSceneTest, AWindowClosedInTheMiddleOfTheSceneLeavesNoInputLockAndNoMask)
{
    UseHorse();
    Hold({{140, 1}});
    TrainingBaseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    // The lock is asserted while the scene is running, since the later check for its absence would
    // otherwise prove nothing.
    ASSERT_TRUE(Game::Locker->IsLockedByKey(TrainingBaseTutorBonus::BONUS_TUTOR_LOCK_KEY));
    CloseAll();
    EXPECT_FALSE(Game::Locker->IsLockedByKey(TrainingBaseTutorBonus::BONUS_TUTOR_LOCK_KEY));
    // Nothing is stored for a scene cut short, so slot 0 still counts as new.
    EXPECT_EQ(Mask("rc_1_1"), 0) << "presented at the next opening";
}

} // namespace

