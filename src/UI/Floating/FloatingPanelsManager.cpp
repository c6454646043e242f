#include "UI/Floating/FloatingPanelsManager.h"

VariablePanelLoader* FloatingPanelsManager::VariablePanelInstance()
{
    if (_variablePanel == nullptr) {
        _variablePanel = MakeVariablePanel();
    }
    return _variablePanel.get();
}
