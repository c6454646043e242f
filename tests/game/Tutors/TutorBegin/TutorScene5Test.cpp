// Scene 5 on the farm with the order board and its car: the car of the
// first order drives to the tutorial's tile until the scene is freed; the
// board cannot be closed until the order is sent, and the scene ends a frame
// after the send.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene5.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/OrdersBoard/BoardOrderView.h"
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Checks the first car order from two sides: where the car drives while the scene lives, and how
// the board window behaves around the send. The fixture builds a catalogue, a farm with the board,
// a window controller, a locker and one order that the player's wheat can fill. The first test
// compares the car's target tile before, during and after the scene. The second opens a real
// board, passes it to the scene's window handler and taps through to the send, with the outcome
// read from the queued logs and the driver's step.
class BoardSceneProbe : public TutorScene5 {
public:
    using TutorScene5::TutorScene5;
    using TutorScene5::OnOpenWindow;
};

class TutorScene5Test : public test::ProductionSceneFixture {
protected:
    static constexpr int BOARD = 220;

    TutorScene5Test()
    {
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        // The catalogue has to be loaded before the farm is set: the map row below refers to
        // entity 220, which is defined here.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"}}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "CarOrders", "lvls": {"1": {}}}}})"}});
        Game::Static->Settings = std::make_shared<Settings>();
        SetFarm(R"({"map":[[12,220,30,60,0]]})");
        Frames(3);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        // The last selected order is static and outlives a window, so it is reset here and again
        // in the destructor; a choice made in one test would otherwise carry over into the next.
        OrdersBoardWindow::ResetLastSelectedOrder();
        auto order = std::make_shared<UserCarOrder>(1);
        order->Sort = 1;
        // The order asks for two wheat and the player is given exactly two below, so it can be
        // sent at once. The prize is 30 of item 1 and 4 of item 3.
        order->NeedItems = {ItemCount(WHEAT, 2)};
        order->PrizeItems = {ItemCount(1, 30), ItemCount(3, 4)};
        Game::User->CarOrders->All[1] = order;
        GiveWheat(2);
    }
    ~TutorScene5Test() override
    {
        OrdersBoardWindow::ResetLastSelectedOrder();
        Game::Locker = nullptr;
        Game::User->CarOrders.reset();
    }

    static void Tap(BasicButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }

    int Logged(const std::string& key) const
    {
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(), [&key](const engine::json::Value& command) {
            return command.value("action", "") == "fllogs" && command.value("act", "") == "t:" + key;
        }));
    }

    WindowsController* Windows = nullptr;
    // Steps without a scene: completing the scene plays nothing after it.
    TutorBegin Driver{-10};
};

TEST_F(TutorScene5Test, TheFirstOrderGoesToTheTutorialTileUntilTheSceneIsFreed)
{
    MapObjectOrdersBoardCar* car = TutorSceneBase::FindOnMap<MapObjectOrdersBoardCar>();
    ASSERT_NE(car, nullptr);
    // Read before Prepare, which replaces the target tile; the last check needs the old value to
    // show that Dispose restores it.
    const IsoCell usual = car->TO_POSITION;
    // Hidden by hand to stand for the state that the first scene leaves, so that the later check
    // shows Prepare bringing the car back.
    car->SetIsShowed(false);
    auto scene = std::make_shared<TutorScene5>(Driver);
    scene->Prepare().Done();
    EXPECT_EQ(car->TO_POSITION, TutorScene5::TutorCarToPosition);
    EXPECT_TRUE(car->IsShowed()) << "the car hidden since the first scene is back";
    scene->Dispose().Done();
    EXPECT_EQ(car->TO_POSITION, usual) << "later orders drive to the usual tile, also after a reload";
}

TEST_F(TutorScene5Test, TheBoardStaysOpenUntilTheSendAndTheSceneEndsOneFrameLater)
{
    auto scene = std::make_shared<BoardSceneProbe>(Driver);
    scene->Prepare().Done();
    OrdersBoardWindow::Of(*Windows, std::nullopt, true);
    Frames(2);
    auto* board = Windows->GetOpenWindow<OrdersBoardWindow>();
    ASSERT_NE(board, nullptr);
    // Cleared after the board has opened, so that the click log counted below comes from the
    // scene's handler.
    Queued.clear();
    scene->OnOpenWindow(board);
    EXPECT_FALSE(board->CanClose.Value()) << "the player cannot leave the board";
    EXPECT_EQ(Logged("9_board_click"), 1);
    // The user has a single order, so its card is the first one.
    BoardOrderView* card = board->GetBoardOrderView(0);
    ASSERT_NE(card, nullptr);
    Tap(card->selectButton.Get());
    Tap(board->sendOrderButton.Get());
    // No frame runs between the tap on send and these two checks. The single Frame that follows is
    // what lets the scene log and complete, taking the driver from -10 to -9.
    EXPECT_EQ(Logged("10_board_done"), 0) << "not in the frame of the send";
    EXPECT_EQ(Driver.PlayingStep(), -10);
    Frame();
    EXPECT_EQ(Logged("10_board_done"), 1);
    EXPECT_EQ(Driver.PlayingStep(), -9);
    scene->Dispose().Done();
}

} // namespace
