// The training base against the development server, reached as a player does:
// a tap on the upgrader building of the sample farm opens it; the unbought
// goat's bookmark shows its price, two taps on it buy the goat
// ("raceaniminit"), and its first training starts ("raceanimupgr"). Headless
// screenshots of the buy and speed-up states. The horse's clothes panel counts
// the race hat the player holds; the first opening presents it once, under
// the input lock, and stores it ("flash" with "rc_1_1" 1). The first-visit
// lesson is already behind the sample player and stays so.
// On "training-base-item-price" the pony's next running level costs coins,
// crystals and eggs the player lacks: both currencies pass, the eggs' shortfall
// opens the missing-resources alert, and buying there sends the training.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Racing/AnimalLevel.h"
#include "GameInputScriptView.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateBuy.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateLock.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBase.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Screens/TrainingBase/TrainingBaseItemPrice.h"
#include "UI/Screens/TrainingBase/TrainingBaseSport.h"
#include "UI/Screens/TrainingBase/TrainingBaseSports.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateTrain.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

class TrainingBaseScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int GOAT = 3;

    TrainingBaseScriptTest() : ScreenScriptFixture("training-base") {}
};

TEST_F(TrainingBaseScriptTest, TheGoatIsBoughtFromTheUpgraderBuildingAndStartsTraining)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path buy = std::filesystem::temp_directory_path() / "training-base-buy.png";
    const std::filesystem::path speedUp = std::filesystem::temp_directory_path() / "training-base-speedup.png";
    const std::filesystem::path farm = std::filesystem::temp_directory_path() / "training-base-farm.png";
    // Zoomed out, the building comes into view.
    ASSERT_TRUE(Play(*host, view, "wait 1\npinch 640 360 600 100 1\nwait 1\nscreenshot " + farm.string() + "\ntap-object AnimalUpgrader\nwait 2\n"));
    ASSERT_NE(Open<TrainingBaseWindow>(), nullptr) << "a tap on the building opens the base";
    // The race hat's scene plays first and holds the input until it has stored the hat.
    ASSERT_TRUE(Play(*host, view, "wait 10\n"));
    ASSERT_TRUE(RunUntil([] { return Open<TrainingBaseWindow>()->TutorPromise.IsResolved(); }));
    EXPECT_EQ(Game::User->Settings->GetInt("rc_1_1"), 1);
    ASSERT_TRUE(UntilAnswered([this] {
        for (const auto& command : Sent("flash")) {
            if (command.contains("sett") && command["sett"].value("rc_1_1", 0) == 1) {
                return true;
            }
        }
        return false;
    }));
    ASSERT_TRUE(Play(*host, view, "tap-ui goat/button\nwait 1\nscreenshot " + buy.string() + "\n"));
    const auto* buyView = dynamic_cast<TrainingBaseStateBuy*>(Open<TrainingBaseWindow>()->trainingBaseStateBuy.Get());
    ASSERT_NE(buyView, nullptr);
    ASSERT_NE(buyView->buyButtonPrice->Icon(), nullptr);
    EXPECT_FALSE(IconPlacer::FoundNoArt(*buyView->buyButtonPrice->Icon())) << "the price shows what it is paid in";
    ASSERT_TRUE(Play(*host, view, "tap-ui buyButtonPrice\nwait 0.3\ntap-ui buyButtonPrice\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("raceaniminit").empty(); }));
    EXPECT_EQ(Sent("raceaniminit").front().value("id", 0), GOAT);
    ASSERT_TRUE(RunUntil([] { return Game::User->Animals->GetById(GOAT)->Bought; }));
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui trainButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("raceanimupgr").empty(); }));
    EXPECT_EQ(Sent("raceanimupgr").front().value("id", 0), GOAT);
    EXPECT_EQ(Sent("raceanimupgr").front().value("type", 0), 1);
    ASSERT_TRUE(Play(*host, view, "wait 2\nscreenshot " + speedUp.string() + "\n"));
    // The horse wears the race hat the player holds: its running bonus shows.
    const std::filesystem::path clothes = std::filesystem::temp_directory_path() / "training-base-clothes.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui horse/button\nwait 1\nscreenshot " + clothes.string() + "\nwait-text totalBonusText +5%\n"));
    // Held on, the hat's picture names the hat after a moment; let go, the name goes.
    const std::optional<engine::Vector2> hat = view.UiElementTapPoint("trainingBaseClothes/slot0/clothesItem");
    ASSERT_TRUE(hat.has_value());
    const std::string at = std::to_string(static_cast<int>(hat->x)) + " " + std::to_string(static_cast<int>(hat->y));
    const auto nameAlpha = [] {
        const HintBase* hint = HintBuilder::Current() != nullptr ? HintBuilder::Current()->CurrentHint() : nullptr;
        const engine::CanvasGroup* group = hint != nullptr ? hint->GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
        return group != nullptr ? group->Alpha() : -1.0f;
    };
    ASSERT_TRUE(Play(*host, view, "press " + at + "\nwait 0.1\n"));
    EXPECT_EQ(nameAlpha(), 0.0f) << "the name waits a moment";
    const std::filesystem::path named = std::filesystem::temp_directory_path() / "training-base-clothes-hint.png";
    ASSERT_TRUE(Play(*host, view, "wait 0.8\nwait-text ItemDescriptionHintBubble/resultName Race hat\nscreenshot " + named.string() + "\n"));
    EXPECT_GT(nameAlpha(), 0.0f);
    const std::optional<engine::Vector2> name = view.UiElementTapPoint("ItemDescriptionHintBubble");
    ASSERT_TRUE(name.has_value());
    EXPECT_NEAR(name->x, hat->x, 40.0f) << "centred on the picture";
    ASSERT_TRUE(Play(*host, view, "release " + at + "\nwait 0.5\n"));
    EXPECT_FALSE(view.UiElementTapPoint("ItemDescriptionHintBubble/resultName").has_value());
    // The slot still to come shows the lock head, faded to a fifth.
    ASSERT_TRUE(Play(*host, view, "tap-ui placeholder/button\nwait 1\n"));
    const auto* lockView = dynamic_cast<TrainingBaseStateLock*>(Open<TrainingBaseWindow>()->trainingBaseStateLock.Get());
    ASSERT_NE(lockView, nullptr);
    const engine::Image& lockHead = *lockView->animalLockImage;
    EXPECT_TRUE(lockHead.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(lockHead.GetSprite().has_value()) << "a picture, not a blank tile";
    EXPECT_FLOAT_EQ(lockHead.GetColor().a, TrainingBaseStateLock::LOCK_ALPHA);
    EXPECT_TRUE(Game::User->Settings->WasAnimalUpgraderTutor2()) << "the lesson is not shown again";
    EXPECT_TRUE(render_test::Image(buy).Loaded());
    EXPECT_TRUE(render_test::Image(speedUp).Loaded());
    EXPECT_TRUE(render_test::Image(clothes).Loaded());
}

