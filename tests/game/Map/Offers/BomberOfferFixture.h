/*
 * Prepares a farm with a row of rocks and a network whose requests go to a scripted transport,
 * then lets tests read back which commands were sent. The constructor builds the network around
 * the wire and hooks the wire's polling into the network phase of the frame, so polling goes on
 * only while frames run. A test advances time with Run and compares the result of Sent.
 */
#pragma once
// The home farm for the bomber offers: eight rocks (ids 11 to 18, cleared
// with dynamite) in a row, a scripted wire for the offers' commands and the
// input locker.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "User/ServerDataUpdater.h"

#include "engine/json/Value.h"

#include <string>
#include <vector>

namespace test {

class BomberOfferFixture : public ProductionSceneFixture {
protected:
    static constexpr int ROCK = 510;
    static constexpr int FIRST_ROCK = 11;
    static constexpr int ROCKS = 8;

    BomberOfferFixture()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "12": {"id": 12, "#id": "Dynamite"}}})"},
            {"entity.json", R"({"decor": {"510": {"id": 510, "#id": "rock", "lvls": {"1": {"it_rm": [{"id": 12, "cnt": 1}]}}}}})"}});
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Wire.Transport());
        Game::Network->QueryManager->Server = Wire.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Wire.Poll(); });
        std::string rows;
        // The first pass writes [11,510,30,60,0] and the last [18,510,37,60,0]: ids and x rise
        // together, while y stays at 60.
        for (int i = 0; i < ROCKS; ++i) {
            rows += (i > 0 ? "," : "") + std::string("[") + std::to_string(FIRST_ROCK + i) + "," + std::to_string(ROCK) + "," +
                    std::to_string(30 + i) + ",60,0]";
        }
        SetFarm(R"({"map":[)" + rows + "]}");
        Frames(3);
        Locker& locker = engine::GameObject::Create("HUD").AddComponent<Locker>();
        Game::Locker = &locker;
    }
    ~BomberOfferFixture() override
    {
        // The hook captures this fixture and polls its wire, so it goes first.
        _poll.Dispose();
        Game::Locker = nullptr;
        Game::ServerDataUpdater.reset();
        Game::Network.reset();
    }

    // The division rounds down; the two extra frames make sure that the whole span has passed.
    void Run(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 2); }
    static bool Locked(const char* key) { return Game::Locker != nullptr && Game::Locker->IsLockedByKey(key); }

    // The actions of the commands that reached the wire from its request
    // number `from` on, batches opened.
    std::vector<std::string> Sent(std::size_t from = 0) const
    {
        std::vector<std::string> actions;
        const auto requests = Wire.Requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            const auto& request = requests[i];
            // The JSON starts after the first 32 characters of the body; substr throws if a body
            // is shorter than that.
            const auto body = engine::json::Value::parse(request.Body.substr(32));
            // A batch carries the action "requests" and adds the names of its inner commands in
            // their order; any other request adds its own.
            if (body.value("action", "") == "requests") {
                for (const auto& command : body["requests"]) {
                    actions.push_back(command.value("action", ""));
                }
            } else {
                actions.push_back(body.value("action", ""));
            }
        }
        // Removed wherever they occur, so expected lists need not allow for them.
        std::erase(actions, "fllogs");
        return actions;
    }

    test::ScriptedTransport Wire;

private:
    engine::Disposable _poll;
};

} // namespace test
