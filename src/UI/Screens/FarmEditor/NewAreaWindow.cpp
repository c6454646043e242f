/*
 * Carries location data between text inputs and a UserMap. Init binds the template once through
 * FindFields, then fills the inputs from the map's UserMapLocationStatic or with defaults. On
 * create, UpdateMapData parses everything before it writes a new location to the chosen map, and
 * OnOkClick then closes the windows and enters the editor. Typed and SetTyped stand between the
 * code and the handles, so an absent input reads as blank and ignores writes.
 */
#include "UI/Screens/FarmEditor/NewAreaWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Static/Areas/Areas.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* NEW_AREA_PANEL = "Content/Panel/";

engine::GameObject* NewAreaNode(const engine::GameObject& root, const std::string& name)
{
    return root.Find(NEW_AREA_PANEL + name);
}

// An input on the node, showing its text in the node's "text" child.
engine::Handle<engine::InputField> NewAreaInput(engine::GameObject* node)
{
    if (node == nullptr) {
        return {};
    }
    // The component is added without looking for an existing one, so this must run once per node;
    // the check in Init sees to that.
    auto& input = node->AddComponent<engine::InputField>();
    if (engine::GameObject* label = node->Find("text")) {
        input.SetTextComponent(label->GetComponent<engine::Text>());
    }
    return engine::Handle<engine::InputField>(&input);
}

// The inputs of a list, one per child row, in row order.
std::vector<engine::Handle<engine::InputField>> NewAreaInputRows(engine::GameObject* list)
{
    std::vector<engine::Handle<engine::InputField>> rows;
    if (list != nullptr) {
        for (engine::GameObject* row : list->Children()) {
            rows.push_back(NewAreaInput(row));
        }
    }
    return rows;
}

// A whole decimal integer of 32 bits, blanks around it allowed.
std::optional<int> NewAreaInteger(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Both ends are trimmed at once: in " +12 " first is 1 and the last non-blank is 3, which
    // leaves the 3 characters "+12". The result is never empty here, so front() is valid.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars does not accept a leading plus, so it is taken off; a lone "+" becomes empty text
    // and fails below.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 without an error;
    // comparing end with the end of the text rejects it. A value too large for int is reported
    // through error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Adds the log entry to NewAreaInteger; what names the input in the message.
std::optional<int> NewAreaNumber(const std::string& what, const std::string& text)
{
    std::optional<int> value = NewAreaInteger(text);
    if (!value) {
        GameLogger::error("[NewAreaWindow] The " + what + " \"" + text + "\" is not an integer");
    }
    return value;
}

// Splits on spaces and copies each piece, because the views point into text while the result has
// to outlive it.
std::vector<std::string> NewAreaClouds(const std::string& text)
{
    std::vector<std::string> clouds;
    for (std::string_view cloud : Utils::Split(text, ' ')) {
        clouds.emplace_back(cloud);
    }
    return clouds;
}

// The reverse of NewAreaClouds: "a" and "b" give "a b", with no space at either end, and an empty
// list gives "".
std::string NewAreaJoined(const std::vector<std::string>& clouds)
{
    std::string joined;
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        joined += (i == 0 ? "" : " ") + clouds[i];
    }
    return joined;
}

} // namespace

NewAreaWindow* NewAreaWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<NewAreaWindow>(false, [](NewAreaWindow& window) { window.Init(nullptr); }, true);
}

void NewAreaWindow::Init(const UserMap* userMap)
{
    // Filled again for another map, the window keeps its fields and buttons.
    if (!_idDropDown) {
        FindFields();
        for (auto [button, action] : {std::pair{_createBtn, &NewAreaWindow::OnOkClick},
                 std::pair{_cancelBtn, &NewAreaWindow::OnCancelClick}}) {
            if (button) {
                // The init-capture is needed because action is a structured binding, which C++17
                // does not let a lambda capture by plain name.
                button->OnClick().Subscribe([this, action = action](engine::Unit) { (this->*action)(); });
            }
        }
    }
    // The map's own area is chosen, so that create writes its data back to it.
    FillDropDownIds(userMap);
    if (userMap != nullptr) {
        FillFromLocation(*userMap);
        return;
    }
    // A map shown before may have left its fields filled or locked.
    for (const auto* input : {&_music, &_atmosphere}) {
        if (*input) {
            (*input)->SetInteractable(true);
        }
    }
    for (const auto* input : {&_mainPers, &_music, &_atmosphere, &_balloonObject}) {
        SetTyped(*input, "");
    }
    // The numeric inputs start at "0" and not blank, since UpdateMapData refuses a blank version
    // or catalogue.
    SetTyped(_verText, "0");
    SetTyped(_catalogTextInput, "0");
    SetTyped(_mainCloudsTextArea, DEFAULT_MAIN_CLOUDS);
}

