// The HUD frame: the content built from its template with live counters, the
// hide keys and their fades, the bad-connection sign and the teardown.

#include "game/GameStartFixture.h"
#include "game/UI/HUD/HudFixture.h"

#include "Game.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "UI/HUD/ButtonDynamite.h"
#include "UI/HUD/DynamiteOfferPanel.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/Money1Display.h"
#include "UI/HUD/Money2Display.h"
#include "UI/HUD/SettingsButton.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/MobileCodeWindow.h"
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/Screens/Settings/SettingsWindow.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Rating/UsersRating.h"
#include "User/Support/UserSupport.h"
#include "Events/EventController.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "Tutors/TutorController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The pages the rating was asked for.
class PageRecordingRating : public UsersRating {
public:
    engine::Promise<void> getReward(int page) override
    {
        // Noting the page and answering with a resolved promise lets the caller carry on without a
        // server.
        Pages.push_back(page);
        return engine::Promise<void>::Resolved();
    }

    std::vector<int> Pages;
};

// A quest set that always has quests to show.
class QuestsToShow : public UserQuestsAbstract {
public:
    // Quests to show but none done: enough to give the content's quest button a reason to appear.
    bool HasQuestsToShow() const override { return true; }
    bool HasQuestsDone() const override { return false; }
};

// These cases run with no map and no window controller of their own. HudInit is left to each test,
// so user data the HUD reads while it is built can be put in place first.
class HudFrameTest : public test::HudFixture {
protected:
    // Goes through the content, so it may be used only between HudInit and DestroyContent.
    float Alpha() const { return Hud->Content->canvasGroupEverything->Alpha(); }
    bool HudActive() const { return Hud->GetGameObject().ActiveSelf(); }
};

// The offers panel's quests icon is the player's one way to the quests: the
// content's own quest button would be a second "Tasks" beside it.
TEST_F(HudFrameTest, AQuestSetToShowLeavesTheContentsQuestButtonHidden)
{
    Game::User->Quests = std::make_shared<QuestsToShow>();
    Hud->HudInit();
    ASSERT_TRUE(Hud->Content && Hud->Content->questButton);
    Frame();
    // Asks for the state in the hierarchy, which is also false when a parent is hidden. What
    // counts is that the player cannot see the button.
    EXPECT_FALSE(Hud->Content->questButton->ActiveInHierarchy());
}

TEST_F(HudFrameTest, TheContentShowsThePlayersCountsAndFollowsThem)
{
    SetCount(COINS, 12500);
    SetCount(CRYSTALS, 30);
    SetCount(EXP, 250);
    Hud->HudInit();
    ASSERT_TRUE(Hud->Content);
    ASSERT_TRUE(Hud->Content->money1 && Hud->Content->money2);
    Frame();
    // Thousands are grouped with a comma, so 12500 reads 12,500.
    EXPECT_EQ(Label(Hud->Content->money1->textField), "12,500");
    EXPECT_EQ(Label(Hud->Content->money2->textField), "30");
    EXPECT_FALSE(Hud->Content->CheatHUD) << "the cheat panel never reaches the running HUD";

    SetCount(COINS, 9);
    // No frame has passed since the count changed: the label follows the change itself, not the
    // next update.
    EXPECT_EQ(Label(Hud->Content->money1->textField), "9");
    ASSERT_TRUE(Hud->Content->FPTokenIcon);
    // The token icon has left the content for the top layer, so tearing the content down has to
    // remove it there as well.
    EXPECT_EQ(Hud->Content->FPTokenIcon->GetGameObject().Parent(), Hud->hudTopLayer.Get());
}

TEST_F(HudFrameTest, TheButtonRulesWaitWhileNoMapIsShown)
{
    Hud->HudInit();
    // The case rests on this: with a map the rules would apply and could hide the button.
    ASSERT_EQ(Game::Map(), nullptr);
    ASSERT_TRUE(Hud->Content->shopButton);
    EXPECT_TRUE(Hud->Content->shopButton->ActiveSelf()) << "the template's state stays";
    // Time passing and the direct call below are both tried, and neither may touch the button
    // without a map.
    Seconds(2.1f);
    Hud->UpdateButtonsVisibility();
    EXPECT_TRUE(Hud->Content->shopButton->ActiveSelf());
}

