#include "Durnival/ui/tabs/StyleGlobalTab.h"

#include "Durnival/ui/tabs/StyleGlobalTabIds.h"

CStyleGlobal::CStyleGlobal(EditorPage& page) : EditorTab(IDD_STYLE_GLOBAL, page) {}

void CStyleGlobal::RefreshStyleList() {}
