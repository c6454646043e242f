/*
 * Drives a WindowsController with small registered window classes and checks its stack, its events
 * and its promises. The tests open windows through the fixture, close or block some of them, and
 * then read CurrentScreen, OpenWindows and the recorded events. A plain Close or CloseTopScreen
 * takes effect at once, so such tests step no frames. The back key, the scaler and the destruction
 * of a closed window do need frames to run.
 */
#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "UI/ControlElements/Loader.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsScaler.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Inside the unnamed namespace, so that they never clash with the real windows of the same names.
using windowstest::BankScreen;
using windowstest::ChatScreen;
using windowstest::ShopScreen;
using windowstest::UnlistedWindow;

// A registered class that has no template file.
class MiniGameCapDetailedWindow : public AbstractWindow {};

// The events of a controller as "open X", "closed X", "all X" (or "all -").
class WindowEvents {
public:
    // One list takes all three kinds of event, so that tests can also check the order between the
    // kinds.
    explicit WindowEvents(WindowsController& windows)
    {
        _subscriptions.push_back(windows.WindowOpenEvent.Subscribe([this](AbstractWindow* w) { Add("open", w); }));
        _subscriptions.push_back(windows.WindowClosedEvent.Subscribe([this](AbstractWindow* w) { Add("closed", w); }));
        _subscriptions.push_back(windows.WindowClosedAllEvent.Subscribe([this](AbstractWindow* w) { Add("all", w); }));
    }
    // The callbacks hold this object's address and the controller outlives the test body, so they
    // have to be cut off here.
    ~WindowEvents()
    {
        for (auto& subscription : _subscriptions) {
            subscription.Dispose();
        }
    }

    std::vector<std::string> Seen;

private:
    void Add(const char* kind, AbstractWindow* window)
    {
        Seen.push_back(std::string(kind) + " " + (window != nullptr ? window->ClassName() : "-"));
    }

    std::vector<engine::Disposable> _subscriptions;
};

using Strings = std::vector<std::string>;

} // namespace

class WindowsControllerTest : public WindowsFixture {};

// The all-closed event comes after the closed event of the last window and names that same window.
// No frame is stepped, so minimising and restoring happen inside Open and Close.
TEST_F(WindowsControllerTest, OpeningOverAWindowMinimisesItAndClosingBringsItBack)
{
    WindowEvents events(*Windows);
    auto* shop = Open<ShopScreen>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetGameObject().Parent(), &Windows->GetGameObject());
    auto* bank = Open<BankScreen>();
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(shop->IsMinimized());
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), bank);
    EXPECT_EQ(shop->Controller.Get(), Windows);

    bank->Close();
    EXPECT_FALSE(shop->IsMinimized());
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), shop);
    shop->Close();
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), nullptr);
    EXPECT_EQ(events.Seen, (Strings{"open ShopScreen", "open BankScreen", "closed BankScreen", "closed ShopScreen",
                               "all ShopScreen"}));
    EXPECT_TRUE(Windows->IsFree());
}

// CloseTopScreen has to give the same events in the same order as Close on the windows themselves,
// which the test above records.
TEST_F(WindowsControllerTest, TheBackCommandAnnouncesTheLastCloseOnly)
{
    WindowEvents events(*Windows);
    Open<ShopScreen>();
    Open<BankScreen>();
    Windows->CloseTopScreen();
    EXPECT_EQ(events.Seen.back(), "closed BankScreen") << "a window is still open";
    Windows->CloseTopScreen();
    EXPECT_EQ(events.Seen, (Strings{"open ShopScreen", "open BankScreen", "closed BankScreen", "closed ShopScreen",
                               "all ShopScreen"}));
    EXPECT_TRUE(Windows->WhenAllClosed().IsResolved());
}

TEST_F(WindowsControllerTest, ClosingAMiddleWindowKeepsTheCurrentOne)
{
    WindowEvents events(*Windows);
    auto* shop = Open<ShopScreen>();
    auto* bank = Open<BankScreen>();
    auto* second = Open<ShopScreen>();
    EXPECT_NE(second, shop) << "a class already open opens again on top";
    bank->Close();
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), second);
    EXPECT_EQ(Windows->OpenWindows(), (std::vector<AbstractWindow*>{shop, second}));
    EXPECT_EQ(events.Seen.back(), "closed BankScreen");
    // Two shop screens are open; the lookup by class gives the lower one, which was opened first.
    EXPECT_EQ(Windows->GetOpenWindow<ShopScreen>(), shop);
}

