/*
 * Shows a notice for a feature the player cannot use yet. The static Of functions choose the text
 * keys, picture name and referrer for their feature and pass them to Open, which creates the
 * window and has Init fill it. Init also stores the referrer, which LogParams later adds to the
 * window's log entry.
 */
#include "UI/Screens/ComingSoon/ComingSoonWindow.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryChapters.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A missing node or one without a text component is skipped silently, so a changed layout shows up
// as an unfilled label.
void SetComingSoonText(const engine::GameObject& root, const char* path, const std::string& text)
{
    engine::GameObject* node = root.Find(path);
    if (auto* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr) {
        label->SetText(text);
    }
}

} // namespace

// The arguments are captured by reference, so Init has to run before ScreenChange returns. Without
// a windows controller nothing opens.
void ComingSoonWindow::Open(const std::string& titleKey, const std::string& descKey, const std::string& imgName,
    const std::string& refer, int needLevel, bool needLocalize)
{
    if (WindowsController* windows = Game::Windows()) {
        windows->ScreenChange<ComingSoonWindow>(false,
            [&](ComingSoonWindow& window) { window.Init(titleKey, descKey, imgName, refer, needLevel, needLocalize); });
    }
}

// Area 3 takes the picture "estate_3"; 0 and negative ids take the general "estate".
void ComingSoonWindow::OfEstate(int areaId)
{
    Open("estate_coming_soon_title", "estate_coming_soon_desc", areaId <= 0 ? "estate" : "estate_" + std::to_string(areaId),
        "estate");
}

void ComingSoonWindow::OfHelicopterBase()
{
    Open("helicopter_base_coming_soon_title", "helicopter_base_coming_soon_desc", "helicopter_base", "helicopter_base");
}

// Tries three messages in order: the level still needed, no more until an update, then the title
// of the island the chapter leads to. Without settings needLevel is 0, which no level is below, so
// the first message is skipped.
void ComingSoonWindow::OfStoryOffer()
{
    constexpr const char* title = "story_offer_coming_soon_title";
    const int needLevel = Game::Static != nullptr && Game::Static->Settings != nullptr
        ? Game::Static->Settings->LEVEL_NEED_STORY_ISLANDS
        : 0;
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    // With 12 needed, a level 9 player whose NeedMeta1 is set gets the level text; at level 12 the
    // story state decides.
    if (Game::User != nullptr && Game::User->NeedMeta1 && level < needLevel) {
        Open(title, "need_level_new_desc", "story_offer", "story_offer", needLevel);
        return;
    }
    // Each step passes null on, so missing story data ends in the update message. A chapter can
    // only be found through chapters, which is why testing chapter first allows chapters to be
    // read in the condition below.
    UserStoryChapters* chapters =
        Game::User != nullptr && Game::User->UserStories != nullptr ? &Game::User->UserStories->Chapters : nullptr;
    const UserStoryIsland* island = chapters != nullptr ? chapters->CurrentFirstNotEndedIsland() : nullptr;
    const UserStoryChapter* chapter = island != nullptr ? island->UserStoryChapter : nullptr;
    // With every island ended, or on the last chapter, nothing more is known until an update.
    if (chapter == nullptr || chapter == chapters->LastUserStoryChapter || chapter->LastUserStoryIsland == nullptr) {
        Open(title, "story_offer_coming_in_update", "story_offer", "story_offer");
        return;
    }
    // The description is already finished text here, so -1 and false make Init show it unchanged
    // instead of looking it up as a key.
    Open(title, Game::Localize("story_offer_coming_soon_generic", {chapter->LastUserStoryIsland->Title()}),
        "story_offer", "story_offer", -1, false);
}

// The title is always treated as a key, while the description depends on the last two arguments. A
// needLevel of 0 or more wins over needLocalize: 12 puts "12" into the localised text even when
// needLocalize is false.
void ComingSoonWindow::Init(const std::string& titleKey, const std::string& descKey, const std::string& imgName,
    const std::string& refer, int needLevel, bool needLocalize)
{
    referrer = refer;
    const engine::GameObject& root = GetGameObject();
    SetComingSoonText(root, "Content/Panel/title", Game::Localize(titleKey));
    std::string desc = descKey;
    if (needLevel >= 0) {
        desc = Game::Localize(descKey, {std::to_string(needLevel)});
    } else if (needLocalize) {
        desc = Game::Localize(descKey);
    }
    SetComingSoonText(root, "Content/Panel/desc", desc);
    if (engine::GameObject* btn = root.Find("Content/Panel/btn")) {
        SetComingSoonText(*btn, "text", Game::Localize("ok"));
        if (auto* button = btn->GetComponent<engine::Button>()) {
            button->SwapOnClick();
            button->OnClick().Subscribe([this](engine::Unit) { Close(); });
        }
    }
    // PATH is a string_view and is made a string before joining; "estate_3" gives
    // "img/need_level/estate_3". The result is kept for PicturePath.
    _picturePath = std::string(PATH) + imgName;
    engine::GameObject* img = root.Find("Content/Panel/img");
    if (auto* image = img != nullptr ? img->GetComponent<engine::Image>() : nullptr) {
        constexpr std::string_view COMING_SOON_STAND_IN_KIND = "coming_soon";
        IconPlacer::LoadOrStandIn(image, _picturePath,
            IconStandIn::PortraitOf(COMING_SOON_STAND_IN_KIND, Game::Localize(titleKey), imgName))
            .Done();
    }
}

// Adds "ref" only when the base class supplies parameters and a referrer was set; an empty result
// from the base is passed on as it is.
std::optional<ServerLogsParams> ComingSoonWindow::LogParams() const
{
    std::optional<ServerLogsParams> params = AbstractWindow::LogParams();
    if (params && !referrer.empty()) {
        params->Params["ref"] = engine::json::Value(referrer);
    }
    return params;
}
