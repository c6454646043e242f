#pragma once
// The small interfaces of world-space panels and of views filled with content.

#include <functional>
#include <vector>

class FloatingCanvas;
class MapObject;

namespace engine {
class GameObject;
} // namespace engine

class Interfaces {
public:
    Interfaces() = delete;

    class IInitablePanel {
    public:
        virtual ~IInitablePanel() = default;
        // Binds the panel to obj and returns the panel's scene object.
        virtual engine::GameObject& Init(MapObject* obj) = 0;
    };

    class IMapObjectPanel : public IInitablePanel {
    public:
        virtual FloatingCanvas* GetFloatingCanvas() = 0;
        virtual const std::function<void()>& CallbackAction() const = 0;
        virtual void SetCallbackAction(std::function<void()> action) = 0;
        virtual void UpdatePanel() = 0;
    };

    class IInitableOnPagePanel {
    public:
        virtual ~IInitableOnPagePanel() = default;
        virtual engine::GameObject& Init(MapObject* obj, int currentPage) = 0;
    };

    template <class T>
    class IContentCollectionSettable {
    public:
        virtual ~IContentCollectionSettable() = default;
        virtual void SetContent(const std::vector<T>& items) = 0;
    };
};
