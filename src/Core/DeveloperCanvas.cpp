/*
 * Lends its routine runner to Utils, clearing it only if still registered.
 */
#include "Core/DeveloperCanvas.h"

#include "Utils/Utils.h"

void DeveloperCanvas::Awake()
{
    Utils::setMainContainer(&_routines);
}

void DeveloperCanvas::OnDestroy()
{
    if (Utils::MainContainer() == &_routines) {
        Utils::setMainContainer(nullptr);
    }
}