// The help button opens the tips over the base; while their pictures have no
// art, each is named for its step in a word or two, not by the step's sentence
// that stands under it.
TEST_F(TrainingBaseScriptTest, TheHelpTipsNameTheirPicturesByTheirSteps)
{
    Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\npinch 640 360 600 100 1\nwait 1\ntap-object AnimalUpgrader\nwait 2\n"));
    ASSERT_TRUE(RunUntil([] { return Open<TrainingBaseWindow>() != nullptr && Open<TrainingBaseWindow>()->TutorPromise.IsResolved(); }));
    const std::string shot = (std::filesystem::temp_directory_path() / "training-base-tips.png").string();
    ASSERT_TRUE(Play(*screen.Host, view,
        // A tile reads as the letters of its name: "Sports", "Train", "Speed up".
        "tap-ui helpButton\nwait 2\nwait-text tutorImage0 Spo\nwait-text tutorImage1 Tra\nwait-text tutorImage2 SUp\n"
        "screenshot " + shot + "\ncheck-window TrainingBaseTipWindow\ntap-ui buttonOkClose\nwait 1\n"));
    EXPECT_NE(Open<TrainingBaseWindow>(), nullptr);
}

class TrainingBaseItemPriceScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int PONY = 2;
    static constexpr int RUNNING = 1;
    static constexpr int EGG = 20;
    static constexpr int EGG_PRICE = 5;

    TrainingBaseItemPriceScriptTest() : ScreenScriptFixture("training-base-item-price", "training-base-item-price") {}

    static std::vector<const TrainingBaseItemPrice*> ShownPriceCells()
    {
        std::vector<const TrainingBaseItemPrice*> cells;
        const auto* train = dynamic_cast<const TrainingBaseStateTrain*>(Open<TrainingBaseWindow>()->trainingBaseStateTrain.Get());
        if (train == nullptr) {
            return cells;
        }
        for (const auto& cell : train->trainingBaseItemPrices) {
            if (cell && cell->GetGameObject().ActiveInHierarchy()) {
                cells.push_back(cell.Get());
            }
        }
        return cells;
    }
    // From the farm to the pony's running training, the eggs bought in the alert.
    ::testing::AssertionResult StartPonyTraining(engine::EngineHost& host, GameInputScriptView& view, const std::string& shot)
    {
        const std::string open = "wait 1\npinch 640 360 600 100 1\nwait 1\ntap-object AnimalUpgrader\nwait 2\ntap-ui pony/button\nwait 1\n";
        const std::string buy = "tap-ui trainButton\nwait 1.5\ntap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait 2\n";
        return Play(host, view, open + buy + "screenshot " + shot + "\n");
    }
};

