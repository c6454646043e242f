/*
 * Opens and fills the gates from one constant table. A static opener passes its own name to
 * OpenNamed, which finds the row of that name, and the row's mode picks the Init method that fills
 * the window in the callback handed to the controller. Init and InitNeedIsland differ only in the
 * description they build and meet in InitInner, while InitOnlyPic shows no description. Both paths
 * end in InitButton and PlacePicture and store the referrer, which LogParams reads later. Scene
 * nodes that are not found are skipped, so a layout lacking one still gets the rest filled.
 */
#include "UI/Screens/NeedLevel/NeedLevelWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace {

// Ends with a slash because node names are appended directly: "descContainer/desc" becomes
// "Content/Panel/descContainer/desc". Where a literal follows, it is wrapped in std::string first,
// since two C strings cannot be added.
constexpr const char* NEED_LEVEL_PANEL = "Content/Panel/";
// The colour of the picture of what needs the level while it has no art.
constexpr const char* NEED_LEVEL_KIND = "need_level";
// A gate whose title is only "not available" names what it locks in the caption of its picture's tile.
constexpr const char* NEED_LEVEL_CAPTION_PREFIX = "need_level_";

// Chooses the Init method and how the threshold is read: as a player level, as an island id that
// selects a text, or not at all.
enum class NeedLevelMode { Level, Island, OnlyPicture };

// One gate: the literal texts of its opener, used exactly as the server and the art name them.
struct NeedLevelGate {
    // Compared exactly, case included, with the string the static opener passes.
    std::string_view Opener;
    NeedLevelMode Mode;
    // Null when no entity stands behind the gate; the title then comes from FallbackKey.
    const char* EntityCode;
    // A pointer to a member and not a value, so the table can be constexpr while the number is
    // read from the settings each time a gate opens. Null for OnlyPicture rows, which have no
    // threshold.
    int Settings::*Threshold;
    // Used twice: as the file name under PATH and as the ending of the caption key.
    const char* Picture;
    const char* Referrer;
    // The title key when the entity gives no known name. Null is allowed for Level and Island
    // rows, but an OnlyPicture row must set it, because it goes straight into a std::string.
    const char* FallbackKey;
};

