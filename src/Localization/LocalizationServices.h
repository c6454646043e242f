#pragma once
// What the localisation needs from the rest of the game: the behaviour log, the
// file loaders, the windows, the device store and the notifications. The game
// implements it over its controllers; tests script their own.

#include "engine/core/Promise.h"

#include <string>
#include <string_view>
#include <vector>

class LocalizationServices {
public:
    virtual ~LocalizationServices() = default;

    // A key the table lacks was asked for (the behaviour log's missing-text report).
    virtual void ReportMissingKey(std::string_view key) = 0;

    // A closable information window with these title and text keys and one
    // green square button labelled `buttonText`.
    virtual void OpenInfoWindow(std::string_view titleKey, std::string_view textKey, std::string buttonText) = 0;

    // The text of the locale's main localisation file.
    virtual engine::Promise<std::string> LoadMainFile(const std::string& locale) = 0;
    // The texts of the map now shown, in loading order: on a story or estate map
    // its main, islands and area files fetched in one request; on any other map,
    // or with none, the main file again.
    virtual engine::Promise<std::vector<std::string>> LoadIslandAreaLocalization(const std::string& locale) = 0;

    // Keeps the locale on the device under the stored key "locale".
    virtual void SaveLocale(const std::string& locale) = 0;
    // Tells the server the player's language (the current `GameLocalization::Locale`).
    virtual void SendLocale() = 0;
    virtual void CloseAllScreens(std::string_view reason) = 0;
    // Clears and re-schedules the local notifications where the platform has them.
    virtual void ResetNotifications() = 0;
};
