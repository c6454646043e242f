#pragma once
// Test helper: the current player, made by Init so that it has its second-estate
// models, over a catalogue of the given items (and entities), at a fixed time, with the game
// checks' bank pages and the queued commands recorded.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Data.h"
#include "Static/StaticData.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/GameChecks.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class Estate2Fixture : public QueryManagerFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    explicit Estate2Fixture(const std::string& items, const std::string& entities = "{}")
    {
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", items}, {"entity.json", entities}}));
        Game::User->Init();
        Game::Checks = std::make_shared<GameChecks>(Windows);
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
    }

    ~Estate2Fixture() override
    {
        _queued.Dispose();
        Game::Checks.reset();
        Game::Static.reset();
    }

    static UserEstate2Data& Estate() { return *Game::User->UserEstate2Data; }
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    static int Held(int id) { return Game::User->Items->Get(id, 1); }

    // An "estate2" section as the server sends it.
    static void Apply(const std::string& section)
    {
        auto record = engine::json::FromText<ServerEstate2Data>(section);
        ASSERT_TRUE(record.has_value()) << section;
        Estate().Update(&*record);
    }

    std::shared_ptr<RecordingBankWindows> Windows = std::make_shared<RecordingBankWindows>();
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

} // namespace test
