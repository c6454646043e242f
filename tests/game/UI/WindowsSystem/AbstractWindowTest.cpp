/*
 * Opens small windows through the windows controller and follows them through opening, minimising,
 * closing and destruction. The base fixture supplies the opening and the stepping of time, and the
 * derived ones add what a group of tests needs: a player for the sounds, or an animator on the
 * bank window's template. Most checks turn on timing, since a window reports itself closed at once
 * while its object lives on until its closing animation ends. Tests that outlast a window
 * therefore hold a handle to it and leave the raw pointer alone.
 */
#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "game/Core/Sound/SoundRecorder.h"

#include "Static/Bank/UserBankItem.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/WindowAnimationBehaviour.h"
#include "UI/WindowsSystem/Components/WindowBackClicker.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/TweenRunner.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using windowstest::ChatScreen;
using windowstest::ShopScreen;

namespace windowstest {

// A registered offer window class showing the offer it is given.
class OfferMOWindow : public AbstractWindow, public IOfferWindow {
public:
    // Null until Shown is set. The pointer is borrowed, and Shown keeps the offer alive for as
    // long as the window does.
    UserOffer* Offer() const override { return Shown.get(); }
    std::shared_ptr<UserOffer> Shown;
};

} // namespace windowstest

class AbstractWindowTest : public WindowsFixture {};

// The opening scale is applied to Content, so a child left beside it, as UIBlock is, keeps its
// full size while the panel grows.
TEST_F(AbstractWindowTest, TheContentHoldsEveryChildButTheInputBlock)
{
    auto* shop = Open<ShopScreen>();
    ASSERT_NE(shop, nullptr);
    engine::GameObject& root = shop->GetGameObject();
    EXPECT_NE(root.Find("Content/Panel"), nullptr);
    EXPECT_NE(root.Find("UIBlock"), nullptr);
    EXPECT_EQ(root.Find("Content/UIBlock"), nullptr);
    EXPECT_EQ(&shop->Content()->GetGameObject(), root.Find("Content"));
}

// Two windows open together and differ only in the flag under test. It is cleared after Open but
// before the first frame, which is early enough for the opening to obey it.
TEST_F(AbstractWindowTest, WithoutAnAnimationTheOpeningEndsAfterTheScaleIn)
{
    auto* shop = Open<ShopScreen>();
    auto* chat = Open<ChatScreen>();
    chat->ScaleOnAppear = false;
    Frame();
    EXPECT_TRUE(chat->OpenAnimEndPromise().IsResolved()) << "without a scale-in the opening ends at once";
    EXPECT_FALSE(chat->IsOpening());
    EXPECT_TRUE(shop->IsOpening());
    // The extra tenth of a second makes sure that the frame in which the scale-in ends has been
    // run.
    Seconds(AbstractWindow::OPEN_SCALE_DURATION + 0.1f);
    EXPECT_TRUE(shop->OpenAnimEndPromise().IsResolved());
    EXPECT_FLOAT_EQ(shop->Content()->GetTransform().LocalScale().x, 1.0f);
}

// Close runs the promise's callbacks before it returns, so the count is already 1 on the next line
// without a frame in between. The object's end is a separate, later event.
TEST_F(AbstractWindowTest, TheClosePromiseSettlesWhenHidingStartsAndTheObjectEndsAfterTheScaleOut)
{
    auto* shop = Open<ShopScreen>();
    shop->ScaleOnDisappear = true;
    // Once the scale-out is over, shop points at a destroyed object. Only the handle may be asked
    // after that.
    engine::Handle<ShopScreen> handle(shop);
    int closed = 0;
    shop->ClosePromise().Done([&] { ++closed; });
    shop->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shop->IsClosing());
    shop->Close();
    EXPECT_EQ(closed, 1) << "a second close changes nothing";
    Frames(3);
    EXPECT_TRUE(handle.IsAlive()) << "still scaling out";
    Seconds(AbstractWindow::CLOSE_SCALE_DURATION + 0.1f);
    EXPECT_FALSE(handle.IsAlive());
}

