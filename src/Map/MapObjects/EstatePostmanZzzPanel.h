#pragma once
// The sleeping sign over the resting estate postman, on the side he faces.

#include "Map/MapObjectPanels.h"

class MapObjectEstatePostman;

class EstatePostmanZzzPanel {
public:
    static constexpr float PLACE_X = 0.35f;
    static constexpr float PLACE_Y = 0.735f;

    explicit EstatePostmanZzzPanel(MapObjectEstatePostman& postman) : _postman(postman) {}

    // The sign shown now, else none.
    const MapObjectPanels::Panel& Icon() const { return _zZzIcon; }

    // Replaces the sign shown with a new one.
    void SpawnZzZIcon();
    void Close();
    void SetZzZIconPlace();

private:
    MapObjectEstatePostman& _postman;
    MapObjectPanels::Panel _zZzIcon;
    // Counts the requests, so a sign that arrives after a newer request or a Close is dropped.
    int _request = 0;
};
