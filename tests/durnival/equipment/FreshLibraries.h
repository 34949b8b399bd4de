#pragma once

#include "Durnival/data/GlobalOptions.h"
#include "Durnival/data/StyleLibrary.h"

/// For a native test: what the process shares is as new when it begins, and again when it ends.
struct FreshLibraries {
    FreshLibraries() { Reset(); }
    ~FreshLibraries() { Reset(); }

    static void Reset() {
        SaveGlobalOptions({});
        registry::DeleteTree(ArrangerKey());
        const ArrangerLock lock;
        StyleLibrary& all = Libraries();
        all.presets.Clear();
        for (Library<StyleDat>* library : {&all.styles, &all.phrases, &all.arpeggios}) library->Clear();
        all.SharedArrangements.fill({});
        all.SharedArrangementMask.fill(StyleLibrary::kShareChords);
    }
};
