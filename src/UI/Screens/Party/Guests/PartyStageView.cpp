/*
 * Init paints the stage containers by comparing each index with the stage, and ShowOnly leaves one
 * child of a container active.
 */
#include "UI/Screens/Party/Guests/PartyStageView.h"

#include "engine/scene/GameObject.h"

// With four containers, stage 2 gives done, done, current, locked; stage 4 leaves all of them
// done.
void PartyStageView::Init(int stage)
{
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        if (stages[i] == nullptr) {
            continue;
        }
        if (i < stage) {
            SetAsComplete(*stages[i]);
        } else if (i == stage) {
            SetAsCurrent(*stages[i]);
        } else {
            SetAsLocked(*stages[i]);
        }
    }
}

void PartyStageView::ShowOnly(engine::GameObject& container, std::size_t child)
{
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        container.GetChild(i).SetActive(i == child);
    }
}