TEST_F(TrainingBaseItemPriceScriptTest, TheEggsShortfallOpensTheAlertWhoseBuySendsTheTraining)
{
    const ScreenSize size{1280, 720};
    Screen screen = LoadAt(size);
    GameInputScriptView view;
    const std::string prices = size.Shot("training-base-item-prices");
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\npinch 640 360 600 100 1\nwait 1\ntap-object AnimalUpgrader\nwait 2\ntap-ui pony/button\nwait 1\n"
        "screenshot " + prices + "\n"));
    ASSERT_NE(Open<TrainingBaseWindow>(), nullptr);
    const std::vector<const TrainingBaseItemPrice*> cells = ShownPriceCells();
    ASSERT_EQ(cells.size(), 3U) << "coins, crystals and eggs";
    for (const TrainingBaseItemPrice* cell : cells) {
        EXPECT_FLOAT_EQ(cell->GetGameObject().GetTransform().LocalScale().x, TrainingBaseItemPrice::SMALL_SCALE);
    }
    // The sample player holds 1,500 coins, 25 crystals and 3 eggs on the home farm.
    const int eggs = Game::User->Items->GetCount(EGG, false, Areas::FARM);
    ASSERT_EQ(eggs, 3);
    for (const TrainingBaseItemPrice* currency : {cells[0], cells[1]}) {
        ASSERT_NE(currency->itemPrice, nullptr);
        EXPECT_TRUE(currency->itemPrice->GetGameObject().ActiveInHierarchy()) << "the player can pay it";
    }
    ASSERT_NE(cells[2]->itemPriceNotMoneyNotEnough, nullptr);
    EXPECT_TRUE(cells[2]->itemPriceNotMoneyNotEnough->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(cells[2]->itemPriceNotMoneyNotEnough->count->GetText(), std::to_string(eggs) + "/" + std::to_string(EGG_PRICE));

    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui trainButton\nwait 1.5\ncheck-window ResourcesAlertWindow\n"));
    EXPECT_TRUE(Sent("raceanimupgr").empty()) << "the training waits for the eggs";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("raceanimupgr").empty(); }));
    EXPECT_FALSE(Sent("itembuy").empty());
    EXPECT_EQ(Sent("raceanimupgr").front().value("id", 0), PONY);
    EXPECT_EQ(Sent("raceanimupgr").front().value("type", 0), RUNNING);
    ASSERT_TRUE(RunUntil([] { return Game::User->Animals->GetById(PONY)->UpgradeTimeLeft() > 0; }));
    EXPECT_EQ(Game::User->Items->GetCount(EGG, false, Areas::FARM), 0) << "only the two missing eggs were bought";
}