TEST_F(HudFrameTest, AKeyIsHeldOnceAndShowingItFadesTheDisplayBack)
{
    Hud->HudInit();
    Hud->Hide("def");
    // The second hide adds no second entry, so the one Show("def") further down is enough to bring
    // the display back.
    Hud->Hide("def");
    EXPECT_EQ(Hud->HideKeys().size(), 1U);
    EXPECT_FALSE(Hud->Content->canvasGroupEverything->Interactable()) << "input goes off at once";
    // Longer than the fade. The object is switched off at the end of it, not at the start, or the
    // fade would not be seen.
    Seconds(0.6f);
    EXPECT_FALSE(HudActive());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Hud->hudTopLayerNotSafe->ActiveSelf()) << "the storage group's layer hides with the display";

    // "editor" was never used to hide, so "def" is still held and the display stays away.
    Hud->Show("editor");
    EXPECT_FALSE(Hud->IsShowed()) << "a key that is not held changes nothing";
    Hud->Show("def");
    // Showing works the other way round: the object is active at once and the alpha then climbs to
    // 1, checked after 0.6 s.
    EXPECT_TRUE(HudActive());
    EXPECT_TRUE(Hud->hudTopLayerNotSafe->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Hud->Content->canvasGroupEverything->Interactable());
}

TEST_F(HudFrameTest, ShowingWithinTheFadeKeepsTheDisplayActive)
{
    Hud->HudInit();
    Hud->Hide("start_tutor");
    Seconds(0.2f);
    // The hide is cut off at 0.2 s, with its fade still running.
    Hud->Show("start_tutor");
    // Waits well past the moment the first fade would have ended. Had it not been stopped, its
    // last step would switch the object off after the show.
    Seconds(1);
    EXPECT_TRUE(HudActive());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(HudFrameTest, ASecondBuildStartsWithoutHideKeys)
{
    Hud->HudInit();
    Hud->Hide("def");
    // Torn down with "def" still held and the fade just begun, so the next build would start
    // hidden if either of them survived.
    Hud->DestroyContent();
    Frame();
    EXPECT_FALSE(Hud->Content);
    EXPECT_EQ(Hud->hudTopLayer->ChildCount(), 0U) << "the lifted counters went with the content";

    Hud->HudInit();
    EXPECT_TRUE(Hud->HideKeys().empty());
    EXPECT_TRUE(Hud->IsShowed());
    // The object itself has to be active again too, as clearing the keys alone would not undo a
    // finished hide.
    EXPECT_TRUE(HudActive());
}

TEST_F(HudFrameTest, TheBadConnectionSignFollowsTheGoodInternetFlag)
{
    Hud->HudInit();
    QueryManager& manager = *Game::Network->QueryManager;
    // The sign follows the flag inside this call, with no frame needed.
    manager.IsGoodInternet.SetValue(false);
    EXPECT_TRUE(Hud->BadConnection());
    manager.IsGoodInternet.SetValue(true);
    EXPECT_FALSE(Hud->BadConnection());

    // The sign is down when the content goes. Turning the flag bad afterwards would raise it again
    // if the watch were still on.
    Hud->DestroyContent();
    manager.IsGoodInternet.SetValue(false);
    EXPECT_FALSE(Hud->BadConnection()) << "the content is gone, and so is the watch";
}

TEST_F(HudFrameTest, TheSettingsGearSpinsWhileTheConnectionIsBad)
{
    Hud->HudInit();
    SettingsButton* settings = Hud->Content->btnSettings->GetComponent<SettingsButton>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->gear);
    QueryManager& manager = *Game::Network->QueryManager;
    manager.IsGoodInternet.SetValue(false);
    Seconds(0.5f);
    EXPECT_TRUE(settings->IsSpinning());
    // After half a second of bad connection the gear has turned away from its rest angle of 0.
    EXPECT_GT(settings->gear->GetGameObject().GetTransform().LocalRotation(), 0.0f);

    manager.IsGoodInternet.SetValue(true);
    EXPECT_FALSE(settings->IsSpinning());
    // Read without a frame in between: the spin is cut and the gear set back to 0 at once, not
    // left at the angle it had reached.
    EXPECT_FLOAT_EQ(settings->gear->GetGameObject().GetTransform().LocalRotation(), 0.0f);
}

TEST_F(HudFrameTest, TheDynamiteButtonHoldsItsOfferPanelAndShowsItsPlusWhileThereIsNoBombOffer)
{
    Hud->HudInit();
    ButtonDynamite* dynamite = Hud->Content->btnDynamite->GetComponent<ButtonDynamite>();
    ASSERT_NE(dynamite, nullptr);
    ASSERT_TRUE(dynamite->offerPanel && dynamite->plusBack);
    DynamiteOfferPanel& panel = *dynamite->offerPanel;
    // The panel's parts are checked one by one because its state alone would not show that the
    // template left one of them unset.
    EXPECT_TRUE(panel.infoGroup && panel.timerGroup && panel.btnBuy && panel.timerAllButton && panel.sliderTimer);
    EXPECT_EQ(panel.CurrentState(), DynamiteOfferPanel::State::NONE);
    EXPECT_TRUE(dynamite->plusBack->GetGameObject().ActiveSelf());
}

