// Which filter has its property page open, and in which window. [any thread]
#pragma once

#include <System.h>

/// A filter has one entry: a second page takes the place of the first. `page` identifies the page in broadcasts.
void RegisterPageWindow(HWND window, const void* filter, const void* page);
void UnregisterPageWindow(HWND window);

/// The window of the filter's open page, or null.
HWND FindPageEntry(const void* filter);

/// Does nothing while the filter has no open page.
void PostToPageWindow(UINT message, WPARAM wParam, LPARAM lParam, const void* filter);

/// The page's answer, or 1 while the filter has no open page. [no lock held]
LRESULT SendToPageWindow(UINT message, WPARAM wParam, LPARAM lParam, const void* filter);

/// Sends to every open page but `sender`, which may be null. [no lock held]
void BroadcastToPages(UINT message, WPARAM wParam, LPARAM lParam, const void* sender);
