/*
 * Keeps the process-wide icon and cursors in one function-local static and fills it only once.
 * loadFrameworkResources sets the loaded flag first, then loads the small icon, sets the trim flag
 * and loads three system cursors.
 */
#include "element/FrameworkResources.h"

namespace {

constexpr int kIconResource = 129;

HICON loadSmallIcon()
{
    // Shared: the system keeps resource icons for the module's lifetime, so nobody destroys them.
    HINSTANCE module = GetModuleHandleW(nullptr);
    auto icon = static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 16, 16, LR_SHARED));
    // If the numbered icon resource is absent, the named DEFAULT_ICON resource is tried; the icon
    // may still be null.
    if (!icon)
        icon = static_cast<HICON>(LoadImageW(module, L"DEFAULT_ICON", IMAGE_ICON, 16, 16, LR_SHARED));
    return icon;
}

}  // namespace

FrameworkResources& framework()
{
    static FrameworkResources resources;
    return resources;
}

void loadFrameworkResources()
{
    FrameworkResources& shared = framework();
    if (shared.loaded)
        return;
    // The flag is set before loading, so every later call returns at once even if a load failed.
    shared.loaded = true;
    shared.forwardedMessages.clear();
    shared.smallIcon = loadSmallIcon();
    shared.trimDisabled = true;
    shared.handCursor = LoadCursorW(nullptr, IDC_HAND);
    shared.textCursor = LoadCursorW(nullptr, IDC_IBEAM);
    shared.sizeWeCursor = LoadCursorW(nullptr, IDC_SIZEWE);
}
