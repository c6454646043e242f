/*
 * Both overrides run the base step first and then add their own: activating one child of the
 * loaded content, and opening a window by name on a tap.
 */
#include "Map/MapObjects/MapObjectGrillBar.h"

#include "Map/MapObjects/MapObjectWindows.h"
#include "User/Map/UserMapObjectGrillBar.h"

#include "engine/scene/GameObject.h"

#include <vector>

::UserMapObjectGrillBar* MapObjectGrillBar::UserMapObjectGrillBar() const
{
    return dynamic_cast<::UserMapObjectGrillBar*>(UserMapObject.get());
}

void MapObjectGrillBar::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    engine::GameObject* content = Content();
    if (content == nullptr) {
        return;
    }
    const std::vector<engine::GameObject*> children = content->Children();
    // Index 1 needs at least two children; content with fewer is left as it is.
    if (children.size() > 1) {
        children[1]->SetActive(true);
    }
}

void MapObjectGrillBar::OnClick()
{
    MapObject::OnClick();
    MapObjectWindows::Instance().Open("GrillBarWindow.Of");
}