// Several rows may share a threshold: the pump house, thresher, vagon, zoo and story islands gates
// all read LEVEL_NEED_STORY_ISLANDS, so changing that setting moves them together. Opener names
// must stay unique, as the search stops at the first match.
constexpr std::array NEED_LEVEL_GATES = {
    NeedLevelGate{"OfCinema", NeedLevelMode::Level, "Kino", &Settings::LEVEL_NEED_CINEMA, "cinema", "cinema", "cinema_title"},
    NeedLevelGate{"OfPumpHouse", NeedLevelMode::Level, "PumpHouse", &Settings::LEVEL_NEED_STORY_ISLANDS, "pump_house",
        "pumphouse", nullptr},
    NeedLevelGate{"OfTresher", NeedLevelMode::Level, "Tresher", &Settings::LEVEL_NEED_STORY_ISLANDS, "thresher", "tresher",
        nullptr},
    NeedLevelGate{"OfVagon", NeedLevelMode::Level, "Vagon", &Settings::LEVEL_NEED_STORY_ISLANDS, "vagon", "vagon", nullptr},
    NeedLevelGate{"OfZoo", NeedLevelMode::Level, "zoo_enterance", &Settings::LEVEL_NEED_STORY_ISLANDS, "expedition", "zoo",
        nullptr},
    NeedLevelGate{"OfFishStorage", NeedLevelMode::Level, "FishStorage", &Settings::LEVEL_NEED_FISH_STORAGE, "fish_house",
        "fishstorage", nullptr},
    NeedLevelGate{"OfAnimalUpgrader", NeedLevelMode::Level, "AnimalUpgrader", &Settings::LEVEL_NEED_ANIMAL_UPGRADER,
        "animal_upgrader", "animalupgrader", nullptr},
    NeedLevelGate{"OfAirShip", NeedLevelMode::Level, "airship", &Settings::LEVEL_NEED_AIRSHIP, "airship", "airship", nullptr},
    NeedLevelGate{"OfCommunity", NeedLevelMode::Level, "Community", &Settings::LEVEL_NEED_COMMUNITY, "community", "community",
        nullptr},
    NeedLevelGate{"OfExpansion", NeedLevelMode::Level, nullptr, &Settings::LEVEL_NEED_EXPANSION, "expansion", "expansion",
        nullptr},
    NeedLevelGate{"OfTeletype", NeedLevelMode::Level, "Mailbox", &Settings::LEVEL_NEED_TELETYPE, "tele", "teletype", nullptr},
    NeedLevelGate{"OfMarket", NeedLevelMode::Level, "RaodSideShop", &Settings::LEVEL_NEED_MARKET, "market", "market", nullptr},
    NeedLevelGate{"OfTrain", NeedLevelMode::Level, "RailwayStation", &Settings::LEVEL_NEED_TRAIN, "train", "train", nullptr},
    NeedLevelGate{"OfDelivery", NeedLevelMode::Level, nullptr, &Settings::LEVEL_NEED_DELIVERY, "delivery", "delivery",
        "delivery_title"},
    NeedLevelGate{"OfCareer", NeedLevelMode::Level, "career", &Settings::LEVEL_NEED_CAREER, "career", "career", nullptr},
    NeedLevelGate{"OfMine", NeedLevelMode::Level, "Mine", &Settings::LEVEL_NEED_MINE, "mine", "mine", nullptr},
    NeedLevelGate{"OfMuseum", NeedLevelMode::Level, "Museum", &Settings::LEVEL_NEED_MUSEUM, "museum", "museum", nullptr},
    NeedLevelGate{"OfStoryIslands", NeedLevelMode::Level, nullptr, &Settings::LEVEL_NEED_STORY_ISLANDS, "expedition",
        "storyislands", nullptr},
    NeedLevelGate{"OfAcademy", NeedLevelMode::Level, "academy", &Settings::LEVEL_NEED_ACADEMY, "academy", "academy", nullptr},
    NeedLevelGate{"OfAcademyNew", NeedLevelMode::Island, "academy", &Settings::ISLAND_NEED_ACADEMY, "academy", "academy",
        nullptr},
    NeedLevelGate{"OfEstate", NeedLevelMode::Level, "pomestie", &Settings::LEVEL_NEED_ESTATE, "estate", "estate", nullptr},
    NeedLevelGate{"OfEstate2", NeedLevelMode::Level, "pomestie", &Settings::LEVEL_NEED_ESTATE_2, "estate", "estate", nullptr},
    NeedLevelGate{"OfHelicopterBase", NeedLevelMode::Level, "pomestie", &Settings::LEVEL_NEED_ESTATE, "estate", "estate",
        nullptr},
    NeedLevelGate{"OfAfisha", NeedLevelMode::OnlyPicture, nullptr, nullptr, "afisha", "afisha", "soon_in_game"},
    NeedLevelGate{"OfEstateSoon", NeedLevelMode::OnlyPicture, nullptr, nullptr, "estate", "estate", "soon_in_game"},
};

// Turns a null table entry into an empty optional; building a std::string from a null pointer
// would be undefined behaviour.
std::optional<std::string> NeedLevelText(const char* text)
{
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

// Falls back to 0 when the settings are not there or the row has no threshold, so the gate still
// opens, with 0 in its text.
int NeedLevelThreshold(int Settings::*threshold)
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr && threshold != nullptr ? settings->*threshold : 0;
}

NeedLevelWindow* OpenNeedLevelGate(const NeedLevelGate& gate)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    // The callback holds the row by reference. That works because the rows live in a
    // namespace-scope constant, so a caller must not pass a temporary gate.
    return windows->ScreenChange<NeedLevelWindow>(false, [&gate](NeedLevelWindow& window) {
        const std::string picture = gate.Picture;
        const std::string refer = gate.Referrer;
        switch (gate.Mode) {
        case NeedLevelMode::Level:
            window.Init(NeedLevelText(gate.EntityCode), NeedLevelThreshold(gate.Threshold), picture, refer,
                NeedLevelText(gate.FallbackKey));
            break;
        case NeedLevelMode::Island:
            window.InitNeedIsland(NeedLevelText(gate.EntityCode), NeedLevelThreshold(gate.Threshold), picture, refer,
                NeedLevelText(gate.FallbackKey));
            break;
        case NeedLevelMode::OnlyPicture:
            window.InitOnlyPic(gate.FallbackKey, picture, refer);
            break;
        }
    });
}

// Drops the result of OpenNamed, so a name that matches no row opens nothing and reports nothing.
// Renaming a row's Opener means changing the matching string below too.
void OpenNeedLevelGateNamed(std::string_view opener) { NeedLevelWindow::OpenNamed(opener); }

engine::Text* NeedLevelLabel(const engine::GameObject& root, const std::string& name)
{
    engine::GameObject* node = root.Find(NEED_LEVEL_PANEL + name);
    return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

void SetNeedLevelLabel(const engine::GameObject& root, const std::string& name, const std::string& text)
{
    if (engine::Text* label = NeedLevelLabel(root, name)) {
        label->SetText(text);
    }
}

} // namespace

