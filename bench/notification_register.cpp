// One registration of the local notifications on a farm of 5,000 map objects,
// 300 of them production objects with a running slot (fields, pens and
// bakeries), and 20 car orders under way: every kind is built and reads the
// player's state, the schedules are spaced and handed to the device.

#include "DeviceStore.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/Notifications/NotificationsManager/LocalNotificationCenterStandIn.h"
#include "Static/StaticData.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Map/UserMaps.h"
#include "User/Notifications/UserNotifications.h"
#include "User/UserData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr std::int64_t NOW = 1'798'632'000;
constexpr int MAP_OBJECTS = 5000;
constexpr int PRODUCTION_OBJECTS = 300;
constexpr int CAR_ORDERS = 20;
constexpr int DECOR = 100;
// The production entities, taken in turn.
constexpr int PRODUCTION_KINDS[] = {200, 212, 300};

std::string Catalogue()
{
    return R"({"files":{"areasdata.json":{"data":{"1":{"id":1}}},"contr.json":{"data":{"1":{"id":1,"time":3600}}},
        "entity.json":{"data":{
        "decor":{"100":{"id":100,"#id":"bench","lvls":{"1":{}}}},
        "field":{"300":{"id":300,"#id":"Field","type":"field","lvls":{"1":{"slots":1}}}},
        "production":{"200":{"id":200,"#id":"bakery","lvls":{"1":{"slots":1}}},
            "212":{"id":212,"#id":"ChickenCorral","lvls":{"1":{"slots":1}}}}}}}})";
}

// Decor everywhere but every 5,000/300th object, which runs a slot started a little later each time.
std::string Farm()
{
    std::string rows;
    std::string objects;
    int production = 0;
    for (int id = 1; id <= MAP_OBJECTS; ++id) {
        const std::string separator = id > 1 ? "," : "";
        const bool producing = production < PRODUCTION_OBJECTS && id % (MAP_OBJECTS / PRODUCTION_OBJECTS) == 0;
        const int entity = producing ? PRODUCTION_KINDS[production % 3] : DECOR;
        rows += separator + "[" + std::to_string(id) + "," + std::to_string(entity) + "," + std::to_string(id % 100) + ","
            + std::to_string(id / 100) + ",0]";
        if (producing) {
            objects += (objects.empty() ? "" : ",") + std::string("\"") + std::to_string(id) + R"(":{"c":1,"slot":[{"id":1,"cid":1,"tm":)"
                + std::to_string(NOW + production) + "}]}";
            ++production;
        }
    }
    return R"({"maps":{"1":{"map":[)" + rows + R"(],"objects":{)" + objects + "}}}}";
}

// The player with the farm and the car orders on a fixed clock; log lines are dropped.
class FarmPlayer {
public:
    FarmPlayer()
    {
        static const int quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
        benchmark::DoNotOptimize(quiet);
        bench::UseDeviceStore();
        Game::Create();
        EventController::Create();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(engine::json::FromText<StaticDataResponse>(Catalogue()).value());
        Game::User = std::make_shared<UserData>();
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        const ServerUser record = engine::json::FromText<ServerUser>(Farm()).value();
        Game::User->Maps->Update(&record.Maps.value());
        Game::User->Notifications = std::make_shared<UserNotifications>();
        Game::User->Notifications->MinTime = 8;
        Game::User->Notifications->MaxTime = 22;
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        for (int id = 1; id <= CAR_ORDERS; ++id) {
            auto order = std::make_shared<UserCarOrder>(id);
            order->Time = NOW + id * 60;
            Game::User->CarOrders->All[id] = order;
        }
        Game::IsLoaded.SetValue(true);
        Notifications = std::make_shared<MobileNotifications>();
        Notifications->Init();
    }
    // The player lets go of its maps while the event bus they listen to still exists.
    ~FarmPlayer()
    {
        Notifications.reset();
        Game::User.reset();
    }

    engine::Application Application;
    std::shared_ptr<MobileNotifications> Notifications;
};

void RegisterNotifications(benchmark::State& state)
{
    static FarmPlayer player;
    for (auto _ : state) {
        player.Notifications->RegisterNotifications();
        benchmark::DoNotOptimize(LocalNotificationCenterStandIn::Scheduled.size());
    }
    state.counters["scheduled"] = static_cast<double>(LocalNotificationCenterStandIn::Scheduled.size());
}

} // namespace

BENCHMARK(RegisterNotifications)->Unit(benchmark::kMicrosecond);
