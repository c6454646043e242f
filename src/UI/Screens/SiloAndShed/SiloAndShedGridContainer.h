#pragma once
// One page of a paged item grid: up to twelve cells of a shared item list,
// filled up with empty cells. A cell whose producing building is not built
// often enough on the farm for a delivery is greyed and offers a search instead.

#include "UI/General/ScrollItemViewContent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class GameObject;
class Template;
} // namespace engine
class Entity;
class Item;

class SiloAndShedGridContainer : public ScrollItemViewContent {
public:
    static constexpr int MAX_ITEMS_IN_GRID = 12;
    static constexpr const char* CELL_PATH = "Windows/SiloAndShedItemView";

    using ClickAction = std::function<void(const std::shared_ptr<Item>&)>;
    // The lacking building, how many the delivery needs and how many stand; no entity when nothing lacks.
    using Lacking = std::tuple<std::shared_ptr<Entity>, int, int>;

    struct GridItemsData {
        std::shared_ptr<const std::vector<std::shared_ptr<Item>>> Items;
        int StartIndex = 0;
        ClickAction OnClick;
    };

    // One page per `itemsPerPage` items; none for an empty list. Throws for a page size below 1.
    static std::vector<GridItemsData> PrepareData(
        const std::vector<std::shared_ptr<Item>>& items, int itemsPerPage, ClickAction onClick);
    // The quarry and the mine count only once repaired (above level 1).
    static bool IsPresetEntity(const std::string& modelId);
    static Lacking NeedEntityToDeliver(const Item& item);
    // Lays the cells under the page's "layout" out in rows of `columns`, as a
    // storage's goods stand; a layout already laid out stays as it is.
    static void LayOutCells(engine::GameObject& page, int columns);

    void SetData(const std::shared_ptr<void>& data) override;

    engine::GameObject* layout = nullptr;

protected:
    void Awake() override;

private:
    void ClearCells();
    engine::GameObject* AddCell();

    std::shared_ptr<engine::Template> _cellTemplate;
};
