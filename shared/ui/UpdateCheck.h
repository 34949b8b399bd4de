#pragma once

#include <System.h>

/// Asks the maker's server for the current version, and offers the download page when that is newer than the
/// installed one. Waits for the reply. [user-interface thread]
void OnCheckForUpdate(HWND owner);
