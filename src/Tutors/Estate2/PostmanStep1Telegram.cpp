/*
 * Holds the tutorial at the postman until the player owns a telegram. Run attaches the listeners
 * first, then puts the hand up, moves the camera and waits on _waitTelegramPromise. CheckTelegram
 * is what resolves that promise, called once by Run and again after each finished item drop. Panel
 * events meanwhile take the hand away and bring it back.
 */
#include "Tutors/Estate2/PostmanStep1Telegram.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "User/UserData.h"
#include "User/UserItems.h"

namespace {

constexpr int TELEGRAM_AREA = 1;

bool IsPostmanOrderPanel(const UiPanelBase* panel) { return dynamic_cast<const EstatePostmanOrderPanel*>(panel) != nullptr; }

} // namespace

PostmanStep1Telegram::~PostmanStep1Telegram() { RemoveListeners(); }

engine::Promise<void> PostmanStep1Telegram::Run()
{
    return PreRun()
        .Then(WhileAlive([this] {
            AddTutorHandToPostman();
            return MoveToPostman();
        }))
        .Then(WhileAlive([this] {
            // Covers a telegram owned before the step began, for which no drop event would come.
            // One gained during the camera move has already resolved the promise through the
            // listener.
            CheckTelegram();
            return _waitTelegramPromise;
        }))
        .Then(WhileAlive([this] {
            RemoveTutorHandFromPostman();
            return engine::Promise<void>::Resolved();
        }));
}

engine::Promise<void> PostmanStep1Telegram::PreRun()
{
    if (PostmanTutor::Home() == nullptr) {
        return Refuse("no home map");
    }
    // Listening starts before the hand and the camera move, so a panel opened or a telegram
    // dropped during the move is not missed.
    AddListeners();
    Tutor().HideStaged(true, true, true);
    return engine::Promise<void>::Resolved();
}

void PostmanStep1Telegram::AddTutorHandToPostman() { AddTutorHandTo(PostmanTutor::EstatePostman()); }

void PostmanStep1Telegram::RemoveTutorHandFromPostman() { RemoveTutorHandFrom(PostmanTutor::EstatePostman()); }

void PostmanStep1Telegram::CheckTelegram()
{
    const std::shared_ptr<Item> telegram =
        Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateTelegram() : nullptr;
    // One telegram is enough. Later drops call this again while the listener lives, so the pending
    // check keeps the promise from being resolved twice.
    if (telegram != nullptr && telegram->UserAmount(TELEGRAM_AREA, false) >= 1 && _waitTelegramPromise.IsPending()) {
        _waitTelegramPromise.Resolve();
    }
}

void PostmanStep1Telegram::Dispose() { RemoveListeners(); }

void PostmanStep1Telegram::OnPanelOpen(UiPanelBase* panel)
{
    // The panel host reports other panels as well, and those must leave the hand where it is.
    if (IsPostmanOrderPanel(panel)) {
        RemoveTutorHandFromPostman();
    }
}

void PostmanStep1Telegram::OnPanelClosed(UiPanelBase* panel)
{
    if (IsPostmanOrderPanel(panel)) {
        AddTutorHandToPostman();
    }
}

void PostmanStep1Telegram::AddListeners()
{
    // Old subscriptions go first, so a repeated call cannot leave two handlers for one event. A
    // missing panel host or user skips its own subscriptions and does not fail the step.
    RemoveListeners();
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (VariablePanelLoader* host = panels != nullptr ? panels->VariablePanelInstance() : nullptr) {
        _panelOpened = host->PanelOpenEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnPanelOpen(panel); }));
        _panelClosed = host->PanelClosedEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnPanelClosed(panel); }));
    }
    if (UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr) {
        _dropFinished = items->OnDropFinishEvent.Subscribe(_alive.Wrap([this](const ItemCount&) { CheckTelegram(); }));
    }
}

void PostmanStep1Telegram::RemoveListeners()
{
    _panelOpened.Dispose();
    _panelClosed.Dispose();
    _dropFinished.Dispose();
}

engine::Promise<void> PostmanStep1Telegram::MoveToPostman()
{
    MapHome* home = PostmanTutor::Home();
    if (home == nullptr) {
        return Refuse("no home map");
    }
    IsoViewPort* camera = home->ViewPort.Get();
    MapObjectEstatePostman* postman = PostmanTutor::EstatePostman();
    // The camera move is a courtesy: without a view port or a postman the step goes straight on to
    // the telegram check.
    return camera != nullptr && postman != nullptr ? camera->MoveTo(postman, CAMERA_TO_POSTMAN_TIME, 0.0f, {})
                                                   : engine::Promise<void>::Resolved();
}
