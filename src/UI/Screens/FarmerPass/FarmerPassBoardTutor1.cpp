#include "UI/Screens/FarmerPass/FarmerPassBoardTutor1.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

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
    boardCarClicker->GetGameObject().SetActive(true);
    engine::Handle<FarmerPassBoardTutor1> self(this);
    engine::Handle<MapObjectOrdersBoardCar> heldCar(car);
    boardCarClicker->onClick().Subscribe([self, heldCar](engine::Unit) {
        if (MapObjectOrdersBoardCar* tapped = heldCar.Get()) {
            tapped->OnClick();
        }
        if (FarmerPassBoardTutor1* window = self.Get()) {
            window->Close();
        }
    });
}
