// The pictures of Durnival's editor. A tab's dialogs and open lists have a function and a file of their own.
#pragma once

#include <string>

#include "tests/host/windows/PageFrame.h"

/// The open page of a filter that holds the example styles and a short song.
struct PageScene {
    HWND Page() const { return frame.PageWindow(); }
    ui::Control At(int id) const;
    void ShowTab(const std::string& title) const;

    /// Saves "durnival-NAME.png": of `window`, or of the whole page with whatever lies over it.
    void Picture(const std::string& name, HWND window = nullptr) const;
    /// Clicks a button, pictures the dialog that it opens, and cancels that.
    void PictureDialog(const std::string& name, int buttonId, const std::string& caption) const;

    const host::PageFrame& frame;
    std::string folder;
};

void PictureArrangement(const PageScene& scene);
void PictureArpeggioPresets(const PageScene& scene);
void PictureGlobalOptions(const PageScene& scene);

void PictureGlobalData(const PageScene& scene);
void PictureTrackData(const PageScene& scene);
void PictureEventData(const PageScene& scene);