// A later call adds to the earlier parameters and wins where a key repeats: "a" goes from 1 to 2
// and "b" joins it. The "win" entry is the window's class name, which no caller passed in.
TEST_F(AbstractWindowTest, LogParametersAreCopiedAndMerged)
{
    auto* shop = Open<ShopScreen>();
    ServerLogsParams::Map first{{"a", 1}};
    shop->SetAdditionalLogParams(first);
    shop->SetAdditionalLogParams({{"a", 2}, {"b", 3}});
    EXPECT_EQ(first.at("a"), 1) << "the caller's map is never changed";
    // Copied by value, so the map stays valid whatever becomes of the object LogParams returned.
    const auto params = shop->LogParams()->Params;
    EXPECT_EQ(params.at("win"), "ShopScreen");
    EXPECT_EQ(params.at("a"), 2);
    EXPECT_EQ(params.at("b"), 3);
}

// The caller's "pos" comes first and the bank item's id follows after a colon, so "5" and 1403
// give "5:1403". The offer's own id, 1404, is different so that a mix-up of the two would show.
TEST_F(AbstractWindowTest, AnOfferWindowsPositionsJoinThePosItsCallerGave)
{
    // The controller finds a template by the window's class name, so the last part of this path
    // has to match OfferMOWindow.
    engine::Resources::Register("Windows/OfferMOWindow", windowstest::WindowBuilder);
    auto offer = std::make_shared<UserOffer>(1404);
    auto position = std::make_shared<UserBankItem>();
    position->Id = 1403;
    offer->BankItem = position;
    // The callback hands over the offer while the window is being opened. It captures the shared
    // pointer by value, so it holds a share of its own.
    auto* window = Windows->ScreenChange<windowstest::OfferMOWindow>(
        false, [offer](windowstest::OfferMOWindow& shown) { shown.Shown = offer; });
    ASSERT_NE(window, nullptr);
    window->SetAdditionalLogParams({{"pos", "5"}, {"user", 1}});

    const auto params = window->LogParams()->Params;
    EXPECT_EQ(params.at("win"), "OfferMOWindow");
    EXPECT_EQ(params.at("pos"), "5:1403");
    EXPECT_EQ(params.at("user"), 1);
}

// The chat keeps taking input under the shop. The bank window, further down, is the opposite case
// and is minimised when another opens over it.
TEST_F(AbstractWindowTest, AWindowThatCannotBeMinimisedStaysAsItIs)
{
    auto* chat = Open<ChatScreen>();
    auto* canvasGroup = chat->GetComponent<engine::CanvasGroup>();
    Open<ShopScreen>();
    EXPECT_FALSE(chat->IsMinimized());
    EXPECT_TRUE(canvasGroup->BlocksRaycasts());
}

// The clicks are pushed straight into the buttons' click streams, so neither layout nor the
// pointer plays a part. The bank lies above the shop and is closed first, which leaves the shop on
// top when its back button is pressed.
TEST_F(AbstractWindowTest, TheBackAndCloseCompanionsActOnTheirWindow)
{
    auto* shop = Open<ShopScreen>();
    engine::GameObject& back = engine::GameObject::Create("btnBack", &shop->Content()->GetGameObject());
    back.AddComponent<engine::Button>();
    back.AddComponent<WindowBackClicker>();
    auto* bank = Open<windowstest::BankScreen>();
    engine::GameObject& close = engine::GameObject::Create("btnClose", &bank->GetGameObject());
    close.AddComponent<engine::Button>();
    close.AddComponent<WindowCloser>();
    // The companions get a frame to start before their buttons are pressed.
    Frame();

    close.GetComponent<engine::Button>()->OnClick().OnNext({});
    EXPECT_TRUE(bank->WasClose()) << "the closer closes its own window";
    back.GetComponent<engine::Button>()->OnClick().OnNext({});
    EXPECT_TRUE(shop->WasClose()) << "the back clicker runs its window's back step";
}

// A player whose sound is on, for the sounds a window plays; the game runs
// the loaded clips' continuations on its main thread.
class WindowSoundTest : public AbstractWindowTest {
protected:
    // The game is created before its user is set. The user is a plain UserData, so the sound being
    // on rests on that class's defaults.
    WindowSoundTest()
    {
        Game::Create();
        Game::User = std::make_shared<UserData>();
    }
    // Game::User is global and would otherwise carry this player over into the next test.
    ~WindowSoundTest() override { Game::User = nullptr; }
};

