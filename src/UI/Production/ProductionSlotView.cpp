#include "UI/Production/ProductionSlotView.h"

#include "Game.h"
#include "Static/Contracts/Contract.h"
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
    if (!path.empty() && path != _loadedPath) {
        _loadedPath = path;
        IconPlacer::LoadFromAssets(item.Get(), path).Done();
    }
}

void ProductionSlotView::OnDestroy() { _contractWatch.Dispose(); }
