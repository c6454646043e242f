#pragma once
// The confirmation of selling the whole submarine store: a title and a line
// that say so, what it brings, the party host, and the choice to go back or to sell.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

class ButtonText;
class ItemCountView;

namespace engine {
class Image;
class Text;
} // namespace engine

class WindowsController;

class PartySubmarineStorageRemoveWindow : public AbstractWindow {
public:
    static constexpr const char* ITEM_VIEW_ASSET = "img/icons/party_iconka_vsego";

    // Opens over the others without minimising the top one; null when refused.
    static PartySubmarineStorageRemoveWindow* Of(const std::vector<ItemCount>& sellPrice, std::function<void()> onSellClick);
    // The same on the given controller.
    static PartySubmarineStorageRemoveWindow* Of(
        WindowsController* windows, const std::vector<ItemCount>& sellPrice, std::function<void()> onSellClick);

    std::string ClassName() const override { return "PartySubmarineStorageRemoveWindow"; }
    // Price view i shows sellPrice[i]; the views beyond the price hide.
    void Init(const std::vector<ItemCount>& sellPrice, std::function<void()> onSellClick);

    engine::Handle<engine::Image> itemView;
    std::vector<ItemCountView*> priceView;
    engine::Handle<ButtonText> cancelButton;
    engine::Handle<ButtonText> applyButton;
    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::function<void()> _onSellClick;
    engine::CompositeDisposable _clicks;
};