// The recorder is made before the window opens, so a sound played by the opening would be counted
// as well.
TEST_F(WindowSoundTest, HidingAWindowClicksOnceHoweverOftenItsCloseIsPressed)
{
    const test::SoundRecorder sounds{"click_icons_list"};
    auto* shop = Open<ShopScreen>();
    engine::GameObject& close = engine::GameObject::Create("btnClose", &shop->Content()->GetGameObject());
    close.AddComponent<engine::Button>();
    close.AddComponent<WindowCloser>();
    Seconds(0.2f);
    EXPECT_EQ(sounds.Played("click_icons_list"), 0) << "opening is silent";

    // Pressed again during the scale-out, after the click has ended, so the
    // sound manager would not swallow a second one.
    shop->ScaleOnDisappear = true;
    auto* button = close.GetComponent<engine::Button>();
    // The button belongs to the window and dies with it. The handle lets the test confirm that the
    // object is still there before pressing a second time.
    const engine::Handle<engine::GameObject> held(&close);
    button->OnClick().OnNext({});
    Seconds(0.2f);
    ASSERT_TRUE(held.IsAlive()) << "still scaling out";
    button->OnClick().OnNext({});
    // Leaves time for a wrongly repeated click to start and be recorded before the count is read.
    Seconds(0.5f);
    EXPECT_EQ(sounds.Played("click_icons_list"), 1);
}

namespace {

// "Open" and "Close" last half a second each; "Minimized" is a plain flag.
constexpr const char* WINDOW_ANIMATOR = R"({"default": "idle",
    "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"},
                   {"name": "Minimized", "type": "bool"}],
    "states": [{"name": "idle", "duration": 1, "loop": true}, {"name": "Open", "duration": 0.5},
               {"name": "Close", "duration": 0.5}],
    "transitions": [{"from": "Open", "to": "idle", "exitTime": true},
                    {"from": "Close", "to": "idle", "exitTime": true}]})";

} // namespace

// Gives the bank window an animator, so that it plays states where the shop scales. The
// constructor runs after the base fixture's, which makes this the later registration of the path.
class AnimatedWindowTest : public AbstractWindowTest {
protected:
    AnimatedWindowTest()
    {
        // Runs for each bank window that is built, so each one gets a controller of its own. The
        // parse result is dereferenced unchecked, so the JSON above must stay valid.
        engine::Resources::Register("Windows/BankScreen", [](engine::GameObject& root) {
            windowstest::WindowBuilder(root);
            root.AddComponent<engine::Animator>().SetController(
                std::make_shared<engine::AnimatorController>(*engine::AnimatorController::Parse(WINDOW_ANIMATOR)));
        });
    }
};

// The states last 0.5 s, so 0.6 s of stepping carries the window past the end of either one, while
// the three frames after Close still fall inside it.
TEST_F(AnimatedWindowTest, TheOpenStateHoldsInputBackAndTheCloseStateKeepsTheObjectUntilItEnds)
{
    auto* bank = Open<windowstest::BankScreen>();
    ASSERT_NE(bank, nullptr);
    auto* group = bank->GetComponent<engine::CanvasGroup>();
    auto* animator = bank->GetComponent<engine::Animator>();
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_FALSE(group->Interactable()) << "no input while it opens";
    Seconds(0.6f);
    EXPECT_TRUE(group->Interactable());

    // The bank and animator pointers are good only up to the last wait, after which the handle
    // alone is used.
    engine::Handle<AbstractWindow> handle(bank);
    bank->Close();
    EXPECT_TRUE(bank->WasClose()) << "the close promise settles before the animation";
    Frames(3);
    EXPECT_TRUE(handle.IsAlive()) << "still playing Close";
    EXPECT_EQ(animator->CurrentStateName(), "Close");
    Seconds(0.6f);
    EXPECT_FALSE(handle.IsAlive());
}

// Minimising and restoring happen inside the calls that open and close the shop, so the flag is
// checked with no frame between. The test then ends the same window by force.
TEST_F(AnimatedWindowTest, ForceDestroySkipsTheCloseStateAndMinimisingFollowsTheFlag)
{
    auto* bank = Open<windowstest::BankScreen>();
    auto* animator = bank->GetComponent<engine::Animator>();
    Frame();
    Open<ShopScreen>();
    EXPECT_TRUE(bank->IsMinimized());
    EXPECT_TRUE(animator->GetBool("Minimized"));
    Windows->CurrentScreen.Value()->Close();
    EXPECT_FALSE(bank->IsMinimized());
    EXPECT_FALSE(animator->GetBool("Minimized"));

    engine::Handle<AbstractWindow> handle(bank);
    // Has to be set before Close. The object is then gone within two frames, where the Close state
    // would have kept it for half a second.
    bank->ForceDestroy = true;
    bank->Close();
    Frames(2);
    EXPECT_FALSE(handle.IsAlive());
}