TEST_F(HudFrameTest, TheSupportMarkFollowsTheSupportsAnswers)
{
    auto support = std::make_shared<UserSupport>();
    support->SupportUrl = "http://127.0.0.1:9/support";
    support->SetHasSupportResponse(false);
    // Given to the player before HudInit, so the mark's first state comes from the set-up and not
    // from an event.
    Game::User->Support = support;
    Hud->HudInit();
    ASSERT_TRUE(Hud->Content->supportResponseAlarm);
    // Looks the mark up anew on each call and goes through the content, so it must not be called
    // after the teardown.
    const auto mark = [this] { return Hud->Content->supportResponseAlarm->ActiveSelf(); };
    EXPECT_EQ(mark(), support->HasSupportResponse());

    support->SetHasSupportResponse(true);
    // The event is raised by hand after the flag is set, as it is the HUD's cue to read the flag
    // again.
    EventController::TriggerEvent(UserSupport::SupportResponseUpdate{});
    EXPECT_TRUE(mark());

    Hud->DestroyContent();
    // Raised once more with the content gone: a handler that was still subscribed would reach for
    // a mark that no longer exists.
    EventController::TriggerEvent(UserSupport::SupportResponseUpdate{});
    EXPECT_FALSE(Hud->Content);
}

TEST_F(HudFrameTest, TheCarMarkFollowsWhetherAnOrderCanBeSent)
{
    auto board = std::make_shared<UserCarOrders>();
    auto order = std::make_shared<UserCarOrder>(1);
    // The board and its free order are ready before HudInit, so the mark is already up when the
    // HUD has been built.
    order->Free = true;
    board->All[1] = order;
    Game::User->CarOrders = board;
    Hud->HudInit();
    ASSERT_TRUE(Hud->Content->btnCar);
    engine::GameObject* galka = Hud->Content->btnCar->Find("galka");
    ASSERT_NE(galka, nullptr);
    EXPECT_TRUE(galka->ActiveSelf()) << "a free order can go at once";

    order->Free = false;
    // Not free any more, and asking for a million coins the player does not have, so the order
    // cannot be sent.
    order->NeedItems = {ItemCount(COINS, 1000000)};
    // The order was changed in place, so the board's own signal is what tells the HUD to look
    // again.
    board->Updated.Invoke();
    EXPECT_FALSE(galka->ActiveSelf()) << "the board's change is followed";
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Hud->Content->btnCar->GetTransform().LocalScale().x, 1.0f) << "no pulse without the mark";

    Hud->DestroyContent();
    // As with the content gone in the support case, a handler left on the board would run here
    // against destroyed buttons.
    board->Updated.Invoke();
    Game::User->CarOrders = nullptr;
}

TEST_F(HudFrameTest, MapShortcutsDoNothingWithoutAMap)
{
    Hud->HudInit();
    ASSERT_EQ(Game::Map(), nullptr);
    // The list holds pointers to the content's handles, hence the double step through each of them
    // below.
    for (const auto* shortcut :
        {&Hud->Content->btnTrain, &Hud->Content->btnMarket, &Hud->Content->btnEstateHelicopter2, &Hud->Content->btnAirship}) {
        ASSERT_TRUE(*shortcut);
        auto* button = (*shortcut)->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << (*shortcut)->Name();
        // The tap is sent through the button's own stream, so the handler that the HUD attached is
        // the one that runs.
        button->OnClick().OnNext(engine::Unit{});
    }
    Frame();
    EXPECT_TRUE(Hud->Content) << "the display is still there";
}

// The HUD of the running game under its window controller.
class HudUnderWindowsTest : public GameStartFixture {
protected:
    HudUnderWindowsTest()
    {
        // The scene, the settings and the player have to stand before StartGame, which works with
        // them. The 40 frames after it let the start run its course.
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // The player is past the main tutorial, as the sample player is.
        Game::Tutor()->MainTutorStep = TutorController::MAIN_TUTOR_END_STEP;
        // Built by hand once the game is running, so that windows opened later find this HUD
        // through Game::HUD.
        engine::GameObject& object = engine::GameObject::Create("GameHUD");
        engine::RectTransform::Ensure(object);
        Hud = &object.AddComponent<HUD>();
        // hudTopLayerNotSafe stays unset here, so in these cases the display hides and shows
        // without that layer.
        Hud->hudTopLayer = &engine::GameObject::Create("hudTopLayer", &object);
        Game::HUD = Hud;
        Hud->HudInit();
    }
    // Game::HUD is global and would otherwise still refer to this test's object in the next one.
    ~HudUnderWindowsTest() override { Game::HUD = {}; }

    HUD* Hud = nullptr;
};

