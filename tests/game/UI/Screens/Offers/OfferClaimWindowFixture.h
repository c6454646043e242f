#pragma once
// The ground of the offer windows that claim a reward: the bank-position
// window ground over a scripted server, polled every frame, that counts the
// claims ("actionrwrs") it was sent.

#include "game/Network/Queries/ScriptedTransport.h"
#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"

#include <memory>
#include <string>

namespace test {

class OfferClaimWindowFixture : public OfferBankPositionsFixture {
protected:
    OfferClaimWindowFixture()
    {
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
    }
    ~OfferClaimWindowFixture() override
    {
        _poll.Dispose();
        Game::Network.reset();
    }

    int Claims() const
    {
        int count = 0;
        for (const auto& request : Server.Sent()) {
            const std::string body(request.Body.begin(), request.Body.end());
            count += body.find(R"("action":"actionrwrs")") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    bool IsOpen() const { return Windows->CurrentScreen.Value().Get() != nullptr; }

    ScriptedTransport Server;

private:
    engine::Disposable _poll;
};

} // namespace test
