#pragma once

#include <windows.h>

#include <vector>

// What every skinned window and control shares, loaded once when the program starts.
struct FrameworkResources {
    HICON smallIcon = nullptr;
    HCURSOR handCursor = nullptr;
    HCURSOR textCursor = nullptr;
    HCURSOR sizeWeCursor = nullptr;
    // Messages the default tail hands to a control; empty in this program.
    std::vector<UINT> forwardedMessages;
    // Trimming the working set on deactivation is switched off.
    bool trimDisabled = true;
    bool loaded = false;
};

FrameworkResources& framework();

// Loads the icon and the cursors. Later calls do nothing.
void loadFrameworkResources();
