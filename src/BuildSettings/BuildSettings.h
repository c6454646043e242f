#pragma once
// What a build is made for: which server it talks to and which kind of game it is.
// One asset per build; the class-wide operations read the current one.

#include "BuildSettings/GameTypeEnum.h"
#include "BuildSettings/ServerTypeEnum.h"

#include <cstdint>

class BuildSettings {
public:
    // The current asset; a new one has the defaults of a fresh build.
    static BuildSettings& Instance();

    static ServerTypeEnum ServerType();
    static void SetServerType(ServerTypeEnum value);
    static GameTypeEnum GameType();
    static void SetGameType(GameTypeEnum value);
    static std::int32_t ModelGroup();
    static bool IsUsingObb();
    static void SetIsUsingObb(bool value);

    static bool IsRelease();
    static bool IsTest();
    static bool IsPredproduction();
    static bool IsFarmEditor();
    static constexpr bool IsWeb() { return false; }
    static constexpr bool IsMobile() { return true; }

private:
    ServerTypeEnum _serverType = ServerTypeEnum::Release;
    GameTypeEnum _gameType = GameTypeEnum::Farm;
    // The model group the farm editor asks the server for when it loads catalogue models.
    std::int32_t _modelGroup = 99;
    bool _isUsingObb = false;
};
