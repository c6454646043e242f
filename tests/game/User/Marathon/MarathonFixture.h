#pragma once
// The current player with its feature models over a catalogue of coins and
// crystals, and the commands the models queue, as written, in order.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Static/StaticData.h"

#include "engine/json/Value.h"

#include <memory>
#include <vector>

namespace test {

class MarathonFixture : public QueryManagerFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;

    MarathonFixture()
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}}})"}}));
        Game::User->Init();
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
    }

    ~MarathonFixture() override
    {
        _queued.Dispose();
        Game::Static.reset();
    }

    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

} // namespace test
