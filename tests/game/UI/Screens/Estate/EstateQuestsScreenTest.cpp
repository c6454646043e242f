// The estate quest carousel over a loaded estate: one copy that waits for
// windows and cut scenes, a refused opening that lets the next one try, a side
// card that scrolls and a centred card that acts, the cards' fade with their
// distance from the centre, the build timer, the paid speed-up and the close
// on a map change.

#include "game/UI/Screens/Estate/EstateScreensFixture.h"

#include "Core/GameTime.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Editor/MapObjectEditLevelWrapper.h"
#include "Map/MapLoader.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Estate/EstateQuestsScreen.h"
#include "UI/Screens/Estate/EstateQuestsScreenItem.h"
#include "UI/Screens/Estate/EstateSkinSelector.h"
#include "UI/Screens/InfoScreen.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives the carousel through a real window controller on an estate with a hall and a library,
// each the subject of one quest. ShowWithQuests() prepares the estate and displays it,
// OpenScreen() requests the screen and waits for it, and Tap() sends a click and lets its effects
// play out. Opening is asynchronous and guarded by static state on the screen class, so frames
// must pass between a request and its check, and that state is cleared around every case.
class EstateQuestsScreenTest : public test::EstateScreensFixture {
protected:
    static constexpr int LIBRARY = 6;

    // The flag and the pending wait are static and outlive a case. Left set, they could make a
    // later case's opening do nothing, so they are cleared on entry as well as on exit.
    EstateQuestsScreenTest() { ResetScreen(); }
    ~EstateQuestsScreenTest() override { ResetScreen(); }
    static void ResetScreen()
    {
        EstateQuestsScreen::IsActive = false;
        EstateQuestsScreen::waitForAvailable.reset();
    }

    // Two quests, "Hall" on the hall and "Library" on the library, each rewarding 5 estate currency.
    // The library shows its level 2, which takes no building.
    void ShowWithQuests()
    {
        PlaceHall(FirstEstate());
        auto library = PlaceHall(FirstEstate(), LIBRARY, {9, 9});
        // Puts the library at a level without building time, while the hall keeps one that has it.
        // The timer checks rely on this contrast.
        LevelsOf(FirstEstate()).SetLevel(2, false, *library);
        GiveQuests({{1, false, {WaitLevel(1, HALL, 3, 3)}}, {2, false, {WaitLevel(2, LIBRARY, 3, 3)}}});
        const auto& quests = FirstEstate().GetUserMapComponent<UserMapQuestComponent>()->UserQuests->AllQuests;
        // The first quest is the hall's, so card 0 is "Hall" and card 1 "Library" in the cases
        // below.
        for (std::size_t i = 0; i < quests.size(); ++i) {
            quests[i]->QuestStatic->SetName(i == 0 ? "Hall" : "Library");
            SubjectCount reward;
            reward.ItemId = ESTATE_MONEY;
            reward.Count = 5;
            quests[i]->QuestStatic->DynamicReward = std::vector<SubjectCount>{reward};
        }
        // Comes last, so the estate is displayed with its objects, levels and quests already in
        // place.
        Show(FirstEstate());
    }
    // Collects every copy instead of the first found, so a duplicate screen is visible to the
    // checks.
    std::vector<EstateQuestsScreen*> Screens() const
    {
        std::vector<EstateQuestsScreen*> found;
        for (AbstractWindow* window : Windows().OpenWindows()) {
            if (auto* screen = dynamic_cast<EstateQuestsScreen*>(window)) {
                found.push_back(screen);
            }
        }
        return found;
    }
    EstateQuestsScreen* OpenScreen()
    {
        EstateQuestsScreen::Of(Windows());
        Frames(10);
        const std::vector<EstateQuestsScreen*> open = Screens();
        // Null means either that no screen opened or that more than one did, so a caller's null
        // check also guards against duplicates.
        return open.size() == 1 ? open.front() : nullptr;
    }
    // The default wait is long enough for a scroll or a closing to finish. Pass fewer frames when
    // the state just after the tap matters.
    void Tap(const engine::Handle<BasicButton>& button, int frames = 40)
    {
        button->onClick().OnNext(engine::Unit{});
        Frames(frames);
    }
};

TEST_F(EstateQuestsScreenTest, OfTwiceOpensOneCopyOnlyAfterTheOpenWindowAndTheCutSceneHaveEnded)
{
    ShowWithQuests();
    InfoScreen* info = Windows().ScreenChange<InfoScreen>();
    ASSERT_NE(info, nullptr);
    auto& deferreds = Game::Map()->AddMapComponent<MapDeferredsComponent>();
    // Both obstacles are in place before the first request. They are then lifted one at a time,
    // which shows that each blocks the opening by itself.
    deferreds.startCutSceneByKey("intro");

    EstateQuestsScreen::Of(Windows());
    // The second request arrives while the first is still waiting. Only one screen may come out of
    // the two.
    EstateQuestsScreen::Of(Windows());
    Frames(10);
    EXPECT_TRUE(Screens().empty()) << "a window is open";
    info->Close();
    Frames(30);
    EXPECT_TRUE(Screens().empty()) << "a cut scene runs";
    deferreds.endCutSceneByKey("intro");
    Frames(10);
    ASSERT_EQ(Screens().size(), 1u);
    EXPECT_TRUE(EstateQuestsScreen::IsActive);

    EstateQuestsScreen::Of(Windows());
    Frames(10);
    EXPECT_EQ(Screens().size(), 1u) << "never a second copy";
    Screens().front()->Close();
    Frames(30);
    EXPECT_FALSE(EstateQuestsScreen::IsActive);
}

