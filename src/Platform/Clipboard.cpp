/*
 * Keeps the copied text in one string made on first use; the reference from Text shows later
 * SetText calls too.
 */
#include "Platform/Clipboard.h"

#include <utility>

namespace {

std::string& ClipboardText()
{
    static std::string text;
    return text;
}

} // namespace

void Clipboard::SetText(std::string text) { ClipboardText() = std::move(text); }

const std::string& Clipboard::Text() { return ClipboardText(); }
