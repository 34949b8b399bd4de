// The page's two context menus. [user-interface thread]
#pragma once

#include <System.h>

class CDurnival;

// Both wait for the user, and return the id of the chosen item or 0. `point` is on the screen. [no lock held]

/// The libraries with their entries, the modes and the options. `filter` may be null.
int TrackContextMenu(HWND owner, POINT point, const CDurnival* filter);

/// Sorting and the like.
int TrackSecondMenu(HWND owner, POINT point);
