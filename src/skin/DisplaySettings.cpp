#include "skin/DisplaySettings.h"

#include <windows.h>

namespace {

// From Vista on; older systems fail the call, and their effects play as always.
constexpr UINT kGetClientAreaAnimation = 0x1042;

std::optional<bool>& highContrastOverride()
{
    static std::optional<bool> on;
    return on;
}

std::optional<DisplayScale>& displayScaleOverride()
{
    static std::optional<DisplayScale> scale;
    return scale;
}

} // namespace

bool animationsWanted()
{
    BOOL wanted = TRUE;
    return !SystemParametersInfoW(kGetClientAreaAnimation, 0, &wanted, 0) || wanted;
}

bool highContrast()
{
    HIGHCONTRASTW setting {};
    setting.cbSize = sizeof setting;
    const bool on = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0)
        && (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
    return highContrastOverride().value_or(on);
}

void overrideHighContrast(std::optional<bool> on)
{
    highContrastOverride() = on;
}

DisplayScale systemDisplayScale()
{
    if (displayScaleOverride())
        return *displayScaleOverride();
    // LOGPIXELSY of the screen holds from XP on; a DC that cannot be had counts as 96.
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return DisplayScale(dpi);
}

void overrideDisplayScale(std::optional<DisplayScale> scale)
{
    displayScaleOverride() = scale;
}

DisplayScale windowDisplayScale(HWND window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // user32 is loaded in every GUI process; older systems lack the function and keep the
    // system's scale.
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (displayScaleOverride() || !dpiForWindow || !window)
        return systemDisplayScale();
    return DisplayScale(static_cast<int>(dpiForWindow(window)));
}