// The running training ends either way a player has: two taps on the price
// finish it for its crystals, or the cancel's "yes" stops it; both leave the
// speed-up view for the train view.
struct TrainingEndCase {
    const char* name;
    const char* script;
    const char* command;
    int level;
};

class TrainingBaseTrainingEndScriptTest : public TrainingBaseItemPriceScriptTest,
                                          public ::testing::WithParamInterface<TrainingEndCase> {};

TEST_P(TrainingBaseTrainingEndScriptTest, TheSpeedUpViewSendsItsCommandAndGivesWayToTheTrainView)
{
    const TrainingEndCase& c = GetParam();
    Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    const std::string shot = (std::filesystem::temp_directory_path() / (std::string("training-base-speed-up-") + c.name + ".png")).string();
    ASSERT_TRUE(StartPonyTraining(*screen.Host, view, shot));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("raceanimupgr").empty(); }));
    ASSERT_TRUE(Play(*screen.Host, view, "wait-ui buttonForceUpgradePrice\n" + std::string(c.script)));
    ASSERT_TRUE(UntilAnswered([this, &c] { return !Sent(c.command).empty(); }));
    const engine::json::Value sent = Sent(c.command).front();
    EXPECT_EQ(sent.value("id", 0), PONY);
    EXPECT_EQ(sent.value("type", 0), RUNNING);
    if (std::string(c.command) == "raceanimforce") {
        // 4 crystals finish the whole 15 minutes; a few seconds gone still round up to 4.
        EXPECT_EQ(sent.value("c", 0), 4);
    }
    ASSERT_TRUE(RunUntil([] { return Game::User->Animals->GetById(PONY)->UpgradeTimeLeft() == 0; }));
    ASSERT_TRUE(RunUntil([] {
        const TrainingBaseWindow* window = Open<TrainingBaseWindow>();
        return window != nullptr && window->currentTrainingBaseState == window->trainingBaseStateTrain;
    }));
    EXPECT_FALSE(view.UiElementTapPoint("buttonForceUpgradePrice").has_value());
    EXPECT_EQ(Game::User->Animals->GetById(PONY)->GetProperty(RUNNING)->Level, c.level);
}

INSTANTIATE_TEST_SUITE_P(TrainingEnds, TrainingBaseTrainingEndScriptTest,
    ::testing::Values(TrainingEndCase{"force", "tap-ui buttonForceUpgradePrice\nwait 0.3\ntap-ui buttonForceUpgradePrice\nwait 2\n",
                          "raceanimforce", 2},
        TrainingEndCase{"cancel", "tap-ui buttonCancelUpgrade\nwait 1\ntap-ui InfoScreen/Content/Panel/buttons/btn0\nwait 2\n",
            "raceanimupgrcalcel", 1}),
    [](const ::testing::TestParamInfo<TrainingEndCase>& info) { return std::string(info.param.name); });

// The horse races on the sample farm: the notice that it is in the race stands
// between the sport tabs and the level bars, over neither.
class TrainingBaseInRaceScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    TrainingBaseInRaceScriptTest() : ScreenScriptFixture("training-base-in-race") {}
};