// Several ways of closing meet a window whose CanClose is false. CloseTopScreen leaves it in
// place, CloseAllScreens closes the other window around it, and Close is forgotten rather than put
// off.
TEST_F(WindowsControllerTest, AWindowThatCannotCloseStaysOnTheStackAndOnScreen)
{
    auto* shop = Open<ShopScreen>();
    auto* bank = Open<BankScreen>();
    bank->CanClose.SetValue(false);

    Windows->CloseTopScreen();
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), bank) << "it would keep catching touches off the stack";
    Windows->CloseAllScreens("test");
    EXPECT_TRUE(shop->WasClose());
    EXPECT_FALSE(bank->WasClose());
    EXPECT_EQ(Windows->OpenWindows(), (std::vector<AbstractWindow*>{bank}));
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), bank);

    bank->Close();
    EXPECT_FALSE(bank->WasClose()) << "Close does nothing while CanClose is false";
    // CloseWhenCan keeps the request, so the window closes within the SetValue call that allows
    // it.
    bank->CloseWhenCan();
    bank->CanClose.SetValue(true);
    EXPECT_TRUE(bank->WasClose());
    EXPECT_TRUE(Windows->IsFree());
}

// Unlike CloseAllScreens, the promise form takes a blocked window off the stack at once and lets
// the promise wait for it. IsFree therefore does not mean that the windows are gone: here it is
// true while the shop has yet to close.
TEST_F(WindowsControllerTest, CloseAllWaitsForEveryWindowUnlessForced)
{
    auto* shop = Open<ShopScreen>();
    shop->CanClose.SetValue(false);
    Open<BankScreen>();
    auto waiting = Windows->CloseAllScreensPromise("test");
    Frames(5);
    EXPECT_TRUE(waiting.IsPending()) << "the shop cannot close yet";
    EXPECT_TRUE(Windows->IsFree()) << "every window has left the stack";
    shop->CanClose.SetValue(true);
    Frames(3);
    EXPECT_TRUE(waiting.IsResolved());

    auto* locked = Open<ShopScreen>();
    locked->CanClose.SetValue(false);
    // Force ignores CanClose and settles the promise without a frame.
    auto forced = Windows->CloseAllScreensPromise("test", true);
    EXPECT_TRUE(forced.IsResolved());
    EXPECT_TRUE(locked->WasClose());
}

// The switch holds back closing as well as opening: neither the forced promise nor CloseAllScreens
// touches the shop.
TEST_F(WindowsControllerTest, BlockedCreationOpensOnlyInfoScreensAndClosesNothing)
{
    auto* shop = Open<ShopScreen>();
    Windows->NewWindowsCreationAvailable = false;
    EXPECT_EQ(Open<BankScreen>(), nullptr);
    auto refused = Windows->ScreenChangeAsync<BankScreen>();
    // A refusal by the switch resolves with null, while an unknown class or a missing template
    // rejects. Callers have to check the result as well as the error.
    ASSERT_TRUE(refused.IsResolved());
    EXPECT_EQ(refused.Result(), nullptr);
    // Resolved here means that there is nothing to wait for, not that the windows have closed.
    EXPECT_TRUE(Windows->CloseAllScreensPromise("test", true).IsResolved());
    Windows->CloseAllScreens("test");
    EXPECT_FALSE(shop->WasClose());
    InfoScreen* info = Windows->ScreenChange<InfoScreen>();
    ASSERT_NE(info, nullptr) << "the info screen opens even now";
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), info);
}

// Each class is tried both ways: the plain call logs and returns null, the asynchronous one logs
// and rejects.
TEST_F(WindowsControllerTest, UnknownClassesAndMissingTemplatesAreLoggedRefusals)
{
    LogRecord log;
    EXPECT_EQ(Open<UnlistedWindow>(), nullptr);
    auto unlisted = Windows->ScreenChangeAsync<UnlistedWindow>();
    ASSERT_TRUE(unlisted.IsRejected()) << "a rejection, not an exception through the chain";
    // Another exception type would escape the catch and fail the test, so the type is checked
    // along with the text.
    try {
        std::rethrow_exception(unlisted.Error());
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Не найдено окно UnlistedWindow!");
    }
    // Opened before the templates go, this window is the one counted at the end: a failed open
    // neither adds a window nor removes one.
    EXPECT_EQ(Open<windowstest::ChatScreen>() != nullptr, true);
    engine::Resources::Clear();
    const windowstest::NoWindowTemplates noTemplates;
    EXPECT_EQ(Open<MiniGameCapDetailedWindow>(), nullptr);
    auto missing = Windows->ScreenChangeAsync<MiniGameCapDetailedWindow>();
    ASSERT_TRUE(missing.IsRejected());
    try {
        std::rethrow_exception(missing.Error());
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No prefab");
    }
    const auto errors = log.Texts(engine::LogLevel::Error);
    // For an unknown class both calls log the same text, which is Russian for a window that was
    // not found. For a missing template the plain call names the class and the asynchronous one
    // the path.
    EXPECT_EQ(errors, (Strings{"Не найдено окно UnlistedWindow!", "Не найдено окно UnlistedWindow!",
                          "Screen 'MiniGameCapDetailedWindow' not found", "Prefab 'Windows/MiniGameCapDetailedWindow' not found"}));
    EXPECT_EQ(Windows->OpenedWindowsCount(), 1);
}

