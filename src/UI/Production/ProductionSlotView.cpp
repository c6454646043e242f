/*
 * Keeps one slot cell in step with its slot: InitSlot binds the slot and watches its contract, and
 * each change runs Refresh, which switches between the caption and the icon. The path loaded last
 * is kept, so a repeated refresh skips the image load and the hint set-up.
 */
#include "UI/Production/ProductionSlotView.h"

#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/Util.h"
#include "User/Map/Production/UserMapObjectSlotAbstract.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ProductionSlotView::InitSlot(std::shared_ptr<UserMapObjectSlotAbstract> slot)
{
    _slot = std::move(slot);
    GetGameObject().SetActive(_slot != nullptr);
    // The old watch goes first, so a cell bound again does not redraw for its earlier slot.
    _contractWatch.Dispose();
    if (_slot != nullptr) {
        _contractWatch = _slot->Contract.Subscribe([this](const std::shared_ptr<const ::Contract>&) { Refresh(); });
    }
}

void ProductionSlotView::Refresh()
{
    if (_slot == nullptr) {
        return;
    }
    // ProductionView hides the cell of the active slot; a refresh brings it back, so the hiding
    // has to come after the refresh.
    GetGameObject().SetActive(true);
    const bool free = _slot->IsFree();
    if (engine::Text* text = textMesh.Get()) {
        Util::SetActive(text, free);
        text->SetText(Game::Localize("empty"));
    }
    Util::SetActive(item.Get(), !free);
    const std::shared_ptr<const ::Contract> contract = _slot->Contract.Value();
    if (free || contract == nullptr || item.Get() == nullptr) {
        return;
    }
    const std::string path = contract->GetIconPath();
    // A cell that turns free and then gets the same contract again loads nothing, since the path
    // survives the free state.
    if (!path.empty() && path != _loadedPath) {
        _loadedPath = path;
        IconPlacer::LoadContractImage(item.Get(), *contract).Done();
        AttachContractHint(item->GetGameObject(), contract);
    }
}

void ProductionSlotView::AttachContractHint(engine::GameObject& picture, std::shared_ptr<const ::Contract> contract)
{
    // The hint only reads the contract.
    std::shared_ptr<::Contract> shown = std::const_pointer_cast<::Contract>(std::move(contract));
    HintBuilder::SetupHintShower<HintDisplayMouseDown, ContractHint>(
        "ContractHint", picture, [shown](ContractHint& hint) { hint.SetData({shown, true}); })
        .SetDelayAppear(true)
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(HINT_OFFSET_X, HINT_OFFSET_Y);
}

void ProductionSlotView::OnDestroy() { _contractWatch.Dispose(); }
