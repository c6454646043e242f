#pragma once
// The message box with a picture, and the help pages about the animal houses.
// Callers pass texts already localised; the picture keeps its aspect ratio.

#include "UI/Screens/InfoScreen.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class InfoImageScreen : public InfoScreen {
public:
    // The kind of the picture's stand-in tile.
    static constexpr std::string_view PICTURE_STAND_IN_KIND = "help_page";

    static void OfBeesInfoWindow();
    static void OfHedgehogsInfoWindow();
    static void OfSquirrelsInfoWindow();
    static void OfDogsInfoWindow();

    std::string ClassName() const override { return AbstractWindow::ClassName(); }

    void Init(const std::string& title, const std::string& main, const std::optional<std::string>& imagePath,
        std::function<void()> onClick = nullptr, engine::GameObject* buttonInstance = nullptr);

    const std::string& PicturePath() const { return _picturePath; }

private:
    // The page's title is the display name of the catalogue entity `entityCode`.
    static void OpenHelpPage(const char* entityCode, const char* textKey, const char* picture);

    std::string _picturePath;
};
