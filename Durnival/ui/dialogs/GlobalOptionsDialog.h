#pragma once

#include <System.h>

/// The whole "Global Options..." command: shows the dialog, stores what the user confirms, and says so when that
/// fails. [user-interface thread, no lock held]
void EditGlobalOptions(HWND owner);
