/*
 * Gives each test a phone adapter that starts from a known state. Clear resets what outlives a
 * test: the sign-in services, the two stored keys and the shared login flag. StoreKind plants a
 * kind for the next MakeMobile to restore, StoredKind reads back what the adapter left, and Ready
 * collects the ready reports.
 */
#pragma once
// Test helper: a stepped main loop, an empty device store, fresh sign-in
// services and the process-wide login flag of the mobile adapter cleared.

#include "game/GameLoopFixture.h"

#include "Platform/Adapter/Implements/CodeMobileAdapter.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialAdapterParams.h"
#include "Platform/Mobile/Social/MobileSignInService.h"

#include "engine/io/Settings.h"

#include <memory>
#include <optional>
#include <string>

namespace test {

class MobileFixture : public GameLoopFixture {
protected:
    // Clearing at both ends means a test neither inherits a login nor leaves one behind.
    MobileFixture() { Clear(); }
    ~MobileFixture() override { Clear(); }

    static void Clear()
    {
        MobileSignInService::ResetAll();
        auto& store = engine::Settings::Instance();
        store.DeleteKey(MobileAdapter::ADAPTER_KEY);
        store.DeleteKey(CodeMobileAdapter::SnKey);
        MobileAdapter::LoggedIn().SetValue(false);
    }

    static std::optional<std::string> StoredKind()
    {
        auto& store = engine::Settings::Instance();
        // A missing key is told apart from a stored value, so tests can see that a logout deleted
        // the key.
        return store.HasKey(MobileAdapter::ADAPTER_KEY) ? std::optional(store.GetString(MobileAdapter::ADAPTER_KEY))
                                                        : std::nullopt;
    }
    static void StoreKind(const std::string& kind) { engine::Settings::Instance().SetString(MobileAdapter::ADAPTER_KEY, kind); }

    // A mobile adapter whose ready reports are counted.
    std::shared_ptr<MobileAdapter> MakeMobile()
    {
        Params = std::make_shared<SocialAdapterParams>();
        // The callback holds the fixture's address, so an adapter made here must not report after
        // the fixture is gone. Ready is not emptied by MakeMobile; reports from several adapters
        // add up.
        Params->AddInitCallBack([this](const std::shared_ptr<AbstractSocialAdapter>& adapter) { Ready.push_back(adapter); });
        return std::make_shared<MobileAdapter>(Params);
    }

    std::shared_ptr<SocialAdapterParams> Params;
    std::vector<std::shared_ptr<AbstractSocialAdapter>> Ready;
    LogRecord Log;
};

} // namespace test
