#include "Durnival/ui/tabs/ArrangementTab.h"

#include "Durnival/ui/tabs/ArrangementTabIds.h"

CArrangement::CArrangement(EditorPage& page) : EditorTab(IDD_ARRANGEMENT, page) {}

void CArrangement::RefreshAll() {}

void CArrangement::RefreshRows() {}

void CArrangement::ShowLiveChord(Tick) {}