TEST_P(TrainingBaseInRaceScriptTest, TheInRaceNoticeLiesOverNeitherTheTabsNorTheLevelBars)
{
    Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\npinch 640 360 600 100 1\nwait 1\ntap-object AnimalUpgrader\nwait 10\n"
        "wait-text titleBubbleFieldVariant2 " + Game::Localize("tr_b_tr_bubble_5") + "\nscreenshot " + GetParam().Shot("training-base-in-race") + "\n"));
    const std::optional<engine::Rect> notice = view.UiElementScreenRect("trainingBaseBubble");
    ASSERT_TRUE(notice.has_value());
    const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
    };
    for (const char* other : {"maxProgressBar", "currentProgressBar", "sport0", "sport3"}) {
        const std::optional<engine::Rect> shown = view.UiElementScreenRect(other);
        ASSERT_TRUE(shown.has_value()) << other;
        EXPECT_TRUE(apart(*notice, *shown)) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TrainingBaseInRaceScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    [](const ::testing::TestParamInfo<ScreenSize>& info) { return "at" + ScreenSize::Name(info); });

// "buildings-upgrader-tutorial-2": the first visit of the grown base plays its
// lesson, three continues long, on the horse; its end hands the horse's
// running row back to the train view.
class TrainingBaseLessonScriptTest : public ScreenScriptFixture {
protected:
    TrainingBaseLessonScriptTest() : ScreenScriptFixture("training-base-lesson", "buildings-upgrader-tutorial-2") {}
};

TEST_F(TrainingBaseLessonScriptTest, ThreeContinuesEndTheLessonAndTheHorsesRunningRowShows)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    const std::string shot = (std::filesystem::temp_directory_path() / "training-base-lesson.png").string();
    ASSERT_TRUE(Play(*screen.Host, view, "wait 3\ntap-object AnimalUpgrader\nwait 2\n"));
    ASSERT_NE(Open<TrainingBaseWindow>(), nullptr);
    const char* const steps[][2] = {{"animal_tutor_text_1", "tutor_continue"}, {"animal_tutor_text_2", "tutor_continue"},
        {"animal_tutor_text_3", "tutor_end"}};
    const char* const texts[] = {"tutorStepTextField", "tutorStep2TextField", "tutorStepTextField"};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(Play(*screen.Host, view, std::string("wait-text ") + texts[i] + " " + Game::Localize(steps[i][0]) + "\n"
            + "wait-text continueButton " + Game::Localize(steps[i][1]) + "\nscreenshot " + shot + "\ntap-ui continueButton\nwait 1\n"));
    }
    ASSERT_TRUE(Play(*screen.Host, view, "wait-text fromPercentField 20%\nwait-text toPercentField 45%\nwait-ui trainButton\nwait 1\n"));
    EXPECT_FALSE(view.UiElementTapPoint("continueButton").has_value());
    // The horse runs at 20% of the 45% its last level reaches: both bars, the
    // train view's and the running tab's, show a part filled, the top level's
    // past the current one.
    TrainingBaseWindow* window = Open<TrainingBaseWindow>();
    ASSERT_NE(window, nullptr);
    const auto* train = dynamic_cast<const TrainingBaseStateTrain*>(window->trainingBaseStateTrain.Get());
    ASSERT_NE(train, nullptr);
    const TrainingBaseSport* running = window->trainingBaseSports->trainingBaseSports.at(0).Get();
    ASSERT_NE(running, nullptr);
    const struct {
        const char* Bars;
        const engine::Slider* Current;
        const engine::Slider* Top;
    } views[] = {{"the train view", train->currentProgressBar.Get(), train->maxProgressBar.Get()},
        {"the running tab", running->progressBarCurrent.Get(), running->progressBarMax.Get()}};
    for (const auto& bars : views) {
        ASSERT_TRUE(bars.Current != nullptr && bars.Top != nullptr) << bars.Bars;
        EXPECT_GT(bars.Current->NormalizedValue(), 0) << bars.Bars;
        EXPECT_GT(bars.Top->NormalizedValue(), bars.Current->NormalizedValue()) << bars.Bars;
        EXPECT_LT(bars.Top->NormalizedValue(), 1) << bars.Bars;
    }
}

} // namespace
