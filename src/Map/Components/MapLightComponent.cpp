/*
 * Draws darkness into a small pixel buffer and stretches it over the camera's view as a sprite.
 * Init ties the layer to a region, builds the sprite, gathers the lamps and starts the frame step,
 * so it has to run before anything can be drawn. Changes of view or light merely mark the picture
 * stale; the next Update on an enabled layer repaints it in UpdateTexture, which stamps a circle
 * for each active light. Both kinds of light, those on map objects and the region's lamps, go
 * through IMapLightObject.
 */
#include "Map/Components/MapLightComponent.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapLightGameObjectPoint.h"
#include "Map/Components/MapObjectLightComponent.h"
#include "Map/LightRegionData.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PixelImage.h"
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

// Constructor and destructor are defined here because the header only forward-declares
// MapLightGameObjectPoint, and destroying the unique_ptr members needs the complete type.
MapLightComponent::MapLightComponent() = default;

MapLightComponent::~MapLightComponent() = default;

void MapLightComponent::Create()
{
    _camera = engine::Camera::Main();
    _lastScreenWidth = engine::Screen::Width();
    _lastScreenHeight = engine::Screen::Height();
}

MapLightComponent& MapLightComponent::Init(LightRegionData& regionData)
{
    RegionData = &regionData;
    if (IsoViewPort* viewPort = Map->ViewPort.Get()) {
        _viewSubscription = viewPort->ChangeViewPortEvent.Subscribe([this] { InvalidateTexture(); });
    }
    CreateSprite();
    InitLightPoints();
    _updateSubscription = engine::FrameStreams::EveryFrame([this] { Update(); });
    // The flag starts out true, so this call gets past the equality check and really runs the
    // switch-off branch: it hides the renderer and collects the object lights. CreateSprite must
    // come first, or there would be no renderer to hide.
    SetIsEnabled(false);
    return *this;
}

void MapLightComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    // The image hangs under the camera, not under the map, so the layer has to destroy it itself.
    if (engine::GameObject* image = ImageGameObject.Get(); image != nullptr && SpriteRenderer() != nullptr) {
        engine::Object::Destroy(image);
    }
    _viewSubscription.Dispose();
    _updateSubscription.Dispose();
    // The lights and lamps outlive the layer; none may call back into it.
    DisposeLightObjectSubscriptions();
    _lightDisposables.reset();
    _mapLightPoints.clear();
    _texture.reset();
}

float MapLightComponent::TextureScale() const
{
    return RegionData ? RegionData->textureScale : 0.0f;
}

engine::Color32 MapLightComponent::Color() const
{
    return RegionData ? engine::Color32::From(RegionData->color) : engine::Color32{};
}

engine::SpriteRenderer* MapLightComponent::SpriteRenderer() const
{
    engine::GameObject* image = ImageGameObject.Get();
    return image != nullptr ? image->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void MapLightComponent::SetIsEnabled(bool value)
{
    // The region's enable and disable events may repeat a state already set; this keeps a repeat
    // from dropping the picture again.
    if (value == _isEnabled) {
        return;
    }
    _isEnabled = value;
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) {
        renderer->SetEnabled(value);
    }
    if (!value) {
        RefreshLightObjects();
        OnScreenSizeChange();
        InvalidateTexture();
    }
}

void MapLightComponent::RefreshLightObjects()
{
    DisposeLightObjectSubscriptions();
    _lightObjects.clear();
    for (MapObjectLightComponent* light : Map->GetComponentsInChildren<MapObjectLightComponent>()) {
        // Object lights take on the region's radius; if the region has gone, they keep the
        // intensity they had.
        light->SetLightIntensity(RegionData ? RegionData->radius : light->LightIntensity());
        _lightObjectSubscriptions.Add(light->OnLightChangeEvent([this] { InvalidateTexture(); }));
        _lightObjects.push_back({light->MapObject, light});
    }
}

void MapLightComponent::DisposeLightObjectSubscriptions()
{
    _lightObjectSubscriptions.Clear();
}

const MapObjectLightComponent* MapLightComponent::Alive(const LightObject& entry)
{
    const ::MapObject* owner = entry.Owner.Get();
    // The light is a raw pointer, so the order of these checks matters: it is dereferenced only
    // after its living owner still lists it. Asking IsDestroyed first could touch freed memory.
    return owner != nullptr && owner->ListsMapComponent(entry.Light) && !entry.Light->IsDestroyed() ? entry.Light : nullptr;
}

