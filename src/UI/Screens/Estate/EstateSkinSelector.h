#pragma once
// The estate's skin selector for one group bubble. Least form: it opens from
// its template and keeps what it was opened for; the choice of skins comes
// with the estate windows.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>
#include <string>

class EntityEstateLevel;
class MapObjectEstateBubbleComponent;

class EstateSkinSelector : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused; a level of none preselects none.
    static EstateSkinSelector* Of(MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level);

    std::string ClassName() const override { return "EstateSkinSelector"; }

    MapObjectEstateBubbleComponent* Bubble = nullptr;
    std::shared_ptr<EntityEstateLevel> Level;
};
