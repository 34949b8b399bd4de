// What the library and import commands have in common. [user-interface thread, no lock held]
#pragma once

#include "Durnival/data/stored/FailureReport.h"
#include "Durnival/data/stored/LibraryKinds.h"
#include "Durnival/ui/EditorPage.h"

/// Filter and page last until the command returns, even if the page is closed meanwhile.
struct CommandContext {
    HWND Owner() const { return page.PageWindow(); }
    platform::FileDialog FileDialog(const char* extension, const char* filters, const std::string& name = {}) const {
        return {extension, filters, name, Owner()};
    }
    void Warn(const std::string& text, const char* caption) const;

    /// [lock held]
    Library<StyleDat>& Members() const { return Libraries().Of(library.kind); }

    /// Tells the user when it is.
    bool IsNameTaken(const std::string& name, const ReadingCaptions& captions) const;
    /// At the end of the library, whatever kind its reader took it for.
    void Add(StyleDat style) const;

    /// Reports a failure of `read`, and returns. Only the text of an `Explained` is meant for the musician.
    template <class Explained = styledat_error, class Read>
    void Attempt(const ReadingCaptions& captions, Read read) const {
        try {
            read();
        } catch (const Explained& error) {
            Warn(TextOf(error), captions.explainedError);
        } catch (...) {
            Warn(kUnknownError, captions.unknownError);
        }
    }

    CDurnival& filter;
    const EditorPage& page;
    const LibraryKind& library;
};

/// After a deletion or replacement, which reaches into the arrangements and lists of every filter.
void RefreshAllPages(PageMessage listMessage);
