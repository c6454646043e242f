/*
 * Ties a carousel panel to its achievement group: Init draws the icon and keeps a non-owning
 * pointer, which the selector later compares to find the panel.
 */
#include "UI/Screens/Achievements/AchievementCarouselItem.h"

#include "UI/Screens/Achievements/AchievementIcons.h"
#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void AchievementCarouselItem::Attach(engine::GameObject& root)
{
    root.AddComponent<AchievementCarouselItem>().img = TrainLayout::Image(root, "img");
}

void AchievementCarouselItem::Init(UserAchievementGroup* group, const AchievementIcons& icons)
{
    icons.Apply(group, img.Get());
    _group = group;
}
