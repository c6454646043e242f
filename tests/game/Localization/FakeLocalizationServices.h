/*
 * Stands in for the services that GameLocalization calls, so that a test can step through a
 * language switch by hand. Overrides append their arguments to public vectors or raise a counter.
 * The two load methods also hand back a promise, which a test settles later through its index in
 * MainFiles or MapFiles.
 */
#pragma once
// Localisation services for tests: records every call, and keeps the file loads
// pending until the test settles them.

#include "Localization/GameLocalization.h"

#include <string>
#include <vector>

class FakeLocalizationServices : public LocalizationServices {
public:
    struct InfoWindow {
        std::string TitleKey;
        std::string TextKey;
        std::string ButtonText;
    };

    std::vector<std::string> MissingKeys;
    std::vector<InfoWindow> InfoWindows;
    std::vector<std::string> MainFileRequests;
    std::vector<std::string> MapFilesRequests;
    std::vector<engine::Promise<std::string>> MainFiles;
    std::vector<engine::Promise<std::vector<std::string>>> MapFiles;
    std::vector<std::string> SavedLocales;
    // The locale each SendLocale saw.
    std::vector<std::string> SentLocales;
    std::vector<std::string> ClosedScreens;
    int NotificationResets = 0;

    void ReportMissingKey(std::string_view key) override { MissingKeys.emplace_back(key); }
    void OpenInfoWindow(std::string_view titleKey, std::string_view textKey, std::string buttonText) override
    {
        InfoWindows.push_back({std::string(titleKey), std::string(textKey), std::move(buttonText)});
    }
    engine::Promise<std::string> LoadMainFile(const std::string& locale) override
    {
        MainFileRequests.push_back(locale);
        // The caller gets a copy that shares its state with the stored promise, so resolving
        // MainFiles[0] in a test settles what the caller waits on.
        return MainFiles.emplace_back();
    }
    engine::Promise<std::vector<std::string>> LoadIslandAreaLocalization(const std::string& locale) override
    {
        MapFilesRequests.push_back(locale);
        return MapFiles.emplace_back();
    }
    void SaveLocale(const std::string& locale) override { SavedLocales.push_back(locale); }
    // Reads the locale at the moment of the call, which shows whether it was already switched when
    // it was sent.
    void SendLocale() override { SentLocales.push_back(GameLocalization::Locale); }
    void CloseAllScreens(std::string_view reason) override { ClosedScreens.emplace_back(reason); }
    void ResetNotifications() override { ++NotificationResets; }
};

