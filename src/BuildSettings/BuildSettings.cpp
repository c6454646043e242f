/*
 * Keeps the settings in one process-wide object that the static getters and setters go through.
 * The yes/no queries compare its current value at each call, so they follow a later SetServerType
 * or SetGameType.
 */
#include "BuildSettings/BuildSettings.h"

BuildSettings& BuildSettings::Instance()
{
    // Built on the first call, so code that runs during static initialisation also finds it ready.
    static BuildSettings instance;
    return instance;
}

ServerTypeEnum BuildSettings::ServerType() { return Instance()._serverType; }

void BuildSettings::SetServerType(ServerTypeEnum value) { Instance()._serverType = value; }

GameTypeEnum BuildSettings::GameType() { return Instance()._gameType; }

void BuildSettings::SetGameType(GameTypeEnum value) { Instance()._gameType = value; }

std::int32_t BuildSettings::ModelGroup() { return Instance()._modelGroup; }

bool BuildSettings::IsUsingObb() { return Instance()._isUsingObb; }

void BuildSettings::SetIsUsingObb(bool value) { Instance()._isUsingObb = value; }

bool BuildSettings::IsRelease() { return ServerType() == ServerTypeEnum::Release; }

bool BuildSettings::IsTest() { return ServerType() == ServerTypeEnum::Test; }

bool BuildSettings::IsPredproduction() { return ServerType() == ServerTypeEnum::Predproduction; }

bool BuildSettings::IsFarmEditor() { return GameType() == GameTypeEnum::FarmEditor; }
