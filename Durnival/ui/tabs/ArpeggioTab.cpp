#include "Durnival/ui/tabs/ArpeggioTab.h"

#include "Durnival/ui/tabs/ArpeggioTabIds.h"

CArpeggioEdit::CArpeggioEdit(EditorPage& page) : EditorTab(IDD_ARPEGGIO_EDIT, page) {}

void CArpeggioEdit::StyleListChanged() {}

void CArpeggioEdit::StyleChanged(const StyleDat*) {}
