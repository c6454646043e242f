/*
 * Shows as many leading pictures as there are stars: with 2, indexes 0 and 1 are on.
 */
#include "UI/Production/StarsPanelView.h"

#include "UI/Utils/Util.h"
#include "User/EntityStars/UserEntityStars.h"

#include "engine/ui/Image.h"

void StarsPanelView::Init(const UserEntityStars& stars)
{
    for (std::size_t index = 0; index < Stars.size(); ++index) {
        Util::SetActive(Stars[index].Get(), static_cast<int>(index) < stars.Stars);
    }
}
