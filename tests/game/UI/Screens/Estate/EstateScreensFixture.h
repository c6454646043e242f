#pragma once
// An estate shown through the real map loader for the estate screens: a hall
// bubble whose level 1 (a build of an hour) offers levels 2 (50 coins) and 3
// (30 estate currency), and a window stack of its own. Map panels are
// recorded instead of opened.

#include "game/Estate/EstateGroupsFixture.h"

#include "Map/Editor/EstateEditorController.h"
#include "Map/MapEstate.h"
#include "Map/MapObjectPanels.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/StaticComponents/UserMapEstateEntitiesStatic.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

class RecordedEstatePanels : public MapObjectPanels {
public:
    explicit RecordedEstatePanels(std::shared_ptr<std::vector<std::string>> opened) : _opened(std::move(opened)) {}

    void OpenWindow(const std::string& windowName, const std::function<void()>&) override { _opened->push_back(windowName); }
    void OpenHelicopterOrders() override { _opened->push_back("OrdersHelicopterWindow"); }

private:
    std::shared_ptr<std::vector<std::string>> _opened;
};

class EstateScreensFixture : public EstateGroupsFixture {
protected:
    static constexpr int HALL = 5;
    static constexpr int BOARD = 7;
    static constexpr int COINS = 1;
    static constexpr int ESTATE_MONEY = 11;
    static constexpr int BUILD_SECONDS = 3600;

    EstateScreensFixture()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {
            "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "3": {"id": 3, "#id": "Exp"}, "11": {"id": 11, "#id": "estate_money"}}})"}});
        MapObjectPanels::SetInstance(std::make_unique<RecordedEstatePanels>(Opened));
    }
    ~EstateScreensFixture() override { MapObjectPanels::SetInstance(nullptr); }

    // The hall on `map` at its level 1; `region` is the room it stands in.
    static std::shared_ptr<UserMapObjectEstate> PlaceHall(UserMapEstate& map, int id = HALL, IsoCell cell = {5, 2})
    {
        auto model = Place(map, id, "bubble", cell);
        auto* entity = dynamic_cast<EntityEstate*>(model->Entity.get());
        for (int level = 1; level <= 3; ++level) {
            auto record = std::make_shared<EntityEstateLevel>();
            record->Id = level;
            // Next levels never lead back: the levels hold the ones they offer.
            if (level == 1) {
                record->AvailableLevels = {2, 3};
                record->BuildTime = BUILD_SECONDS;
                record->SpeedUp = ItemCount(2, 12);
            } else {
                record->InItems = std::vector<ItemCount>{ItemCount(level == 2 ? COINS : ESTATE_MONEY, level == 2 ? 50 : 30)};
            }
            if (level == 2) {
                record->AvailableLevels = {3};
            }
            entity->Levels.insert_or_assign(level, record);
        }
        entity->OnDeserialized();
        map.AddMapComponent<UserMapEstateEntitiesStatic>().Entities.All->insert_or_assign(
            entity->Id, std::dynamic_pointer_cast<EntityEstate>(model->Entity));
        LevelsOf(map).SetLevel(1, false, *model);
        return model;
    }
    static UserMapLevelsComponent& LevelsOf(UserMap& map) { return *map.GetUserMapComponent<UserMapLevelsComponent>(); }
    // Shows the map with a window stack of its own.
    void Show(UserMapEstate& map, MapKind kind = MapKind::MapEstate)
    {
        EXPECT_TRUE(Load(map, kind));
        Frames(3);
        _windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Queued.clear();
    }
    static void Give(int itemId, int count, int areaId = ESTATE_AREA)
    {
        Game::User->Items->Set(*Game::Static->Items->Get(itemId), areaId, count);
    }
    static EstateEditorController& Editor() { return *dynamic_cast<EstateEditorController*>(Game::Map()->Editor.get()); }
    WindowsController& Windows() const { return *_windows; }

    std::shared_ptr<std::vector<std::string>> Opened = std::make_shared<std::vector<std::string>>();

private:
    WindowsController* _windows = nullptr;
};

} // namespace test
