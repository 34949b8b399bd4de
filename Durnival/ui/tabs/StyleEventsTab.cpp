#include "Durnival/ui/tabs/StyleEventsTab.h"

#include "Durnival/ui/tabs/StyleEventsTabIds.h"

CStyleEvents::CStyleEvents(EditorPage& page) : EditorTab(IDD_STYLE_EVENTS, page) {}

void CStyleEvents::RebuildStyleList() {}

void CStyleEvents::StyleChanged(const StyleDat*) {}
