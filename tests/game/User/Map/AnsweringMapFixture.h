#pragma once
// The production farm with a scripted game server: commands sent alone are
// answered, frame by frame, with the replies the test pushes, and the answers
// are applied to the player.

#include "game/Network/Queries/ScriptedTransport.h"
#include "game/User/Map/ProductionFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/core/Application.h"

#include <functional>
#include <memory>
#include <string>

namespace test {

class AnsweringMapFixture : public ProductionFixture {
protected:
    AnsweringMapFixture()
    {
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // As the signed-in player listens once initialised.
        _applied = Game::ServerDataUpdater->UpdatedUser.Subscribe(
            [](const ServerUser& record) { Game::User->Update(record); });
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
    }

    ~AnsweringMapFixture() override
    {
        _poll.Dispose();
        _applied.Dispose();
        Game::Network.reset();
        Game::ServerDataUpdater.reset();
        Game::Social.reset();
    }

    // A reply carrying the signed-in player's record `sections` (JSON members without braces).
    void AnswerWithPlayer(const std::string& sections, const std::string& rest = "")
    {
        Server.Push({200, R"({"users":{"me":{"info":{"uid":"me"},)" + sections + "}}" + rest + "}"});
    }

    bool RunUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 200 && !done(); ++frame) {
            Frame();
        }
        return done();
    }

    ScriptedTransport Server;

private:
    engine::Disposable _poll;
    engine::Disposable _applied;
};

} // namespace test