// The window is created first, inactive and off the stack, and joins the stack when the
// initialiser's promise resolves.
TEST_F(WindowsControllerTest, AsyncOpensWaitForTheInitialiserAndDestroyAWindowItRejects)
{
    // The initialiser returns a copy of this promise. Copies share one state, so resolving it here
    // lets the window through.
    engine::Promise<void> ready;
    BankScreen* seen = nullptr;
    auto opening = Windows->ScreenChangeAsync<BankScreen>(
        false, [&](BankScreen& window) { seen = &window; return ready; });
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(seen->GetGameObject().ActiveSelf()) << "held back until ready";
    EXPECT_TRUE(Windows->IsFree());
    ready.Resolve();
    ASSERT_TRUE(opening.IsResolved());
    EXPECT_EQ(opening.Result(), seen);
    EXPECT_TRUE(seen->GetGameObject().ActiveSelf());
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), seen);

    // The rejected window is destroyed when the frame below runs. A plain pointer could not tell
    // that; the handle can.
    engine::Handle<ShopScreen> failed;
    auto failing = Windows->ScreenChangeAsync<ShopScreen>(false, [&](ShopScreen& window) {
        failed = &window;
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("init")));
    });
    EXPECT_TRUE(failing.IsRejected());
    Frame();
    EXPECT_FALSE(failed.IsAlive()) << "no inactive window is left behind";
    EXPECT_EQ(Windows->OpenedWindowsCount(), 1);
}

// The blocked window lies below one that could close, so looking at the top alone is not enough.
// The refusal comes before anything is closed: both windows are still there.
TEST_F(WindowsControllerTest, AsyncCloseAllOtherIsRefusedWhenAnyWindowCannotClose)
{
    auto* shop = Open<ShopScreen>();
    shop->CanClose.SetValue(false);
    Open<BankScreen>();
    auto refused = Windows->ScreenChangeAsync<ChatScreen>(true);
    ASSERT_TRUE(refused.IsResolved()) << "a lower window that cannot close would hold the open for ever";
    EXPECT_EQ(refused.Result(), nullptr);
    EXPECT_EQ(Windows->OpenedWindowsCount(), 2);

    shop->CanClose.SetValue(true);
    auto opened = Windows->ScreenChangeAsync<ChatScreen>(true);
    Frames(3);
    ASSERT_TRUE(opened.IsResolved());
    EXPECT_NE(opened.Result(), nullptr);
    EXPECT_EQ(Windows->OpenWindows(), (std::vector<AbstractWindow*>{opened.Result()}));
}

// The key is ignored while the top window is still opening and while its CanCloseByBackButton is
// off. Otherwise each press closes one window.
TEST_F(WindowsControllerTest, TheBackKeyClosesTheTopWindowOnceItHasOpened)
{
    auto* shop = Open<ShopScreen>();
    auto* bank = Open<BankScreen>();
    // A closed window is destroyed at the end of its frame: its promises tell.
    engine::Promise<void> shopClosed = shop->ClosePromise();
    engine::Promise<void> bankClosed = bank->ClosePromise();
    Back();
    EXPECT_TRUE(bankClosed.IsPending()) << "still scaling in";
    Seconds(AbstractWindow::OPEN_SCALE_DURATION + 0.1f);
    EXPECT_TRUE(bank->OpenAnimEndPromise().IsResolved());
    Back();
    EXPECT_FALSE(bankClosed.IsPending());
    EXPECT_TRUE(shopClosed.IsPending());

    shop->CanCloseByBackButton = false;
    Back();
    EXPECT_TRUE(shopClosed.IsPending());
    shop->CanCloseByBackButton = true;
    Back();
    EXPECT_FALSE(shopClosed.IsPending());

    Game::IsLoaded.SetValue(false);
    Back();
    EXPECT_TRUE(_application.IsQuitRequested()) << "while the game loads the back key quits";
}

