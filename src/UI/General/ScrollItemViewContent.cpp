/*
 * Looks up the owning list on demand; a found list is kept, while a failed search runs again at
 * the next call.
 */
#include "UI/General/ScrollItemViewContent.h"

#include "UI/General/ScrollViewAdvanced.h"
#include "UI/Utils/Util.h"

ScrollViewAdvanced* ScrollItemViewContent::Scroll()
{
    if (_scroll == nullptr) {
        _scroll = Util::GetComponentInParents<ScrollViewAdvanced>(&GetGameObject());
    }
    return _scroll;
}