void NewAreaWindow::FillDropDownIds(const UserMap* userMap)
{
    engine::Dropdown* dropDown = _idDropDown.Get();
    if (dropDown == nullptr) {
        return;
    }
    // Old options go first, otherwise a refill would add the ids a second time.
    dropDown->ClearOptions();
    std::vector<std::string> ids;
    if (Game::Static != nullptr && Game::Static->Areas != nullptr) {
        for (const auto& [id, area] : *Game::Static->Areas->All) {
            ids.push_back(std::to_string(id));
        }
    }
    dropDown->AddOptions(ids);
    if (userMap == nullptr) {
        return;
    }
    // Options and ids share their order, so the index in ids is the option to select: with areas
    // 3, 7 and 9 and a map of area 7, option 1 is chosen. An area outside the catalogue selects
    // nothing here.
    const std::string chosen = std::to_string(userMap->Area().Id);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == chosen) {
            dropDown->SetValue(static_cast<int>(i));
        }
    }
}

void NewAreaWindow::OnOkClick()
{
    // The data is written while the window is still open, because it is read from the window's own
    // inputs.
    UserMap* userMap = UpdateMapData();
    WindowsController* windows = Game::Windows();
    if (userMap == nullptr || windows == nullptr) {
        return;
    }
    // The map is looked up again once the windows are gone: a reload may have replaced it.
    const int areaId = userMap->Area().Id;
    // The continuation captures only the id, not this: the window is among the screens being
    // closed and may be gone when it runs.
    windows->CloseAllScreensPromise(CLOSE_TAG, false).Then([areaId] {
        Game* game = Game::Instance();
        UserMap* map = game != nullptr && Game::User != nullptr && Game::User->Maps != nullptr
            ? (*Game::User->Maps)[areaId]
            : nullptr;
        // With no map left for the id, a resolved promise ends the chain without opening the
        // editor.
        return map != nullptr ? game->GoToEditorMap(*map) : engine::Promise<void>::Resolved();
    });
}

UserMap* NewAreaWindow::UpdateMapData()
{
    // NewAreaInteger is used directly, as a failed read ends in the warning below, the same one
    // that covers an area without a map.
    const std::optional<int> id = _idDropDown ? NewAreaInteger(_idDropDown->SelectedText()) : std::nullopt;
    UserMap* userMap = id && Game::User != nullptr && Game::User->Maps != nullptr ? (*Game::User->Maps)[*id] : nullptr;
    if (userMap == nullptr) {
        GameLogger::warning("[NewAreaWindow] No map of the area " + (_idDropDown ? _idDropDown->SelectedText() : ""));
        return nullptr;
    }
    // All three are read before any is tested, so one press logs a bad version, a bad catalogue
    // and a bad region id together.
    const std::optional<int> version = NewAreaNumber("version", Typed(_verText));
    const std::optional<int> catalog = NewAreaNumber("catalogue", Typed(_catalogTextInput));
    std::optional<CloudsByRegion> cloudsByRegion = GetCloudsByRegions();
    if (!version || !catalog || !cloudsByRegion) {
        return nullptr;
    }
    // From here on nothing can be refused; the earlier returns leave the map untouched.
    ServerLocationData location;
    location.MainPers = Typed(_mainPers);
    location.Version = *version;
    location.Clouds = NewAreaClouds(Typed(_mainCloudsTextArea));
    location.CloudsByRegion = std::move(*cloudsByRegion);
    location.AreaMusic = Typed(_music);
    location.AreaAtmosphere = Typed(_atmosphere);
    location.BalloonModelId = Typed(_balloonObject);
    location.Catalog = *catalog;
    userMap->AddMapComponent<UserMapLocationStatic>().Init(location);
    return userMap;
}