// The lower window closes first, so what counts is whether any window is left, not which one was
// on top. On an empty stack the promise is resolved from the start.
TEST_F(WindowsControllerTest, WhenAllClosedWaitsForTheLastWindowOnly)
{
    EXPECT_TRUE(Windows->WhenAllClosed().IsResolved());
    auto* shop = Open<ShopScreen>();
    auto* bank = Open<BankScreen>();
    auto all = Windows->WhenAllClosed();
    shop->Close();
    EXPECT_TRUE(all.IsPending());
    bank->Close();
    EXPECT_TRUE(all.IsResolved());
}

TEST_F(WindowsControllerTest, TheLastLiveWindowClosingOverADestroyedOneAnnouncesTheEmptyStack)
{
    WindowEvents events(*Windows);
    auto* shop = Open<ShopScreen>();
    auto* bank = Open<BankScreen>();
    auto all = Windows->WhenAllClosed();
    // Destroying the object goes past Close, so the shop never reports that it has closed. The
    // controller must not count it as open when the bank screen closes, or the promise would wait
    // for ever.
    engine::Object::DestroyImmediate(&shop->GetGameObject());

    bank->Close();
    EXPECT_EQ(events.Seen.back(), "all BankScreen");
    EXPECT_TRUE(all.IsResolved());
    EXPECT_EQ(Windows->CurrentScreen.Value().Get(), nullptr);
}

TEST_F(WindowsControllerTest, TheHolderIsScaledSoThatTheReferenceLayoutFitsTheScreen)
{
    auto& scaler = engine::GameObject::Create("Holder", Canvas).AddComponent<WindowsScaler>();
    struct Case {
        int Width;
        int Height;
        float Scale;
    };
    // The expected scale equals the smaller of width / 1920 and height / 1080. For 1280 x 720 both
    // are 0.6667; for 2400 x 1080 they are 1.25 and 1; for 1920 x 1440 they are 1 and 1.33.
    for (const Case& c : {Case{1280, 720, 0.6667f}, Case{2400, 1080, 1.0f}, Case{1920, 1440, 1.0f}}) {
        engine::Screen::SetSize(c.Width, c.Height);
        Frame();
        EXPECT_NEAR(scaler.ScaleFactor(), c.Scale, 1e-4f) << c.Width << " x " << c.Height;
        EXPECT_NEAR(scaler.GetTransform().LocalScale().x, c.Scale, 1e-4f);
    }
}

TEST_F(WindowsControllerTest, TheBackKeyWithNoWindowOpensTheExitWindowUnlessTheLoaderShowsOrTheEditorRuns)
{
    engine::Resources::Register("Windows/MainMenuWindow", windowstest::WindowBuilder);
    Back();
    EXPECT_TRUE(Windows->IsFree()) << "no busy indicator, no exit window";

    engine::GameObject& hud = engine::GameObject::Create("HUD", Canvas);
    Game::HUD = &hud.AddComponent<HUD>();
    engine::GameObject& loaderObject = engine::GameObject::Create("Loader", &hud);
    auto& loader = loaderObject.AddComponent<Loader>();
    loader.back = &loaderObject.AddComponent<engine::Image>();
    loader.image = &engine::GameObject::Create("image", &loaderObject).AddComponent<engine::Image>();
    loader.Show(nullptr, true);
    Back();
    EXPECT_TRUE(Windows->IsFree()) << "the busy indicator keeps the exit dialog away";

    loader.Hide(true);
    Back();
    ASSERT_EQ(Windows->OpenedWindowsCount(), 1);
    EXPECT_EQ(Windows->CurrentScreen.Value()->ClassName(), "ExitWindow");
    // The exit window has to go first, or the next press would meet an open window instead of an
    // empty stack.
    Windows->CloseAllScreensPromise("test", true).Done();
    Frame();

    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    Back();
    // The game type and the HUD are global. They are put back before the assertion, which leaves
    // the test when it fails and would skip anything after it.
    BuildSettings::SetGameType(GameTypeEnum::Farm);
    Game::HUD = {};
    ASSERT_EQ(Windows->OpenedWindowsCount(), 1);
    EXPECT_EQ(Windows->CurrentScreen.Value()->ClassName(), "MainMenuWindow") << "the farm editor opens its menu";
}
