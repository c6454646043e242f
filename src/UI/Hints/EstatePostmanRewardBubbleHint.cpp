/*
 * Shows a list of rewards as counters, clearing the copies of the last fill first, and ends with a
 * click sound.
 */
#include "UI/Hints/EstatePostmanRewardBubbleHint.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/General/ItemCountView.h"

#include "engine/scene/GameObject.h"

void EstatePostmanRewardBubbleHint::SetData(std::vector<ItemCount> data)
{
    MakeTransparent();
    HintViews::RemoveCounters(_copies);
    for (std::size_t i = 0; i < data.size() && counter; ++i) {
        ItemCountView* view = i == 0 || !counterCopy ? counter.Get() : HintViews::CopyBeside(*counterCopy, *counter);
        if (view == nullptr) {
            continue;
        }
        // Only copies are recorded, because the next fill removes what is listed and the
        // resource's own counter has to stay.
        if (view != counter.Get()) {
            _copies.emplace_back(view);
        }
        view->SetItemCount(data[i]).Done();
    }
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
    if (Game::Sound) {
        Game::Sound->PlaySoundClickIcons();
    }
}