// The key is tested first, so an empty optional is never dereferenced.
bool NeedLevelWindow::ExistsKey(const std::optional<std::string>& key) { return key && Utils::HasLocalize(*key); }

// These openers return nothing; a caller that needs the window or wants to know whether it opened
// uses OpenNamed.
void NeedLevelWindow::OfCinema() { OpenNeedLevelGateNamed("OfCinema"); }
void NeedLevelWindow::OfPumpHouse() { OpenNeedLevelGateNamed("OfPumpHouse"); }
void NeedLevelWindow::OfTresher() { OpenNeedLevelGateNamed("OfTresher"); }
void NeedLevelWindow::OfVagon() { OpenNeedLevelGateNamed("OfVagon"); }
void NeedLevelWindow::OfZoo() { OpenNeedLevelGateNamed("OfZoo"); }
void NeedLevelWindow::OfFishStorage() { OpenNeedLevelGateNamed("OfFishStorage"); }
void NeedLevelWindow::OfAnimalUpgrader() { OpenNeedLevelGateNamed("OfAnimalUpgrader"); }
void NeedLevelWindow::OfAirShip() { OpenNeedLevelGateNamed("OfAirShip"); }
void NeedLevelWindow::OfCommunity() { OpenNeedLevelGateNamed("OfCommunity"); }
void NeedLevelWindow::OfExpansion() { OpenNeedLevelGateNamed("OfExpansion"); }
void NeedLevelWindow::OfTeletype() { OpenNeedLevelGateNamed("OfTeletype"); }
void NeedLevelWindow::OfMarket() { OpenNeedLevelGateNamed("OfMarket"); }
void NeedLevelWindow::OfTrain() { OpenNeedLevelGateNamed("OfTrain"); }
void NeedLevelWindow::OfDelivery() { OpenNeedLevelGateNamed("OfDelivery"); }
void NeedLevelWindow::OfCareer() { OpenNeedLevelGateNamed("OfCareer"); }
void NeedLevelWindow::OfMine() { OpenNeedLevelGateNamed("OfMine"); }
void NeedLevelWindow::OfMuseum() { OpenNeedLevelGateNamed("OfMuseum"); }
void NeedLevelWindow::OfStoryIslands() { OpenNeedLevelGateNamed("OfStoryIslands"); }
void NeedLevelWindow::OfAcademy() { OpenNeedLevelGateNamed("OfAcademy"); }
// Shares entity, picture and referrer with OfAcademy, but its row is in Island mode, so the
// description names an island and not a level.
void NeedLevelWindow::OfAcademyNew() { OpenNeedLevelGateNamed("OfAcademyNew"); }
void NeedLevelWindow::OfEstate() { OpenNeedLevelGateNamed("OfEstate"); }
void NeedLevelWindow::OfEstate2() { OpenNeedLevelGateNamed("OfEstate2"); }
void NeedLevelWindow::OfHelicopterBase() { OpenNeedLevelGateNamed("OfHelicopterBase"); }
void NeedLevelWindow::OfAfisha() { OpenNeedLevelGateNamed("OfAfisha"); }
void NeedLevelWindow::OfEstateSoon() { OpenNeedLevelGateNamed("OfEstateSoon"); }

// Has two kinds of empty answer: nullopt when no row matches, and an optional holding a null
// pointer when the row exists but no window came of it. Test both before using the window.
std::optional<NeedLevelWindow*> NeedLevelWindow::OpenNamed(std::string_view opener)
{
    for (const NeedLevelGate& gate : NEED_LEVEL_GATES) {
        if (gate.Opener == opener) {
            return OpenNeedLevelGate(gate);
        }
    }
    return std::nullopt;
}

// The level goes into the text as its only parameter, so "need_level_new_desc" needs one place for
// it.
void NeedLevelWindow::Init(const std::optional<std::string>& entityId, int level, const std::string& imgName,
    const std::string& refer, const std::optional<std::string>& directKey)
{
    InitInner(entityId, Utils::Localize("need_level_new_desc", {std::to_string(level)}), imgName, refer, directKey);
}

void NeedLevelWindow::InitNeedIsland(const std::optional<std::string>& entityId, int islandId,
    const std::string& imgName, const std::string& refer, const std::optional<std::string>& directKey)
{
    // Each island has a text of its own, picked by id: 3 gives the key "island_need_desc_3". A new
    // island id therefore needs a new text.
    InitInner(entityId, Utils::Localize("island_need_desc_" + std::to_string(islandId)), imgName, refer, directKey);
}

