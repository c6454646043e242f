#pragma once
// One page of the older item grid, used where goods are picked for sale: up
// to fifteen cells of a shared item list, without empty cells and without the
// delivery gate.

#include "UI/General/ScrollItemViewContent.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Template;
} // namespace engine
class Item;

class SiloAndShedGridContainerOld : public ScrollItemViewContent {
public:
    static constexpr int MAX_ITEMS_IN_GRID = 15;
    static constexpr const char* CELL_PATH = "Windows/SiloAndShedItemViewOld";

    using ClickAction = std::function<void(const std::shared_ptr<Item>&)>;

    struct GridItemsData {
        std::shared_ptr<const std::vector<std::shared_ptr<Item>>> Items;
        int StartIndex = 0;
        ClickAction OnClick;
    };

    // One page per `itemsPerPage` items; none for an empty list. Throws for a page size below 1.
    static std::vector<GridItemsData> PrepareData(
        const std::vector<std::shared_ptr<Item>>& items, int itemsPerPage, ClickAction onClick);

    void SetData(const std::shared_ptr<void>& data) override;

    engine::GameObject* layout = nullptr;

protected:
    void Awake() override;

private:
    void ClearCells();

    std::shared_ptr<engine::Template> _cellTemplate;
};
