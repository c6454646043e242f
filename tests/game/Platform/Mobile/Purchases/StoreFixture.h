#pragma once
// Test helper: the signed-in player over a scripted game server, a bank of two
// store positions (101 at tier 5, 102 at tier 2, build prefix "ga_"), device
// settings in a folder of their own, the input locker, and a store adapter
// over the scripted purchasing service.

#include "game/Network/Queries/SentCommandsFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Events/EventController.h"
#include "Platform/Mobile/Purchases/FakeStoreController.h"
#include "Platform/Mobile/Purchases/StoreIAP.h"
#include "Static/Bank/UserBank.h"
#include "User/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace test {

class StoreFixture : public SentCommandsFixture {
protected:
    StoreFixture()
        : _folder(std::filesystem::temp_directory_path() / ("store-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(_folder);
        engine::Settings::Configure(_folder);
        EventController::Create();
        Game::Consts = std::make_shared<GameConsts>();
        Game::Consts->IAP_Prefix = "ga_";
        UserBank::BankItems = {Catalogued("101", 5), Catalogued("102", 2)};
        Game::User->Bank = std::make_shared<UserBank>();
        Game::User->Bank->Update(engine::json::Value::parse(
            R"({"101": {"id": 101, "tier": 5, "its": [{"id": 1, "cnt": 100}]}, "102": {"id": 102, "tier": 2}})"));
        Game::User->Settings = std::make_shared<UserSettings>();
        Controller->TransactionPrefix = "T";
        UseLocker();
        _server.SetDefault({200, "{}"});
        _sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) { Lines.emplace_back(text); });
    }

    ~StoreFixture() override
    {
        engine::Log::RemoveSink(_sink);
        Store.reset();
        UserBank::BankItems.clear();
        Game::Consts.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    static BankItem Catalogued(const std::string& key, int tier)
    {
        BankItem item;
        item.SetId(key, false);
        item.Tier = tier;
        return item;
    }
    static const UserBankItem& Position(int id) { return *Game::User->Bank->GetById(id); }
    // Buys the position through that adapter, counting its outcomes.
    static void BuyThrough(AbstractStorePurchases& store, int position, int& completed, int& failed)
    {
        store.MakePurchase(Position(position).ProductId(), Position(position), "test", std::nullopt,
            [&completed] { ++completed; }, [&failed] { ++failed; });
    }

    // The "payment" commands sent so far, with their own keys only.
    std::vector<engine::json::Value> Payments() const
    {
        std::vector<engine::json::Value> payments;
        for (const engine::json::Value& command : SentCommands()) {
            if (command.value("action", "") == "payment") {
                payments.push_back(Keys(command));
            }
        }
        return payments;
    }
    // The fake's calls that start with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const
    {
        std::vector<std::string> calls;
        for (const std::string& call : Controller->Calls) {
            if (call.rfind(prefix, 0) == 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }
    int LinesWith(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : Lines) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Steps frames of game time, as many as make up the seconds.
    void Wait(float seconds)
    {
        for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
            Frame();
        }
    }

    std::shared_ptr<FakeStoreController> Controller = std::make_shared<FakeStoreController>();
    std::shared_ptr<StoreIAP> Store = std::make_shared<StoreIAP>([this] { return Controller; });
    std::vector<std::string> Lines;

private:
    std::filesystem::path _folder;
    int _sink = 0;
};

} // namespace test
