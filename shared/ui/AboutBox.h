#pragma once

#include <System.h>

/// The About box of both filters, with the update check. [user-interface thread]
void ShowAboutBox(HWND owner, const char* product);
