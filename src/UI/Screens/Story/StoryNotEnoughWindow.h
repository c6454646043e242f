#pragma once
// The items a step on a story island still lacks, one row each with its
// search and buy buttons, over the windows already open.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class StoryNotEnoughWindow : public AbstractWindow {
public:
    static constexpr const char* ROW_TEMPLATE = "Windows/StoryItemCountNeed";
    // From this many rows on, the rows shrink to fit.
    static constexpr int SMALL_ROWS_FROM = 4;
    static constexpr float SMALL_ROWS_SCALE = 0.68f;

    // Empty texts take the window's own title and text.
    static void Of(const std::vector<ItemCount>& needItems, const std::string& title, const std::string& desc);
    void Init(const std::vector<ItemCount>& needItems, const std::string& title, const std::string& desc);

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::RectTransform> itemsHolder;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
};
