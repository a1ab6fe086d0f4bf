#pragma once

#include <windows.h>

#include <optional>

#include "core/DisplayScale.h"

// What the user chose for the display that the framework follows.

// False when the user switched animations off ("show animations in Windows"); the show and
// hide effects are then skipped. Always true before Vista, which has no such setting.
bool animationsWanted();

// True while the user runs high contrast (HCF_HIGHCONTRASTON): windows then draw with the
// system's colours instead of their skins, gradients and glow.
bool highContrast();
// Wine always reports high contrast off and cannot switch it on, so tests set the answer
// here; nullopt gives the system's answer again.
void overrideHighContrast(std::optional<bool> on);

// WM_DPICHANGED, from Windows 8.1: the window's display changed its scale, or the window
// moved to a display of another scale.
constexpr UINT kDpiChangedMessage = 0x02E0;

// The system's scale, its DPI over 96, which every window takes when it is made. A process
// the system does not treat as DPI-aware is told 96.
DisplayScale systemDisplayScale();
// The scale of the display the window is on, where Windows tells it per monitor (10 from
// 1607 on); elsewhere the system's scale.
DisplayScale windowDisplayScale(HWND window);
// Benchmarks and tests draw at a scale of their choosing here; nullopt gives the system's
// scale again.
void overrideDisplayScale(std::optional<DisplayScale> scale);