TEST_F(EstateQuestsScreenTest, AnOpeningTheWindowsRefuseLetsTheNextOfOpenTheScreen)
{
    ShowWithQuests();
    Windows().NewWindowsCreationAvailable = false;
    EstateQuestsScreen::Of(Windows());
    Frames(10);
    EXPECT_TRUE(Screens().empty());
    // A flag left set by the refused opening would make later requests look like duplicates and be
    // ignored.
    EXPECT_FALSE(EstateQuestsScreen::IsActive) << "the quests icon must not stay dead";

    Windows().NewWindowsCreationAvailable = true;
    EXPECT_NE(OpenScreen(), nullptr);
}

TEST_F(EstateQuestsScreenTest, ASideCardScrollsToTheCentreAndTheCentredCardOpensTheSkinSelector)
{
    ShowWithQuests();
    EstateQuestsScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Items.size(), 2u);
    EXPECT_EQ(screen->TitleText->GetText(), "Hall");
    EXPECT_EQ(screen->Items[0]->TextCost->GetText(), "5");
    EXPECT_TRUE(screen->Timer->ActiveSelf()) << "the hall's level takes building time";
    EXPECT_EQ(screen->TimerText->GetText(), "01:00:00") << "not building: the full build time";

    // Card 1 starts beside the centre, so the same button scrolls on the first tap and acts on the
    // second.
    EstateQuestsScreenItem& library = *screen->Items[1];
    Tap(library.Button);
    EXPECT_EQ(screen->Carousel->CurrentPage(), 1);
    EXPECT_EQ(screen->TitleText->GetText(), "Library");
    EXPECT_FALSE(screen->Timer->ActiveSelf()) << "no building time, no timer";
    EXPECT_EQ(Windows().GetOpenWindow<EstateSkinSelector>(), nullptr) << "a side card only scrolls";
    EXPECT_EQ(Screens().size(), 1u);

    Tap(library.Button);
    EstateSkinSelector* strip = Windows().GetOpenWindow<EstateSkinSelector>();
    ASSERT_NE(strip, nullptr);
    // The selector must be bound to the library's own map object, not to that of the card centred
    // at the start.
    EXPECT_EQ(strip->Wrapper()->MapObject.Get(), &Shown(LIBRARY));
    EXPECT_TRUE(Screens().empty());
    EXPECT_FALSE(EstateQuestsScreen::IsActive);
}

// Without the task's art, a card's picture names the task, so the card says what is to be done.
TEST_F(EstateQuestsScreenTest, ACardWithoutItsTasksArtNamesTheTaskOnItsPicture)
{
    PlaceHall(FirstEstate());
    auto task = WaitLevel(1, HALL, 3, 3);
    task->SetName("Light up the hall");
    GiveQuests({{1, false, {task}}});
    Show(FirstEstate());
    EstateQuestsScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Items.size(), 1u);
    const auto& sprite = screen->Items[0]->Icon->GetSprite();
    ASSERT_TRUE(sprite.has_value());
    const auto standIn = engine::SpriteStandIn::FromPath(sprite->PicturePath);
    ASSERT_TRUE(standIn.has_value());
    EXPECT_EQ(standIn->Label, "Light up the hall");
}

// A card's buttons stand inside its frame with room below them, never on its edge.
TEST_F(EstateQuestsScreenTest, ACardsButtonsStandInsideItsFrameAboveItsBottomEdge)
{
    ShowWithQuests();
    EstateQuestsScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->Items.empty());
    EstateQuestsScreenItem& card = *screen->Items[0];
    const auto frame = engine::RectTransform::Ensure(card.Panel->GetGameObject()).WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so the checks below hold the
    // bottom, left and right edges at least this far inside the frame.
    constexpr float margin = 10;
    for (engine::GameObject* button : {&card.Button->GetGameObject(), &card.ButtonSpeedUp->GetGameObject()}) {
        const auto box = engine::RectTransform::Ensure(*button).WorldCorners();
        EXPECT_GE(box[0].y, frame[0].y + margin) << button->Name();
        EXPECT_GE(box[0].x, frame[0].x + margin) << button->Name();
        EXPECT_LE(box[2].x, frame[2].x - margin) << button->Name();
    }
}

