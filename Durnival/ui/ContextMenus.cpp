/*
 * Builds the page's popup menus from resources, shows them and returns the chosen id without
 * acting on it. The main menu is completed at run time: option checks come from the filter,
 * submenus are filled with the names of library entries, and pictures are added. Everything read
 * from shared data is copied or applied under a short ArrangerLock, so that no lock is held while
 * the menu waits for the user.
 */
#include "Durnival/ui/ContextMenus.h"

#include "Durnival/engine/Durnival.h"
#include "Durnival/ui/DurnivalPageIds.h"
#include "Durnival/ui/editing/FilterModes.h"
#include "Durnival/ui/editing/MenuCommand.h"
#include "platform/ui/Gdi.h"
#include "platform/win32/Instance.h"
#include "shared/Text.h"

namespace {

// The libraries have alike sections, and positions count from the start of one.
constexpr struct {
    StyleKind kind;
    // Position of the section's first item in the popup. Together with the tables below, Export
    // for phrases is at 9 + 7 = 16, so a change to the menu resource must be matched here.
    int start;
} kSections[] = {{StyleKind::Style, 0}, {StyleKind::Phrase, 9}, {StyleKind::Arpeggio, 18}};

constexpr struct {
    MenuAction action;
    // These items must be submenus in the resource, because GetSubMenu is asked for them.
    int position;
} kEntryMenus[] = {{MenuAction::Save, 1}, {MenuAction::SaveAs, 2}, {MenuAction::Delete, 4}, {MenuAction::Export, 7}};

constexpr struct {
    int bitmapId;
    int position;
} kPictures[] = {
    {IDB_MENU_OPEN, 0}, {IDB_MENU_SAVE, 1}, {IDB_MENU_SAVE_ALL, 3}, {IDB_MENU_DELETE, 4}, {IDB_MENU_DELETE_ALL, 5}};

class PopupMenu {
public:
    explicit PopupMenu(int resourceId) : bar_(LoadMenuA(platform::Instance(), MAKEINTRESOURCEA(resourceId))) {}

    // A menu resource loads as a bar, and the popup to track is its first submenu. The bar stays
    // its owner, so the handle is good only as long as this object.
    operator HMENU() const { return GetSubMenu(bar_.get(), 0); }

    void Check(int id, bool checked) const { CheckMenuItem(*this, id, checked ? MF_CHECKED : MF_UNCHECKED); }

    void SetPicture(int position, int bitmapId) {
        const HANDLE image = LoadImageA(platform::Instance(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, 0);
        // Windows does not take ownership of item bitmaps, so they are kept here for as long as
        // the menu may draw them.
        const HBITMAP bitmap = pictures_.emplace_back(static_cast<HBITMAP>(image)).get();
        SetMenuItemBitmaps(*this, position, MF_BYPOSITION, bitmap, bitmap);
    }

    /// Takes the id as the result, because a command message has room for only 16 bits of it.
    int Track(HWND owner, POINT point) const {
        constexpr UINT kFlags = TPM_CENTERALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD;
        return TrackPopupMenu(*this, kFlags, point.x, point.y, 0, owner, nullptr);
    }

private:
    std::vector<ui::Bitmap> pictures_;
    // Declared after the pictures and so destroyed before them: the menu is gone by the time its
    // bitmaps are freed.
    platform::Handle<HMENU, DestroyMenu> bar_;
};

void CheckOptions(const PopupMenu& menu, const CDurnival& filter) {
    const ArrangerLock lock;
    const FilterState& state = filter.State();
    for (const ModeChoice& choice : kModeChoices) menu.Check(choice.commandId, choice.mode == state.mode);
    menu.Check(ID_AUTO_VARIATION, state.autoVariation);
}

std::vector<std::string> EntryNames(StyleKind kind) {
    const ArrangerLock lock;
    std::vector<std::string> names;
    for (const auto& style : Libraries().Of(kind)) names.push_back(style->name);
    return names;
}

void FillEntryMenu(HMENU menu, MenuAction action, StyleKind kind, const std::vector<std::string>& names) {
    // Removes the item that the resource has at the top of the submenu, before the entries are
    // appended.
    DeleteMenu(menu, 0, MF_BYPOSITION);
    for (int entry = 0; const std::string& name : names) {
        // The id carries the entry's index in its library. A single "&" would be taken as the mark
        // of a shortcut letter, so it is doubled.
        AppendMenuA(menu, MF_STRING, EntryCommandId({action, kind, entry++}), ReplaceAll(name, "&", "&&").c_str());
    }
}

}  // namespace

int TrackContextMenu(HWND owner, POINT point, const CDurnival* filter) {
    PopupMenu menu{IDR_CONTEXT_MENU};
    if (filter) CheckOptions(menu, *filter);

    for (const auto [kind, start] : kSections) {
        const std::vector<std::string> names = EntryNames(kind);
        for (const auto [action, position] : kEntryMenus) {
            FillEntryMenu(GetSubMenu(menu, start + position), action, kind, names);
        }
        for (const auto [bitmapId, position] : kPictures) menu.SetPicture(start + position, bitmapId);
    }
    return menu.Track(owner, point);
}

int TrackSecondMenu(HWND owner, POINT point) {
    // The temporary lives until the full expression ends, so the menu outlasts the wait inside
    // Track.
    return PopupMenu{IDR_SECOND_MENU}.Track(owner, point);
}
