#include "Durnival/ui/tabs/StyleTracksTab.h"

#include "Durnival/ui/tabs/StyleTracksTabIds.h"

CStyletracks::CStyletracks(EditorPage& page) : EditorTab(IDD_STYLE_TRACKS, page) {}

void CStyletracks::RefreshStyleList() {}

void CStyletracks::StyleChanged(const StyleDat*) {}

StyleDat* CStyletracks::CurrentStyle() const {
    return nullptr;
}

void CStyletracks::ConsolidateVariations() {}
