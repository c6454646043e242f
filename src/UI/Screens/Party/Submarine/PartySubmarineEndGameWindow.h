#pragma once
// The end of a party run: the items collected in their show order and a tip.
// The player cannot close it; its button runs the run's confirmation, and
// DropAndHide flies the items to their counters over the reopened lobby and closes it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ButtonText;
class UserPartySubmarine;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class PartySubmarineEndGameWindow : public AbstractWindow {
public:
    using Items = engine::json::OrderedMap<std::int32_t, std::int32_t>;

    static constexpr const char* EVENT_NAME = "submarine";

    // Opens over the run window; null when refused. Ids without a catalogue item are left out.
    static PartySubmarineEndGameWindow* Of(UserPartySubmarine& submarine, const Items& items, int distance,
        bool isNewRecord, std::function<void()> onOk);
    // The open end window, or none.
    static inline engine::Handle<PartySubmarineEndGameWindow> Instance;

    std::string ClassName() const override { return "PartySubmarineEndGameWindow"; }
    // The distance and the new-record flag are not shown.
    void Init(UserPartySubmarine& submarine, const Items& items, int distance, bool isNewRecord,
        std::function<void()> onOk);
    // Over an open lobby, once its opening has ended: the items fly from the
    // screen centre; then, or at once without a lobby, the window closes.
    void DropAndHide();

    // The views of `container`: its first shows the first item, copies of it the
    // others, in the show order; the first is hidden without items.
    static void DrawItemViews(engine::GameObject* container, std::vector<ItemCount>& items, const UserPartySubmarine* submarine);
    // The counts of the ids the catalogue has.
    static std::vector<ItemCount> KnownItems(const Items& items);

    const std::vector<ItemCount>& GotItems() const { return _gotItems; }
    const std::string& TipKey() const { return _tipKey; }

    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _yourScoreText;
    engine::Handle<engine::Text> _tip2Text;
    engine::Handle<ButtonText> _okBtn;
    engine::Handle<engine::GameObject> _upgradeItemsContainer;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void DrawTip();
    void DrawItems();
    void DropItems();
    void HideNow();

    std::vector<ItemCount> _gotItems;
    std::function<void()> _onOk;
    UserPartySubmarine* _submarine = nullptr;
    std::string _tipKey;
    engine::CompositeDisposable _clicks;
};
