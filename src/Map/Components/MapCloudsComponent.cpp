#include "Map/Components/MapCloudsComponent.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

engine::Promise<void> MapCloudsComponent::FillContainer(
    const std::vector<IsoCell>& startPoints, const std::function<void(float)>& progress)
{
    for (IsoCell cell : startPoints) {
        SetPointOpened(cell);
    }
    if (Map != nullptr) {
        for (MapObjectUnderCloudComponent* underCloud : Map->GetComponentsInChildren<MapObjectUnderCloudComponent>()) {
            underCloud->ToAlpha(GetObjectAlpha(*underCloud->MapObject), 0.0f, true);
        }
    }
    if (progress) {
        progress(1.0f);
    }
    return engine::Promise<void>::Resolved();
}

void MapCloudsComponent::SetPointOpened(IsoCell cell)
{
    if (_opened.insert(cell).second) {
        _openedInOrder.push_back(cell);
    }
}

engine::Promise<void> MapCloudsComponent::OpenCloudsAroundPoint(IsoCell cell, float /*time*/)
{
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            SetPointOpened({x, y});
        }
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> MapCloudsComponent::OpenCloudsByObject(const MapObject& mapObject, float /*time*/)
{
    for (IsoCell cell : mapObject.AllInsidePoints(0)) {
        SetPointOpened(cell);
    }
    return engine::Promise<void>::Resolved();
}
