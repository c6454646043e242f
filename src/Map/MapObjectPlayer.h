#pragma once
// The player's own figure on a map: its look is built by its components, so
// the base content load never runs for it. Until a body comes it stands as a
// figure in its own colour, which takes no taps: wandering about, it would
// catch taps meant for the objects it passes.

#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapObject.h"
#include "Map/MapPlaceholders.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"

class MapObjectPlayer : public MapObject {
public:
    void UpdateContent() override { ShowFigure(); }

    void SetContent(engine::GameObject* content) override
    {
        MapObject::SetContent(content);
        if (_figure != nullptr) {
            _figure->SetEnabled(content == nullptr);
        }
    }

private:
    void ShowFigure()
    {
        const IsoObjectContainer* map = IsoObject::Container();
        if (map == nullptr || map->TileMatrix == nullptr) {
            return;
        }
        if (_figure == nullptr) {
            _figure = &GetGameObject().AddComponent<engine::ShapeRenderer>();
        }
        MapPlaceholders::Fill(*_figure, map->TileMatrix->Grid(), Size, {MapPlaceholders::Shape::Figure, MapPlaceholders::PlayerBody, ""});
        _figure->SetEnabled(Content() == nullptr);
    }

    engine::ShapeRenderer* _figure = nullptr;
};
