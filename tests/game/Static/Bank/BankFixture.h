#pragma once
// Test helper: the signed-in player with a bank, the build prefix "ga_", a
// reloader on the Game's object, and a store whose answers the test gives.

#include "game/User/PlayerFixture.h"

#include "BuildSettings/GameConsts.h"
#include "GameReloader.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/IStoreProduct.h"
#include "Platform/Mobile/Purchases/StoreIAP.h"
#include "Static/Bank/UserBank.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

class FixedProduct : public IStoreProduct {
public:
    explicit FixedProduct(std::string price) : _price(std::move(price)) {}
    std::string Price() const override { return _price; }
    bool HasTrial() const override { return false; }
    std::string Currency() const override { return "USD"; }
    std::string Description() const override { return {}; }
    std::string Title() const override { return {}; }

private:
    std::string _price;
};

// Holds each purchase until the test answers it, as a store's payment sheet does.
class ScriptedStore : public StoreIAP {
public:
    enum class Answer { Success, Failure, Cancel };

    struct Purchase {
        std::string ProductId;
        std::string Referer;
        Callback Complete;
        Callback Error;
    };

    engine::Promise<void> RefreshProducts() override
    {
        ++Refreshes;
        return engine::Promise<void>::Resolved();
    }

    std::shared_ptr<IStoreProduct> GetProduct(const std::string& productId) const override
    {
        auto found = Prices.find(productId);
        return found == Prices.end() ? nullptr : std::make_shared<FixedProduct>(found->second);
    }

    void MakePurchase(const std::string& productId, const UserBankItem&, const std::string& referer,
        const std::optional<ServerLogs::Params>&, Callback complete, Callback error) override
    {
        Purchases.push_back({productId, referer, std::move(complete), std::move(error)});
    }

    // Answers the oldest purchase not answered yet; failure and cancel both end in the error callback.
    void Reply(Answer answer)
    {
        Purchase purchase = Purchases.at(_answered++);
        const Callback& callback = answer == Answer::Success ? purchase.Complete : purchase.Error;
        if (callback) {
            callback();
        }
    }

    int Refreshes = 0;
    std::map<std::string, std::string> Prices;
    std::vector<Purchase> Purchases;

private:
    std::size_t _answered = 0;
};

// A mobile platform whose store is scripted, and a player bank with `positions`
// (the "bank" section's text), each product priced "$" and its position id.
inline std::shared_ptr<ScriptedStore> InstallScriptedStore(const std::string& positions)
{
    Game::Mobile = std::make_shared<PlatformMobile>();
    auto store = std::make_shared<ScriptedStore>();
    Game::Mobile->Purchases = store;
    Game::User->Bank = std::make_shared<UserBank>();
    Game::User->Bank->Update(engine::json::Value::parse(positions));
    for (const auto& [id, position] : Game::User->Bank->All) {
        store->Prices[position->ProductId()] = "$" + std::to_string(id);
    }
    return store;
}

// The phone's adapter, with a cached profile the test sets.
class ProfileAdapter : public MobileAdapter {
public:
    ProfileAdapter() : MobileAdapter(nullptr) {}
    void Cache(std::optional<SocialProfile> profile) { _userProfile = std::move(profile); }
};

class BankFixture : public PlayerFixture {
protected:
    BankFixture()
    {
        Game::Consts = std::make_shared<GameConsts>();
        Game::Consts->IAP_Prefix = "ga_";
        Game::Mobile = std::make_shared<PlatformMobile>();
        Store = std::make_shared<ScriptedStore>();
        Game::Mobile->Purchases = Store;
        Social = std::make_shared<SocialNetwork>();
        Social->Adapter = Profile;
        Game::Social = Social;
        Game::User->Bank = std::make_shared<UserBank>();
        Reloader = &Game::Instance()->GetGameObject().AddComponent<GameReloader>();
    }

    ~BankFixture() override
    {
        Game::Consts.reset();
        Game::Mobile.reset();
        Game::Social.reset();
    }

    static UserBank& Bank() { return *Game::User->Bank; }

    // The "bank" section's text read into the bank.
    static void GiveBank(const std::string& section) { Bank().Update(engine::json::Value::parse(section)); }

    bool BankLocked() const { return Reloader->IsUpdateLockedByKey(UserBank::BANK_LOCK_KEY); }

    std::shared_ptr<ScriptedStore> Store;
    std::shared_ptr<SocialNetwork> Social;
    std::shared_ptr<ProfileAdapter> Profile = std::make_shared<ProfileAdapter>();
    GameReloader* Reloader = nullptr;
};

} // namespace test
