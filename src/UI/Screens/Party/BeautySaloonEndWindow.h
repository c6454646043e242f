#pragma once
// The end of a beauty salon game: why it ended (no move left, or a stuck
// board) and the rewards of the last saved board; its button closes it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

class BasicButton;
class ItemCountView;

namespace engine {
class Image;
class Text;
} // namespace engine

class BeautySaloonEndWindow : public AbstractWindow {
public:
    // Over the salon, nothing minimised; null when refused.
    static BeautySaloonEndWindow* Of(bool isNoMove, const std::vector<ItemCount>& reward);

    std::string ClassName() const override { return "BeautySaloonEndWindow"; }

    void Init(bool isNoMove, const std::vector<ItemCount>& reward);

    // Set with the layout.
    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Text> message;
    ItemCountView* itemTemplate = nullptr;
    BasicButton* okButton = nullptr;
    // The copies of the template, one per reward entry.
    std::vector<ItemCountView*> Rewards;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _clicks;
};