void MapLightComponent::InitLightPoints()
{
    _mapLightPoints.clear();
    _lightDisposables = std::make_unique<engine::CompositeDisposable>();
    LightRegionData* region = RegionData.Get();
    if (region == nullptr) {
        return;
    }
    for (engine::GameObject* child : region->GetGameObject().Children()) {
        // Each point sits behind its own unique_ptr, so its address stays the same while the
        // vector grows; the point's cloud callback relies on that.
        auto& point = *_mapLightPoints.emplace_back(std::make_unique<MapLightGameObjectPoint>(*region, *child));
        _lightDisposables->Add(point.OnLightChangeEvent([this] { InvalidateTexture(); }));
    }
    // One handler serves both events because it reads the node's actual state in the hierarchy
    // instead of trusting which event fired.
    const auto follow = [this] {
        if (LightRegionData* data = RegionData.Get()) {
            SetIsEnabled(data->GetGameObject().ActiveInHierarchy());
        }
    };
    _lightDisposables->Add(region->OnDisabled.Subscribe(follow));
    _lightDisposables->Add(region->OnEnabled.Subscribe(follow));
}

void MapLightComponent::CreateSprite()
{
    engine::GameObject* cameraObject = _camera ? &_camera->GetGameObject() : nullptr;
    engine::GameObject& image = engine::GameObject::Create(IMAGE_NAME, cameraObject);
    image.GetTransform().SetLocalPosition({0, 0, 1});
    auto& renderer = image.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingOrder(SORTING_ORDER);
    const LightRegionData* region = RegionData.Get();
    renderer.SetMaterial(region != nullptr && region->NightMaterial ? *region->NightMaterial : engine::SpriteMaterial::Normal);
    ImageGameObject = &image;
    AnimationController = &AnimationControllerFactory::CreateAnimationController(image);
}

void MapLightComponent::CreateTexture()
{
    // Rounds down to whole pixels: a scale of 0.1 on a screen 1925 wide gives 192. Without a
    // region the scale is 0 and the picture is empty.
    _textureWidth = static_cast<int>(std::floor(TextureScale() * static_cast<float>(engine::Screen::Width())));
    _textureHeight = static_cast<int>(std::floor(TextureScale() * static_cast<float>(engine::Screen::Height())));
    // A negative size would turn into a huge count once cast to size_t below.
    _textureWidth = std::max(_textureWidth, 0);
    _textureHeight = std::max(_textureHeight, 0);
    _texture = std::make_shared<engine::PixelImage>(_textureWidth, _textureHeight);
    const std::size_t count = static_cast<std::size_t>(_textureWidth) * static_cast<std::size_t>(_textureHeight);
    _textureColors.assign(count, Color());
    // The base buffer keeps the unlit colour and must match the working buffer in size, since
    // UpdateTexture copies one over the other. The region's colour is read into it only here.
    _baseTextureColors.assign(count, Color());
    InvalidateTexture();
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) {
        engine::Sprite sprite;
        sprite.Size = {static_cast<float>(_textureWidth), static_cast<float>(_textureHeight)};
        sprite.Pivot = {0.5f, 0.5f};
        sprite.Image = _texture;
        renderer->SetSprite(sprite);
    }
}

void MapLightComponent::RefreshSpriteSize()
{
    engine::GameObject* image = ImageGameObject.Get();
    engine::SpriteRenderer* renderer = SpriteRenderer();
    if (image == nullptr || renderer == nullptr || !renderer->GetSprite() || !_camera) {
        return;
    }
    const engine::Vector2 half = renderer->GetSprite()->WorldSize() / 2.0f;
    if (half.x <= 0 || half.y <= 0) {
        return;
    }
    const engine::Vector3 low = _camera->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 high = _camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()), 0});
    // Scale is the view's world size over the sprite's own: a view 16 units wide and a sprite 2
    // units wide have a half of 1, so 16 / 2 = 8.
    image->GetTransform().SetLocalScale({(high.x - low.x) / (2 * half.x), (high.y - low.y) / (2 * half.y), 0});
}

