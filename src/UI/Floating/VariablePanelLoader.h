#pragma once
// The host of the variable floating panels over map objects.

class VariablePanelLoader {
public:
    virtual ~VariablePanelLoader() = default;

    // Closes every panel in the host and destroys its children; the map-object
    // panels are not built yet, so the host holds none.
    virtual void CloseAll() {}
};
