/*
 * Replaces the game's checks and network with recording ones, then opens panels from their
 * templates over scene objects. A panel action that lacks resources ends in AlertRecord, while one
 * that queues an operation passes through the query manager's event and lands in Commands as text.
 * Both records are filled during the call, so tests can read them straight after a click. The
 * global services are set up in the constructor and released in the destructor, so each test
 * starts with its own.
 */
#pragma once
// Variable panels made from their real templates over objects of the farm
// scene, with the player's commands recorded as "action:id" (or the action
// alone for a command without "id") when queued and
// the missing-resources alert recorded with its purchase action.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Floating/PanelType.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"

#include "engine/json/Value.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Stands in for the alert window and shows nothing. Each alert overwrites the list, action and
// flag of the one before, while Opened keeps counting, so a test can tell one alert from two.
class AlertRecord : public GameChecksWindows {
public:
    void OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy, std::function<void()>,
        bool, bool needCloseWindow) override
    {
        Missing.clear();
        for (const ItemCount& entry : missing) {
            Missing.push_back({entry.ItemId, entry.Count});
        }
        // Kept but not run; a test calls OnBuy itself to play the player accepting the purchase.
        OnBuy = std::move(onBuy);
        ClosesItself = needCloseWindow;
        ++Opened;
    }

    std::vector<std::pair<int, int>> Missing;
    std::function<void()> OnBuy;
    bool ClosesItself = false;
    int Opened = 0;
};

class SceneObjectPanelsFixture : public ProductionSceneFixture {
protected:
    SceneObjectPanelsFixture()
    {
        // Alerts is created by its member initialiser before this body runs, and is shared, so the
        // test and the checks see the same record.
        Game::Checks = std::make_shared<GameChecks>(Alerts);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_wire.Transport());
        Game::Network->QueryManager->Server = _wire.BaseUrl();
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& op) {
            const engine::json::Value command = op->RequestObject()->Write();
            const std::string action = command.value("action", "");
            // An action "x" with id 5 is recorded as "x:5", and without an id as "x".
            Commands.push_back(command.contains("id") ? action + ":" + command["id"].dump() : action);
        });
    }
    ~SceneObjectPanelsFixture() override
    {
        // The handler writes to this fixture's Commands, so it is detached before the network it
        // listens to is released.
        _queued.Dispose();
        Game::Network.reset();
        Game::Checks.reset();
    }

    // The panel of that type from its template, filled for `target`.
    template <class P>
    P& OpenFromTemplate(PanelType type, MapObject& target)
    {
        const auto made = PanelTemplates::Load(PanelTemplates::PathOf(type));
        EXPECT_TRUE(made.has_value());
        P* panel = made ? made->Instantiate().template GetComponent<P>() : nullptr;
        EXPECT_NE(panel, nullptr);
        panel->Init(&target);
        // Gives the panel one frame after Init, so tests see it after its first update.
        Frame();
        return *panel;
    }

    static void Give(int item, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(item), count, 1); }
    // The cast drops a part frame and the two extra frames make up for it. With 0.02 s frames,
    // 0.35 s gives 17 + 2 = 19 frames, or 0.38 s, so the run is never shorter than asked.
    void Run(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 2); }

    std::shared_ptr<AlertRecord> Alerts = std::make_shared<AlertRecord>();
    std::vector<std::string> Commands;

private:
    ScriptedTransport _wire;
    engine::Disposable _queued;
};

} // namespace test
