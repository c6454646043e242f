#pragma once
// An action the story editor can preview and stop again.

class IExecutable {
public:
    virtual ~IExecutable() = default;

    virtual void EditorStartExecute() = 0;
    virtual void EditorStopExecute() = 0;
};
