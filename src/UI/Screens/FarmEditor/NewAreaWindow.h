#pragma once
// The farm editor's new-area window: the designer picks an area, types its
// location data (catalogue, version, main character, sounds, balloon, clouds
// and the clouds of each region) and opens the area in the editor with them.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/json/OrderedMap.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class InputField;
} // namespace engine

class UserMap;

class NewAreaWindow : public AbstractWindow {
public:
    using CloudsByRegion = engine::json::OrderedMap<int, std::vector<std::string>>;

    static constexpr const char* DEFAULT_MAIN_CLOUDS = "cloud_4 cloud_5 cloud_6 cloud_7";
    static constexpr const char* CLOSE_TAG = "NewAreaWindow";

    // Opens it over the main menu, for a new area.
    static NewAreaWindow* Of();

    // Fills the inputs from the map's location data; without a map, the defaults of a new area.
    void Init(const UserMap* userMap);
    // One option per catalogue area; the map's area is chosen when given.
    void FillDropDownIds(const UserMap* userMap);
    // Sets the chosen area's location data and opens it in the editor; the
    // window stays open when that cannot be done.
    void OnOkClick();
    // The chosen area's map with its location data set from the inputs; none
    // (logged) when the area has no map or a number does not read, and then
    // the map is left as it was.
    UserMap* UpdateMapData();
    // Region id to its clouds, row by row; a blank row counts for nothing, and
    // none (logged) when a region id does not read.
    std::optional<CloudsByRegion> GetCloudsByRegions() const;
    void OnCancelClick() { Close(); }

private:
    void FindFields();
    void FillFromLocation(const UserMap& userMap);
    std::string Typed(const engine::Handle<engine::InputField>& input) const;
    void SetTyped(const engine::Handle<engine::InputField>& input, const std::string& text) const;
    std::size_t RegionRows() const;

    engine::Handle<engine::Button> _createBtn;
    engine::Handle<engine::Button> _cancelBtn;
    engine::Handle<engine::Dropdown> _idDropDown;
    engine::Handle<engine::InputField> _catalogTextInput;
    engine::Handle<engine::InputField> _mainPers;
    engine::Handle<engine::InputField> _music;
    engine::Handle<engine::InputField> _atmosphere;
    engine::Handle<engine::InputField> _mainCloudsTextArea;
    engine::Handle<engine::InputField> _verText;
    engine::Handle<engine::InputField> _balloonObject;
    std::vector<engine::Handle<engine::InputField>> _cloudsRegionId;
    std::vector<engine::Handle<engine::InputField>> _cloudsTextArea;
};