// Closing one frame into the Open state leaves the opening unfinished. Its end must not give input
// back to a window that is on its way out.
TEST_F(AnimatedWindowTest, AWindowClosedWhileOpeningNeverTakesInputAgain)
{
    auto* bank = Open<windowstest::BankScreen>();
    auto* group = bank->GetComponent<engine::CanvasGroup>();
    Frame();
    bank->Close();
    Frames(2);
    EXPECT_FALSE(group->Interactable());
}

// The list begins with false because subscribing delivers the current value. Playing Open adds
// true, restarting it adds false and true, and running past its 0.5 s adds the last false. Close
// adds nothing, as the behaviour watches only "Open". The restart and the natural end are the two
// finishes.
TEST_F(AnimatedWindowTest, TheAnimationBehaviourReportsItsStateEveryTimeItRuns)
{
    engine::GameObject& object = engine::GameObject::Create("Animated", Canvas);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(
        std::make_shared<engine::AnimatorController>(*engine::AnimatorController::Parse(WINDOW_ANIMATOR)));
    auto& behaviour = object.AddComponent<WindowAnimationBehaviour>();
    behaviour.stateName = "Open";
    std::vector<bool> seen;
    int finished = 0;
    auto progress = behaviour.AnimationInProgress.Subscribe([&seen](bool running) { seen.push_back(running); });
    auto done = behaviour.AnimationFinished.Subscribe([&finished](const WindowAnimationBehaviour&) { ++finished; });

    animator.Play("Open");
    animator.Play("Open", 0.0f);
    // The animator is advanced by hand and no frame is run, so the sequence does not depend on the
    // frame length.
    animator.Advance(0.6f);
    animator.Play("Close");
    // The callbacks refer to locals of this test while the object lives on under the canvas, so
    // they are cut off before those locals go.
    progress.Dispose();
    done.Dispose();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(finished, 2);
}

// A window in the middle of an animation when the player quits: scaled (the
// shop) or played by its animator (the bank), opening or closing.
struct WindowQuitCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    // True picks the bank with its animator, false the shop with its scaling.
    bool Animated;
    // True lets the opening end first and quits during the close, false quits during the opening.
    bool Closing;
};

class WindowQuitTest : public AnimatedWindowTest, public testing::WithParamInterface<WindowQuitCase> {};

// After the tweens have stopped, the end of the run may still close the window
// before the scenes go: that starts no animation and throws nothing.
TEST_P(WindowQuitTest, AQuitMidAnimationStartsNothingAndEndsCleanly)
{
    // The casts give both branches one type, which the conditional operator needs.
    AbstractWindow* window = GetParam().Animated ? static_cast<AbstractWindow*>(Open<windowstest::BankScreen>())
                                                 : static_cast<AbstractWindow*>(Open<ShopScreen>());
    ASSERT_NE(window, nullptr);
    // Without this the shop would have no scale-out to start, and the final count would prove
    // nothing.
    window->ScaleOnDisappear = true;
    Frame();
    if (GetParam().Closing) {
        Seconds(AbstractWindow::OPEN_SCALE_DURATION + 0.1f);
        window->Close();
        Frame();
        ASSERT_TRUE(window->IsClosing());
    } else {
        ASSERT_TRUE(window->IsOpening());
    }

    // Stands for the moment of quitting. In the closing cases the Close below is the second one,
    // in the opening cases the first, and neither may add a tween.
    _application.Tweens().Stop();
    EXPECT_EQ(_application.Tweens().Count(), 0u);
    EXPECT_NO_THROW(window->Close());
    EXPECT_EQ(_application.Tweens().Count(), 0u) << "closing started no scale-out";
}

// The four cases pair both kinds of animation with both directions.
INSTANTIATE_TEST_SUITE_P(Animations, WindowQuitTest,
    testing::Values(WindowQuitCase{"ScalingIn", false, false}, WindowQuitCase{"ScalingOut", false, true},
        WindowQuitCase{"PlayingOpen", true, false}, WindowQuitCase{"PlayingClose", true, true}),
    [](const testing::TestParamInfo<WindowQuitCase>& info) { return std::string(info.param.Name); });
