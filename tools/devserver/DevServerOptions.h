#pragma once
// What the command line and the environment set for one run.

#include <cstdint>
#include <filesystem>
#include <string>

namespace devserver {

struct DevServerOptions {
    static constexpr const char* DefaultSalt = "farmdevsalt20261226";
    static constexpr const char* SaltVariable = "FARM_SIGNING_SALT";

    std::uint16_t HttpPort = 0; // 0: any free port
    std::uint16_t TcpPort = 0;
    std::uint16_t WsPort = 0;
    std::filesystem::path DataFolder;
    std::string Salt = DefaultSalt;
    bool WelcomePush = false; // greet players' push channels (WelcomePush)
    // New players start from the main tutorial's record instead of the sample player.
    bool NewPlayerTutorial = false;
    static constexpr const char* PlayerFile = "player.json";
    static constexpr const char* TutorialPlayerFile = "player_tutor.json";
    const char* NewPlayerFile() const { return NewPlayerTutorial ? TutorialPlayerFile : PlayerFile; }
    // The home map's layout the tutorial's farm is drawn on (the client's scene "Map_1_2"), with a road to the car's tutorial stop.
    static constexpr int TutorialMapVersion = 2;
    // New players have reached the market's level with only its tutorial not shown (MarketTutorialPlayer).
    bool MarketTutorial = false;
    // New players have reached the train's level with the station built on their farm (TrainStationPlayer).
    bool TrainStation = false;
    // The sample scenario new players start in (SampleScenario); empty for the stock sample.
    std::string Scenario;
    // Every answer asks the client for the player's consent ("gdpr" 1).
    bool ConsentRequired = false;
    // The server ends when the process that started it does, so a test that
    // dies mid-run leaves no server holding its runner's output open.
    bool ExitWithParent = false;
};

} // namespace devserver
