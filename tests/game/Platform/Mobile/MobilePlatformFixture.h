/*
 * Records what a test makes the game send and log, and keeps the process-wide state of the phone
 * services from leaking between tests. The constructor resets the services and then subscribes to
 * the query manager, writing each added operation as JSON into Queued; Logs and Logged pick out
 * the entries a test asks about. The destructor ends the subscription first and then resets the
 * services again.
 */
#pragma once
// The signed-in player "me" with every phone service stand-in reset, the
// engine log recorded and the commands handed to the request manager kept as
// their records write.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Analytics/AdvertisingIdStandIn.h"
#include "Platform/Mobile/Analytics/Partners/AppsFlyerPartner.h"
#include "Platform/Mobile/Analytics/Partners/AppsFlyerServiceStandIn.h"
#include "Platform/Mobile/Analytics/Partners/FirebaseAnalyticsStandIn.h"
#include "Platform/Mobile/FirebaseDependencyCheck.h"
#include "Platform/Mobile/GameFirebase.h"
#include "Platform/Mobile/Notifications/LocalClock.h"
#include "Platform/Mobile/Notifications/NotificationsManager/LocalNotificationCenterStandIn.h"
#include "Platform/Mobile/Notifications/PushMessagingStandIn.h"

#include "engine/io/Settings.h"
#include "engine/json/Value.h"

#include <string>
#include <vector>

namespace test {

class MobilePlatformFixture : public PlayerFixture {
protected:
    MobilePlatformFixture()
    {
        ResetServices();
        // Each operation is written at the moment it is queued, so later changes to it do not show
        // in Queued.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->RequestObject()->Write()); });
    }
    ~MobilePlatformFixture() override
    {
        // The callback captures this fixture, so it has to be gone before Queued is destroyed.
        _queued.Dispose();
        ResetServices();
    }

    // The "data" of each queued behaviour log with that "act".
    std::vector<engine::json::Value> Logs(const std::string& act) const
    {
        std::vector<engine::json::Value> found;
        for (const auto& command : Queued) {
            // The empty default lets commands without an "act" pass by instead of failing.
            if (command.value("act", "") == act) {
                found.push_back(command.value("data", engine::json::Value()));
            }
        }
        return found;
    }

    // The texts logged at that level that start with `prefix`.
    std::vector<std::string> Logged(engine::LogLevel level, const std::string& prefix) const
    {
        return Logged(Log, level, prefix);
    }
    // For a test that keeps its own LogRecord, for example one per case in a loop.
    static std::vector<std::string> Logged(const LogRecord& log, engine::LogLevel level, const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& text : log.Texts(level)) {
            if (text.starts_with(prefix)) {
                found.push_back(text);
            }
        }
        return found;
    }

    LogRecord Log;
    std::vector<engine::json::Value> Queued;

private:
    // Run before and after each test, so a test neither inherits state nor leaves any behind.
    static void ResetServices()
    {
        GameFirebase::Reset();
        FirebaseDependencyCheck::Reset();
        AppsFlyerServiceStandIn::Reset();
        // This flag belongs to the partner and not to the service, so it is cleared separately.
        AppsFlyerPartner::_wasInited = false;
        FirebaseAnalyticsStandIn::Reset();
        AdvertisingIdStandIn::Reset();
        PushMessagingStandIn::Reset();
        LocalNotificationCenterStandIn::Reset();
        LocalClock::SetOffsetSource(nullptr);
        // Settings is a single shared instance, so a stored value would otherwise last into the
        // next test.
        engine::Settings::Instance().DeleteKey("idfa_view");
    }

    engine::Disposable _queued;
};

} // namespace test