void MapLightComponent::Update()
{
    if (Map == nullptr || IsDisposed || !_isEnabled) {
        return;
    }
    // A resize while the layer is off goes unnoticed here, but the stored size stays old too, so
    // the first step after switching on sees the difference.
    if (engine::Screen::Width() != _lastScreenWidth || engine::Screen::Height() != _lastScreenHeight) {
        _lastScreenWidth = engine::Screen::Width();
        _lastScreenHeight = engine::Screen::Height();
        OnScreenSizeChange();
    }
    UpdateTexture();
}

void MapLightComponent::OnScreenSizeChange()
{
    _texture.reset();
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) {
        // The sprite shares ownership of the image, so resetting the member alone would leave the
        // old picture alive and on show.
        renderer->SetSprite(std::nullopt);
    }
}

void MapLightComponent::UpdateTexture()
{
    // Has to come before the staleness check: CreateTexture marks the picture stale, which gets a
    // new one painted in this same call.
    if (_texture == nullptr) {
        CreateTexture();
    }
    if (_textureIsVaild) {
        return;
    }
    RefreshSpriteSize();
    // Circles only ever lower alpha, so without starting again from the unlit colour a moving
    // light would leave a bright trail.
    std::copy(_baseTextureColors.begin(), _baseTextureColors.end(), _textureColors.begin());
    for (const LightObject& entry : _lightObjects) {
        if (const MapObjectLightComponent* light = Alive(entry)) {
            DrawCircleOnLightObject(*light);
        }
    }
    for (const auto& point : _mapLightPoints) {
        DrawCircleOnLightObject(*point);
    }
    _texture->SetPixels(_textureColors);
    _texture->Apply();
    _textureIsVaild = true;
}

void MapLightComponent::DrawCircleOnLightObject(const IMapLightObject& light)
{
    if (!light.IsActive() || !_camera) {
        return;
    }
    const engine::Vector3 screen = _camera->WorldToScreenPoint(light.LightPosition());
    const int x = static_cast<int>(std::nearbyint(screen.x * TextureScale()));
    const int y = static_cast<int>(std::nearbyint(screen.y * TextureScale()));
    const float size = _camera->OrthographicSize();
    // The radius is in picture pixels and shrinks as the camera zooms out: intensity 300 gives 60
    // at orthographic size 5 and 30 at size 10. A size of zero or less gives radius 0, which draws
    // nothing.
    const int radius = size > 0 ? static_cast<int>(light.LightIntensity() / size) : 0;
    DrawCircle(x, y, radius);
}

// Alpha grows with the squared distance from the centre up to the region's at
// the rim; a pixel already lit more keeps its lower alpha.
void MapLightComponent::DrawCircle(int x, int y, int radius)
{
    if (radius <= 0) {
        return;
    }
    // Squares are taken in 64 bits so that a large radius cannot overflow int.
    const long long radiusSquared = static_cast<long long>(radius) * radius;
    const float regionAlpha = Color().a;
    // Clips the circle's box to the picture. With x = -5 and radius 10 the columns run from 0 to
    // 5, so a light just off screen still brightens the edge; a box wholly outside leaves an empty
    // range.
    const int left = std::max(x - radius, 0);
    const int right = std::min(x + radius, _textureWidth - 1);
    const int bottom = std::max(y - radius, 0);
    const int top = std::min(y + radius, _textureHeight - 1);
    for (int j = bottom; j <= top; ++j) {
        for (int i = left; i <= right; ++i) {
            const long long dx = x - i;
            const long long dy = y - j;
            const long long distanceSquared = dx * dx + dy * dy;
            if (distanceSquared >= radiusSquared) {
                continue;
            }
            // With radius 10 and region alpha 200, a pixel 5 away gets 25 / 100 * 200 = 50, and
            // the centre gets 0. The ratio stays below 1 because the rim was skipped above, so the
            // result fits a byte.
            const auto alpha = static_cast<std::uint8_t>(static_cast<float>(distanceSquared) / static_cast<float>(radiusSquared) * regionAlpha);
            engine::Color32& pixel = _textureColors[static_cast<std::size_t>(j) * static_cast<std::size_t>(_textureWidth) + static_cast<std::size_t>(i)];
            // Taking the minimum makes overlapping lights independent of drawing order.
            pixel.a = std::min(pixel.a, alpha);
        }
    }
}
