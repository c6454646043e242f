#pragma once
// The ground of the offer pass: a started game on its main scene (so the
// model's items window finds the game's window stack), coins and crystals in
// the catalogue, an empty bank, a settable clock and a scripted server,
// polled every frame, that counts the claims ("actionrwrs") it was sent.

#include "game/GameStartFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Bank/UserBank.h"
#include "Static/StaticData.h"

#include "engine/core/Disposable.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace test {

class OfferPassFixture : public GameStartFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    OfferPassFixture()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}}})"}}));
        Game::User->Bank = std::make_shared<UserBank>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        Frames(2);
    }
    ~OfferPassFixture() override { _poll.Dispose(); }

    // The requests sent whose body holds `text`.
    int Sent(const std::string& text) const
    {
        int count = 0;
        for (const auto& request : Server.Sent()) {
            const std::string body(request.Body.begin(), request.Body.end());
            count += body.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    int Claims() const { return Sent(R"("action":"actionrwrs")"); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    bool IsOpen() const { return Windows->CurrentScreen.Value().Get() != nullptr; }

    ScriptedTransport Server;
    std::int64_t Now = NOW;

private:
    engine::Disposable _poll;
};

} // namespace test
