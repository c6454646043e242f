#pragma once
// The localisation's services as the game gives them: the behaviour log, the
// localisation files through the request manager, the information window, the
// device store, the player's language command, the windows and the local
// notifications. Each one does nothing while its part of the game is missing.

#include "Localization/LocalizationServices.h"

class GameLocalizationServices : public LocalizationServices {
public:
    // The one the game's localisation uses; it lives for the whole process.
    static GameLocalizationServices& Instance();

    void ReportMissingKey(std::string_view key) override;
    void OpenInfoWindow(std::string_view titleKey, std::string_view textKey, std::string buttonText) override;
    // Rejected while there is no request manager or the file does not come.
    engine::Promise<std::string> LoadMainFile(const std::string& locale) override;
    // On a story or estate map its main, islands and area files in one request;
    // elsewhere the main file. Rejected as LoadMainFile.
    engine::Promise<std::vector<std::string>> LoadIslandAreaLocalization(const std::string& locale) override;
    void SaveLocale(const std::string& locale) override;
    void SendLocale() override;
    void CloseAllScreens(std::string_view reason) override;
    void ResetNotifications() override;
};
