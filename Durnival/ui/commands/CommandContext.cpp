#include "Durnival/ui/commands/CommandContext.h"

#include "shared/PageRegistry.h"
#include "shared/Text.h"

void CommandContext::Warn(const std::string& text, const char* caption) const {
    platform::ShowMessage(text, caption, platform::Icon::Warning, Owner());
}

bool CommandContext::IsNameTaken(const std::string& name, const ReadingCaptions& captions) const {
    if (const ArrangerLock lock; !Members().Find(name)) return false;
    Warn(Format("%s with the same name is already loaded.\n\nLoading aborted.", library.nounWithArticle),
         captions.nameClash);
    return true;
}

void CommandContext::Add(StyleDat style) const {
    style.kind = library.kind;
    const ArrangerLock lock;
    addStyle(std::make_unique<StyleDat>(std::move(style)));
    filter.genHidden();
}

void RefreshAllPages(PageMessage listMessage) {
    BroadcastToPages(listMessage, 0, 0, nullptr);
    BroadcastToPages(UWM_ARRANGEMENT_CHANGED, 0, 0, nullptr);
}
