#include "Tutors/Events/SubmarineEventTutor.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <exception>

SubmarineEventTutor::~SubmarineEventTutor() { _windowOpen.Dispose(); }

std::string SubmarineEventTutor::HEAD() { return "head_" + SubmarineEventController::EVENT_NAME(); }

bool SubmarineEventTutor::WasKey(std::string_view key)
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr && settings->GetInt(std::string(key)) > 0;
}

bool SubmarineEventTutor::NeedTutor(std::string_view key, std::initializer_list<std::string_view> needed)
{
    if (WasKey(key)) {
        return false;
    }
    for (std::string_view prerequisite : needed) {
        if (!WasKey(prerequisite)) {
            return false;
        }
    }
    const auto event = GlobalMiniGames::GlobalSubmarine();
    return event != nullptr && event->CurrentSubmarine() != nullptr && (event->IsCanActivate() || event->IsActive());
}

bool SubmarineEventTutor::IsCanPlay()
{
    const auto event = GlobalMiniGames::GlobalSubmarine();
    return event != nullptr && event->IsCanPlay();
}

bool SubmarineEventTutor::IsPartyRun(const SubmarineGameWindow& win)
{
    return dynamic_cast<const PartySubmarineGameController*>(win.GameController()) != nullptr;
}

void SubmarineEventTutor::CheckTutors()
{
    if (TutorController* tutors = Game::Tutor()) {
        tutors->Check();
    }
}

void SubmarineEventTutor::Begin()
{
    const MapBase* map = Game::Map();
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsFarm()) {
        return;
    }
    if (WasTutor()) {
        Dispose(false);
        return;
    }
    Start();
}

void SubmarineEventTutor::AddListeners()
{
    if (WindowsController* windows = Game::Windows()) {
        _windowOpen = windows->WindowOpenEvent.Subscribe(Guard([this](AbstractWindow* win) {
            if (win != nullptr) {
                OnWindowOpen(win);
            }
        }));
    }
}

void SubmarineEventTutor::RemoveListeners() { _windowOpen.Dispose(); }

void SubmarineEventTutor::AfterAll()
{
    CloseHand();
    Dispose(true);
}

LineTutorWindow* SubmarineEventTutor::ShowText(
    std::string_view key, TutorAlign align, std::function<void()> onClose, std::optional<float> backAlpha)
{
    LineTutorWindow* window = LineTutorWindow::Of(HEAD(), Utils::Localize(key), true, false, std::move(onClose), align);
    if (window != nullptr && backAlpha.has_value()) {
        window->SetBackAlpha(*backAlpha);
    }
    return window;
}

void SubmarineEventTutor::CreateHand(engine::Transform* parent, engine::Transform* target, bool upturned)
{
    if (target == nullptr) {
        return;
    }
    const engine::Handle<engine::GameObject> aim(&target->GetGameObject());
    ::TutorHand::CreateHandUI(parent, 0)
        .Done(Guard([this, aim, upturned](const engine::Handle<::TutorHand>& created) {
            ::TutorHand* hand = created.Get();
            if (hand == nullptr) {
                return;
            }
            TutorHand = created;
            const engine::GameObject* point = aim.Get();
            PlaceHand(*hand, point != nullptr ? std::optional(point->GetTransform().Position()) : std::nullopt, upturned);
        }),
            [](const std::exception_ptr&) {});
}

void SubmarineEventTutor::PlaceHand(::TutorHand& hand, std::optional<engine::Vector3> position, bool upturned)
{
    if (position.has_value()) {
        hand.GetTransform().SetPosition(*position);
    }
    if (upturned) {
        // A half turn about the horizontal axis turns the picture upside down.
        engine::Vector3 scale = hand.GetTransform().LocalScale();
        scale.y = -scale.y;
        hand.GetTransform().SetLocalScale(scale);
    }
}

void SubmarineEventTutor::CloseHand()
{
    if (::TutorHand* hand = TutorHand.Get()) {
        hand->Close();
    }
    TutorHand = {};
}

void SubmarineEventTutor::StartItemTutor(SubmarineGameWindow& win, ItemKind kind, std::string key)
{
    CloseHand();
    _itemShown = false;
    SubmarineGameController* controller = win.GameController();
    if (controller == nullptr) {
        return;
    }
    const engine::Handle<SubmarineGameWindow> run(&win);
    controller->SetOnCollectCallback(Guard([this, run, kind, key](SubmarineGameItem& item) {
        if (SubmarineGameWindow* window = run.Get()) {
            OnItemCollect(item, *window, kind, key);
        }
    }));
}

void SubmarineEventTutor::OnItemCollect(SubmarineGameItem& item, SubmarineGameWindow& win, ItemKind kind, const std::string& key)
{
    SubmarineGameController* controller = win.GameController();
    if (controller == nullptr || !kind(item.ItemType()) || _itemShown || HasLiveHand()) {
        return;
    }
    _itemShown = true;
    controller->SetPause(true);
    const engine::Handle<SubmarineGameController> game(controller);
    LineTutorWindow* text = ShowText(key, TutorAlign::TopRight, Guard([this, game] {
        AfterAll();
        // The tutorial may be gone now: only what was captured is used.
        if (SubmarineGameController* resumed = game.Get()) {
            resumed->SetPause(false);
        }
        CheckTutors();
    }),
        CLEAR_BACK);
    if (text != nullptr) {
        CreateHand(&text->GetTransform(), &item.GetTransform(), true);
    }
}