TEST_F(HudUnderWindowsTest, AWindowHidesTheDisplayUntilItCloses)
{
    ASSERT_TRUE(Hud->Content);
    EXPECT_TRUE(Hud->HideKeys().empty());
    InfoScreen* box = InfoScreen::Of("attention", "text", true, false, false);
    ASSERT_NE(box, nullptr);
    // The test does not call Hide itself: opening the window has put the key there, and at once.
    EXPECT_EQ(Hud->HideKeys(), std::vector<std::string>{"def"});
    // Taken before the fade has run, to show later that hiding works on the group around
    // everything and leaves the buttons' own group alone.
    const float buttons = Hud->Content->canvasButtons->Alpha();
    Frames(40);
    EXPECT_FALSE(Hud->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Hud->Content->canvasButtons->Alpha(), buttons) << "the buttons keep their alpha";

    box->Close();
    // Closing the window gives the key back. The frames let the closing and the fade in finish
    // before the alpha is read.
    Frames(40);
    EXPECT_TRUE(Hud->HideKeys().empty());
    EXPECT_TRUE(Hud->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Hud->Content->canvasGroupEverything->Alpha(), 1.0f);
}

TEST_F(HudUnderWindowsTest, TheFeatureButtonsOpenTheirWindowsOrLogTheMissingOnes)
{
    // Set up before the first tap, so that an error logged by any of the buttons is recorded.
    LogRecord log;
    auto rating = std::make_shared<PageRecordingRating>();
    // Takes the place of the player's rating before the rating button is tapped, so the request
    // ends in the recorder.
    Game::User->Rating = rating;
    // The six taps follow each other without a frame, so the windows are opened on top of one
    // another and must not push each other out.
    for (const engine::Handle<engine::GameObject>& node :
        {Hud->Content->shopButton, Hud->Content->btnBuffs, Hud->Content->btnSettings, Hud->Content->chatButton,
            Hud->Content->btnRacing, Hud->Content->btnRating}) {
        ASSERT_TRUE(node);
        node->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    }
    Frames(2);
    // A button that had no window to open would have left an error here.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_NE(Windows->GetOpenWindow<RacingWindow>(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<ChatScreen>(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<ShopScreen>(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<BuffsStoreWindow>(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<SettingsWindow>(), nullptr);
    // The whole list is compared, so a second request or a different page would fail as well.
    EXPECT_EQ(rating->Pages, (std::vector<int>{1})) << "the rating asks for its first page";

    // Tapped after the checks above, so the orders board opens over windows that are already
    // there.
    Hud->Content->btnCar->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_NE(Windows->GetOpenWindow<OrdersBoardWindow>(), nullptr);

    // Shown on the two networks that sign in by a code from the phone.
    Hud->Content->btnMobileCode->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_NE(Windows->GetOpenWindow<MobileCodeWindow>(), nullptr);
}

TEST_F(HudUnderWindowsTest, TheFarmerPassButtonOpensTheEntryWithoutAPassAndClaimsAPassWithNothingLeft)
{
    LogRecord log;
    engine::Button& pass = *Hud->Content->farmerPassButton->GetComponent<engine::Button>();
    pass.OnClick().OnNext(engine::Unit{});
    // The first tap found no pass and asked for the entry window. The current pass is a static of
    // its class, so setting it here is enough for the second tap to take the other branch.
    UserOfferFarmerPass::CUR_FARMER_PASS = std::make_shared<UserOfferFarmerPass>(7);
    pass.OnClick().OnNext(engine::Unit{});
    Frames(2);
    // This covers the second tap: claiming from a pass with nothing to give has to end quietly.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_NE(Windows->GetOpenWindow<FarmerPassEnterWindow>(), nullptr);
}

TEST_F(HudUnderWindowsTest, TheCarPulseRunsWhileTheMarkIsUpAndStopsAtRestScale)
{
    // The pulse needs a tutor to ask, which is why this case runs in the started game and not on
    // the bare HUD.
    ASSERT_NE(Game::Tutor(), nullptr);
    ASSERT_TRUE(Hud->Content->btnCar);
    const engine::Transform& car = Hud->Content->btnCar->GetTransform();
    // The mark is set directly, with no order board involved, so the case is about the pulse
    // alone.
    Hud->ShowHideGalkaBtnCar(true);
    Frames(12);
    EXPECT_GT(car.LocalScale().x, 1.0f) << "the button swells";
    // 1.05 is the top of the swell, and wherever the 12 frames land in it the scale may not go
    // beyond.
    EXPECT_LE(car.LocalScale().x, 1.05f);

    // Stopped in mid-swell, the button has to be back at 1 within this call. Merely halting the
    // pulse would leave it slightly too large.
    Hud->ShowHideGalkaBtnCar(false);
    EXPECT_FLOAT_EQ(car.LocalScale().x, 1.0f) << "the pulse is completed at once";
    // Any pulse still running would move the scale away from 1 again during these frames.
    Frames(12);
    EXPECT_FLOAT_EQ(car.LocalScale().x, 1.0f) << "and dropped";
}

} // namespace
