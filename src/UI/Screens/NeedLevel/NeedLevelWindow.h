#pragma once
// The level gate: a feature's name, its picture and the level (or story
// island) the player still needs, with one "ok" button. It only informs; the
// callers test the level before opening it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <optional>
#include <string>
#include <string_view>

class NeedLevelWindow : public AbstractWindow {
public:
    // The picture folder.
    static constexpr std::string_view PATH = "img/need_level/";

    // True when the key is given and the texts hold it.
    static bool ExistsKey(const std::optional<std::string>& key);

    static void OfCinema();
    static void OfPumpHouse();
    static void OfTresher();
    static void OfVagon();
    static void OfZoo();
    static void OfFishStorage();
    static void OfAnimalUpgrader();
    static void OfAirShip();
    static void OfCommunity();
    static void OfExpansion();
    static void OfTeletype();
    static void OfMarket();
    static void OfTrain();
    static void OfDelivery();
    static void OfCareer();
    static void OfMine();
    static void OfMuseum();
    static void OfStoryIslands();
    static void OfAcademy();
    static void OfAcademyNew();
    static void OfEstate();
    static void OfEstate2();
    // The helicopter base belongs to the estate: the same gate.
    static void OfHelicopterBase();
    static void OfAfisha();
    static void OfEstateSoon();

    // The opener of that name ("OfMuseum"), none when there is no such opener.
    // The window is null when the controller refused it.
    static std::optional<NeedLevelWindow*> OpenNamed(std::string_view opener);

    void Init(const std::optional<std::string>& entityId, int level, const std::string& imgName,
        const std::string& refer, const std::optional<std::string>& directKey);
    void InitNeedIsland(const std::optional<std::string>& entityId, int islandId, const std::string& imgName,
        const std::string& refer, const std::optional<std::string>& directKey);
    void InitInner(const std::optional<std::string>& entityId, const std::string& descriptionLocalized,
        const std::string& imgName, const std::string& refer, const std::optional<std::string>& directKey);
    void InitOnlyPic(const std::string& titleKey, const std::string& imgName, const std::string& refer);

    std::optional<ServerLogsParams> LogParams() const override;

    const std::string& Referrer() const { return referrer; }
    const std::string& PicturePath() const { return _picturePath; }

protected:
    void OnShowPlaySound() override;

private:
    void InitButton();
    // The picture of what needs the level; while it has no art, a tile with its caption, else the title.
    void PlacePicture(const char* container, const std::string& imgName, const std::string& title);

    std::string referrer;
    std::string _picturePath;
};