std::optional<NewAreaWindow::CloudsByRegion> NewAreaWindow::GetCloudsByRegions() const
{
    CloudsByRegion byRegion;
    for (std::size_t i = 0; i < RegionRows(); ++i) {
        const std::string regionText = Typed(_cloudsRegionId[i]);
        const std::string cloudsText = Typed(_cloudsTextArea[i]);
        // The template has more rows than most areas have regions.
        if (regionText.empty() && cloudsText.empty()) {
            continue;
        }
        // A row with clouds but no id gets this far, and its blank id fails the whole read. A row
        // with an id but no clouds still makes an entry.
        const std::optional<int> region = NewAreaNumber("region id", regionText);
        if (!region) {
            return std::nullopt;
        }
        // Assignment by key: if two rows give the same region id, the lower row's clouds replace
        // the upper one's.
        byRegion[*region] = NewAreaClouds(cloudsText);
    }
    return byRegion;
}

// Buttons must already be on their nodes, while the input and dropdown components are added here.
// A node that is not found leaves its handle empty, or its list of rows empty.
void NewAreaWindow::FindFields()
{
    const engine::GameObject& root = GetGameObject();
    const auto button = [&root](const char* name) {
        engine::GameObject* node = NewAreaNode(root, name);
        return engine::Handle<engine::Button>(node != nullptr ? node->GetComponent<engine::Button>() : nullptr);
    };
    _createBtn = button("createBtn");
    _cancelBtn = button("cancelBtn");
    if (engine::GameObject* node = NewAreaNode(root, "idDropDown")) {
        _idDropDown = &node->AddComponent<engine::Dropdown>();
        if (engine::GameObject* label = node->Find("Label")) {
            _idDropDown->SetCaptionText(label->GetComponent<engine::Text>());
        }
    }
    _catalogTextInput = NewAreaInput(NewAreaNode(root, "catalogTextInput"));
    _mainPers = NewAreaInput(NewAreaNode(root, "mainPers"));
    _music = NewAreaInput(NewAreaNode(root, "music"));
    _atmosphere = NewAreaInput(NewAreaNode(root, "atmosphere"));
    _mainCloudsTextArea = NewAreaInput(NewAreaNode(root, "mainCloudsTextArea"));
    _verText = NewAreaInput(NewAreaNode(root, "verText"));
    _balloonObject = NewAreaInput(NewAreaNode(root, "balloonObject"));
    _cloudsRegionId = NewAreaInputRows(NewAreaNode(root, "cloudsRegionId"));
    _cloudsTextArea = NewAreaInputRows(NewAreaNode(root, "cloudsTextArea"));
}

// A map without location data locks the two sound inputs and leaves every typed text as it is;
// with data they are unlocked and the inputs are filled.
void NewAreaWindow::FillFromLocation(const UserMap& userMap)
{
    const auto* location = userMap.GetUserMapComponent<UserMapLocationStatic>();
    for (const auto* input : {&_music, &_atmosphere}) {
        if (*input) {
            (*input)->SetInteractable(location != nullptr);
        }
    }
    if (location == nullptr) {
        return;
    }
    SetTyped(_catalogTextInput, std::to_string(location->Catalog));
    SetTyped(_verText, std::to_string(location->Version));
    SetTyped(_mainPers, location->MainPers.value_or(""));
    SetTyped(_music, location->AreaMusic.value_or(""));
    SetTyped(_atmosphere, location->AreaAtmosphere.value_or(""));
    SetTyped(_balloonObject, location->BalloonModelId);
    SetTyped(_mainCloudsTextArea, NewAreaJoined(location->Clouds));
    // Regions take rows in the order the map yields them, and the bound keeps row valid in both
    // lists.
    std::size_t row = 0;
    for (const auto& [region, clouds] : location->CloudsByRegion) {
        if (row >= RegionRows()) {
            break;
        }
        SetTyped(_cloudsRegionId[row], std::to_string(region));
        SetTyped(_cloudsTextArea[row], NewAreaJoined(clouds));
        ++row;
    }
}

// Blank for an empty handle. For version or catalogue that blank is no integer, so a template
// lacking either input cannot pass UpdateMapData.
std::string NewAreaWindow::Typed(const engine::Handle<engine::InputField>& input) const
{
    return input ? input->GetText() : std::string();
}

void NewAreaWindow::SetTyped(const engine::Handle<engine::InputField>& input, const std::string& text) const
{
    if (input) {
        input->SetText(text);
    }
}

// Id row i belongs to clouds row i, so only rows present in both lists count: 6 ids and 5 cloud
// rows give 5.
std::size_t NewAreaWindow::RegionRows() const { return std::min(_cloudsRegionId.size(), _cloudsTextArea.size()); }
