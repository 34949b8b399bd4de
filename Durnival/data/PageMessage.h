// The private messages to an arranger filter's page, which refreshes the tabs that show what has changed.
#pragma once

#include <System.h>

enum PageMessage : UINT {
    UWM_PLAY_START = WM_USER + 10,  ///< this and the next two: wParam is the address of the filter's `PlayTimeBlock`
    UWM_PLAY_LOOP = WM_USER + 11,
    UWM_PLAY_STOP = WM_USER + 12,
    UWM_ARRANGEMENT_CHANGED = WM_USER + 13,  ///< wParam is 0 or an `ARR_EDIT_` tag
    UWM_LIBRARY_CHANGED = WM_USER + 14,
    UWM_STYLE_GLOBAL_CHANGED = WM_USER + 15,
    UWM_STYLE_CHANGED = WM_USER + 16,         ///< wParam is the style, which may be gone by now
    UWM_STYLE_EVENTS_CHANGED = WM_USER + 17,  ///< wParam is the style, lParam the track; both may be gone by now
    UWM_LIVE_CHORD = WM_USER + 21,            ///< lParam is the chord's time
    UWM_ARP_LIST_CHANGED = WM_USER + 22,
    UWM_STATE_LOADED = WM_USER + 23,
};

/// Another page has edited the shared track in lParam.
inline constexpr WPARAM ARR_EDIT_REMOTE = 2001;
/// This page has edited the current track.
inline constexpr WPARAM ARR_EDIT_LOCAL = 2002;

/// From a drop target to the tab that owns it.
enum DropMessage : UINT {
    UWM_DROP_ARRANGEMENT = WM_USER + 18,
    UWM_DROP_TRACKS = WM_USER + 19,
    UWM_DROP_EVENTS = WM_USER + 20,
};