void NeedLevelWindow::InitInner(const std::optional<std::string>& entityId, const std::string& descriptionLocalized,
    const std::string& imgName, const std::string& refer, const std::optional<std::string>& directKey)
{
    referrer = refer;
    const Entities* entities = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
    // Stays null without an id or without loaded static data, and the title then falls through to
    // the next choice.
    const std::shared_ptr<Entity> entity = entityId && entities != nullptr ? entities->Get(*entityId) : nullptr;
    std::optional<std::string> titleKey = entity != nullptr ? std::optional(entity->NameLocale()) : std::nullopt;
    // The title is the entity's name, else the direct key, else "not_available", each of the first
    // two only if the texts hold it. The expansion gate has neither entity nor fallback, so it is
    // always titled "not_available".
    if (!ExistsKey(titleKey)) {
        titleKey = ExistsKey(directKey) ? *directKey : std::string("not_available");
    }
    const engine::GameObject& root = GetGameObject();
    SetNeedLevelLabel(root, "title", Utils::Localize(*titleKey));
    if (engine::GameObject* desc = root.Find(std::string(NEED_LEVEL_PANEL) + "descContainer")) {
        // Undoes the hiding done by InitOnlyPic, so the description shows whatever state the node
        // was in.
        desc->SetActive(true);
    }
    SetNeedLevelLabel(root, "descContainer/desc", descriptionLocalized);
    InitButton();
    PlacePicture("containerTop", imgName, Utils::Localize(*titleKey));
}

// The title key is localized without the ExistsKey check and fallbacks of InitInner, so the caller
// must pass a key the texts hold.
void NeedLevelWindow::InitOnlyPic(const std::string& titleKey, const std::string& imgName, const std::string& refer)
{
    referrer = refer;
    const engine::GameObject& root = GetGameObject();
    SetNeedLevelLabel(root, "title", Utils::Localize(titleKey));
    if (engine::GameObject* desc = root.Find(std::string(NEED_LEVEL_PANEL) + "descContainer")) {
        desc->SetActive(false);
    }
    InitButton();
    // With the description hidden, the picture goes to the centre container and not the top one.
    PlacePicture("containerCenter", imgName, Utils::Localize(titleKey));
}

void NeedLevelWindow::InitButton()
{
    engine::GameObject* btn = GetGameObject().Find(std::string(NEED_LEVEL_PANEL) + "btn");
    if (btn == nullptr) {
        return;
    }
    if (engine::GameObject* label = btn->Find("text")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->SetText(Utils::Localize("ok"));
        }
    }
    if (auto* button = btn->GetComponent<engine::Button>()) {
        button->SwapOnClick();
        // The handler captures the bare window pointer, so it must not run after the window is
        // destroyed.
        button->OnClick().Subscribe([this](engine::Unit) { Close(); });
    }
}

void NeedLevelWindow::PlacePicture(const char* container, const std::string& imgName, const std::string& title)
{
    // Set before the node is looked up, so PicturePath answers even when there is no picture node.
    // For "museum" it is "img/need_level/museum".
    _picturePath = std::string(PATH) + imgName;
    const engine::GameObject& root = GetGameObject();
    engine::GameObject* img = root.Find(std::string(NEED_LEVEL_PANEL) + "img");
    if (img == nullptr) {
        return;
    }
    if (engine::GameObject* parent = root.Find(std::string(NEED_LEVEL_PANEL) + container)) {
        img->SetParent(parent, false);
        // Zeroes the offset, so the picture sits on its anchor in the new container and keeps no
        // position from the old one.
        engine::RectTransform::Ensure(*img).SetAnchoredPosition({0, 0});
    }
    if (auto* image = img->GetComponent<engine::Image>()) {
        const std::string captionKey = NEED_LEVEL_CAPTION_PREFIX + imgName;
        // A caption of its own wins over the title: for the expansion gate, "need_level_expansion"
        // is tried before the title "not_available".
        const std::string caption = Utils::HasLocalize(captionKey) ? Utils::Localize(captionKey) : title;
        IconPlacer::LoadOrStandIn(image, _picturePath, IconStandIn::PortraitOf(NEED_LEVEL_KIND, caption, imgName)).Done();
    }
}

// Extends the base parameters and never creates them: when the base gives none, none are returned.
// The referrer is left out until an Init method has set it.
std::optional<ServerLogsParams> NeedLevelWindow::LogParams() const
{
    std::optional<ServerLogsParams> params = AbstractWindow::LogParams();
    if (params && !referrer.empty()) {
        params->AddNeedLevelRef(referrer);
    }
    return params;
}

// Replaces the base method without calling it, and stays silent when there is no sound manager.
void NeedLevelWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("prohibited");
    }
}