TEST_F(EstateQuestsScreenTest, CardsFadeWithTheirDistanceFromTheCarouselCentre)
{
    ShowWithQuests();
    EstateQuestsScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EstateQuestsScreenItem& card = *screen->Items[0];
    ASSERT_FALSE(card.CanvasGroups.empty());
    EXPECT_NEAR(card.CanvasGroups.front()->Alpha(), 1, 1e-4f) << "the centred card";
    // Settled, the centred card's middle is the carousel's.
    const engine::Vector3 settled = card.GetTransform().Position();
    struct Case {
        float Distance;
        float Alpha;
    };
    // Alpha falls linearly to zero over three units on either side: at a distance of 2 it is 1 -
    // 2/3 = 1/3. At 5 the formula would go negative, so the result must be held at 0.
    for (const Case& c : {Case{0, 1}, Case{2, 1.0f / 3}, Case{-2, 1.0f / 3}, Case{3, 0}, Case{5, 0}}) {
        // Moves the card itself and not the carousel, measuring each offset from the settled
        // position so that the cases do not add up. One frame lets the fade be recomputed.
        card.GetTransform().SetPosition({settled.x + c.Distance, settled.y, settled.z});
        Frames(1);
        EXPECT_NEAR(card.CanvasGroups.front()->Alpha(), c.Alpha, 1e-4f) << c.Distance;
    }
}

TEST_F(EstateQuestsScreenTest, ABuildingCardShowsItsTimerAndTheSpeedUpPaysChangesTheLevelAndCloses)
{
    ShowWithQuests();
    LevelsOf(FirstEstate()).SetLevel(2, false, *Shown(HALL).UserMapObject);
    // The timer ends 1800 s from now, half of the hall's one-hour build, which sets both the text
    // and the speed-up price.
    LevelsOf(FirstEstate()).SetTimer(HALL, GameTime::Now() + 1800, 1);
    // Ten of item 2 cover the price of 6 and leave the 4 checked below.
    Give(2, 10, 1);
    EstateQuestsScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EstateQuestsScreenItem& hall = *screen->Items[0];
    EXPECT_TRUE(screen->Timer->ActiveSelf());
    EXPECT_EQ(screen->TimerText->GetText(), "00:30:00");
    EXPECT_FALSE(hall.Button->GetGameObject().ActiveSelf());
    ASSERT_TRUE(hall.ButtonSpeedUp->GetGameObject().ActiveSelf());

    // A short wait, so the second tap arrives while the button is still asking for confirmation.
    Tap(hall.ButtonSpeedUp, 5);
    EXPECT_EQ(Screens().size(), 1u) << "the first tap only asks for the second";
    Tap(hall.ButtonSpeedUp);
    const std::vector<std::string> sent = Actions();
    // Exactly one request may be sent for the two taps; a first tap that already paid would make
    // it two.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "estate_speed_up"), 1);
    EXPECT_FALSE(LevelsOf(FirstEstate()).HasTimer(HALL));
    EXPECT_EQ(Game::User->Items->GetCountFromAreaAndMain(2, false, ESTATE_AREA), 4) << "half the hour left: half of 12";
    // The level set before the timer began must survive the speed-up, which ends the build without
    // adding another level.
    EXPECT_EQ(LevelsOf(FirstEstate()).GetObjectLevel(*Shown(HALL).UserMapObject), 2);
    EXPECT_TRUE(Screens().empty());
}

TEST_F(EstateQuestsScreenTest, TheTimerShowsHoursOfTheDayOfTheTimeLeftOrOfTheWholeBuild)
{
    ShowWithQuests();
    auto* entity = dynamic_cast<EntityEstate*>(Shown(HALL).UserMapObject->Entity.get());
    struct Case {
        int BuildHours;
        std::int64_t Left;  // 0: no build runs
        std::string Shown;
    };
    // Hours wrap at 24: 25 h reads 01. In the last case 26 h 1 min 1 s are left of a 30 h build,
    // so 02:01:01 can only come from the time left, as the whole build would read 06:00:00.
    for (const Case& c : {Case{25, 0, "01:00:00"}, Case{26, 0, "02:00:00"}, Case{30, 26 * 3600 + 61, "02:01:01"}}) {
        entity->Levels.at(1)->BuildTime = c.BuildHours * 3600;
        // The level and timer set here stay for later rounds, so cases without a running build
        // must come before those with one.
        if (c.Left > 0) {
            LevelsOf(FirstEstate()).SetLevel(2, false, *Shown(HALL).UserMapObject);
            LevelsOf(FirstEstate()).SetTimer(HALL, GameTime::Now() + c.Left, 1);
        }
        EstateQuestsScreen* screen = OpenScreen();
        ASSERT_NE(screen, nullptr) << c.BuildHours;
        EXPECT_EQ(screen->TimerText->GetText(), c.Shown) << c.BuildHours;
        // OpenScreen() needs the previous copy gone, since a request made while one is open adds
        // nothing.
        screen->Close();
        Frames(30);
    }
}

TEST_F(EstateQuestsScreenTest, AMapChangeClosesTheScreen)
{
    ShowWithQuests();
    EstateQuestsScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // The event carries the estate already on display, so the screen must close on the event
    // itself and not on a comparison of maps.
    Game::MapLoader->MapChangeEvent.Invoke(&FirstEstate());
    Frames(30);
    EXPECT_TRUE(Screens().empty());
    EXPECT_FALSE(EstateQuestsScreen::IsActive);
}

} // namespace
