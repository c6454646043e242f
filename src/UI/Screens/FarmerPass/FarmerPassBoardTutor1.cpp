/*
 * Opens a window whose single button stands over a car on the map and passes its tap on to that
 * car. OnAwake finds the button's layout node, Init wires the tap, ShowCar sends the camera to the
 * car, and PlaceClickerOver lays the button there when the move is done. The callbacks hold
 * handles instead of raw pointers, because the window or the car may be gone by the time they run.
 */
#include "UI/Screens/FarmerPass/FarmerPassBoardTutor1.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <optional>

engine::Promise<void> FarmerPassBoardTutor1::Of(MapObjectOrdersBoardCar* car)
{
    WindowsController* windows = Game::Windows();
    FarmerPassBoardTutor1* window = windows != nullptr
        ? windows->ScreenChange<FarmerPassBoardTutor1>(true, [car](FarmerPassBoardTutor1& opened) { opened.Init(car); })
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[FarmerPassBoardTutor1] The window did not open");
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void FarmerPassBoardTutor1::OnAwake()
{
    if (auto* clicker = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "boardCarClicker")) {
        boardCarClicker = &clicker->GetGameObject().AddComponent<BasicButton>();
    }
}

void FarmerPassBoardTutor1::Init(MapObjectOrdersBoardCar* car)
{
    if (!boardCarClicker) {
        return;
    }
    engine::Handle<FarmerPassBoardTutor1> self(this);
    engine::Handle<MapObjectOrdersBoardCar> heldCar(car);
    boardCarClicker->onClick().Subscribe([self, heldCar](engine::Unit) {
        // The car's click runs before the close, and the window closes even when the car no longer
        // exists, so a vanished car does not keep it open.
        if (MapObjectOrdersBoardCar* tapped = heldCar.Get()) {
            tapped->OnClick();
        }
        if (FarmerPassBoardTutor1* window = self.Get()) {
            window->Close();
        }
    });
    ShowCar(car);
}

// The car parks by its own cell, which the board's close-up may leave out of
// sight: the camera goes to the car, and the button is laid over it there.
void FarmerPassBoardTutor1::ShowCar(MapObjectOrdersBoardCar* car)
{
    MapBase* map = Game::Map();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    // With no car or no camera there is nowhere to move to, so the button shows at its layout
    // position and can still be tapped.
    if (car == nullptr || camera == nullptr) {
        boardCarClicker->GetGameObject().SetActive(true);
        return;
    }
    boardCarClicker->GetGameObject().SetActive(false);
    engine::Handle<FarmerPassBoardTutor1> self(this);
    engine::Handle<MapObjectOrdersBoardCar> heldCar(car);
    // The screen point of a cell depends on where the camera stands, so the button stays hidden
    // and is placed only after the move. Passing the present zoom keeps the scale as it is.
    camera->MoveTo(car, CAR_CAMERA_TIME, camera->Zoom(), {}).Done([self, heldCar] {
        if (FarmerPassBoardTutor1* window = self.Get(); window != nullptr && window->boardCarClicker) {
            window->PlaceClickerOver(heldCar.Get());
            window->boardCarClicker->GetGameObject().SetActive(true);
        }
    });
}

void FarmerPassBoardTutor1::PlaceClickerOver(const MapObjectOrdersBoardCar* car)
{
    const MapBase* map = Game::Map();
    auto* clicker = boardCarClicker->GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = clicker != nullptr ? clicker->GetGameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    // On this return and the next the button keeps the position it had, and ShowCar's callback
    // still shows it.
    if (car == nullptr || map == nullptr || canvas == nullptr) {
        return;
    }
    const std::optional<engine::Vector2> first = map->ScreenPointOfCell(car->PositionMin());
    const std::optional<engine::Vector2> last = map->ScreenPointOfCell(car->PositionMax());
    if (!first || !last) {
        return;
    }
    // The middle of the car's two corner cells: screen points (100, 200) and (300, 260) give (200,
    // 230), which the canvas turns into its own world space. The button keeps its depth.
    const engine::Vector3 middle = canvas->ScreenToWorldPoint((*first + *last) / 2.0f);
    clicker->SetPosition({middle.x, middle.y, clicker->Position().z});
}
