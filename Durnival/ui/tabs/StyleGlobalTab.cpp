/*
 * Shows the general data of one style and writes the user's changes back into it. ShowStyle copies
 * the texts out under the lock, then fills the controls and the variation list and enables what
 * fits the kind of style. Buttons pass through OnCommand to OnButton, whose methods read the
 * controls before they change the style. A Watched handle carries the style across a dialog,
 * during which it may be deleted. The rows of the variation list mean something only together with
 * rowIds_, so both are filled in one place.
 */
#include "Durnival/ui/tabs/StyleGlobalTab.h"

#include "Durnival/ui/dialogs/CopyQuestions.h"
#include "Durnival/ui/dialogs/NewStyle.h"
#include "Durnival/ui/tabs/StyleGlobalTabIds.h"
#include "shared/Text.h"

namespace {

using TextsById = std::map<int, std::string>;

// Maps the id of each text control to its text. ShowStyle also calls this with a default style,
// just to learn the ids, so the set of ids must not depend on the style.
TextsById TextsOf(const StyleDat& style) {
    // Line ends in the notes are first reduced to "\n" and then widened, so that an existing
    // "\r\n" does not become "\r\r\n": "a\r\nb\nc" turns into "a\r\nb\r\nc".
    TextsById texts{
        {IDC_GLOBAL_NAME, style.name},
        {IDC_GLOBAL_FILE, style.filePath.empty() ? "(none)" : style.filePath},
        {IDC_GLOBAL_TIMEBASE, std::to_string(style.timebase)},
        {IDC_GLOBAL_METER, Format("%d/%d", style.numerator, style.denominator)},
        // An edit control breaks its lines at nothing less.
        {IDC_GLOBAL_INFO, ReplaceAll(ReplaceAll(style.styleInfo, "\r\n", "\n"), "\n", "\r\n")},
    };
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const std::string name = style.GetChannelName(channel);
        texts[IDC_GLOBAL_CHANNEL_NAME(channel)] = name.empty() ? "-" : name;
    }
    return texts;
}

}  // namespace

CStyleGlobal::CStyleGlobal(EditorPage& page) : EditorTab(IDD_STYLE_GLOBAL, page) {}

void CStyleGlobal::OnInitDialog() {
    // A limit of 0 raises the edit control to its largest text length; the default would stop long
    // notes while typing.
    Item(IDC_GLOBAL_INFO).Send(EM_SETLIMITTEXT, 0);
    ShowStyle();
}

void CStyleGlobal::OnCommand(int id, int code) {
    if (id == IDC_GLOBAL_STYLE && ui::ComboBox::IsChoice(code)) OnSelectStyle();
    if (id == IDC_GLOBAL_INFO && code == EN_CHANGE && !showing_) TakeStyleInfo();
    if (code == BN_CLICKED) OnButton(id);
}

// wParam is nonzero when the window is being shown, so hiding the tab refills nothing. The answer
// stays empty even after a refill.
ui::Answer CStyleGlobal::OnMessage(const ui::Message& message) {
    // The other tabs may have added or removed variations meanwhile.
    if (message.id == WM_SHOWWINDOW && message.wParam) FillVariationList();
    return {};
}

void CStyleGlobal::RefreshStyleList() {
    styles_.Refill(Combo(IDC_GLOBAL_STYLE));
    ShowStyle();
}

void CStyleGlobal::OnSelectStyle() {
    styles_.TakeSelection(Combo(IDC_GLOBAL_STYLE));
    // The old scroll position belongs to the list of the former style.
    VariationList().ScrollTo(0);
    ShowStyle();
}

// Texts and kind are copied under the lock, and the controls are set after its release. An empty
// kind stands for no style and reaches EnableControls as such.
void CStyleGlobal::ShowStyle() {
    TextsById texts;
    std::optional<StyleKind> kind;
    if (const ArrangerLock lock; const StyleDat* style = styles_.Current()) {
        texts = TextsOf(*style);
        kind = style->kind;
    } else {
        // Blanks the same controls a style would fill, so nothing of the former style stays
        // visible.
        for (const auto& [id, text] : TextsOf({})) texts[id] = "";
    }
    // A change notification raised by SetText arrives before SetText returns, so the flag is
    // needed for no longer than this loop.
    showing_ = true;
    for (const auto& [id, text] : texts) Item(id).SetText(text);
    showing_ = false;
    FillVariationList();
    EnableControls(kind);
}

// Row n of the list stands for rowIds_[n]. Both are emptied when there is no style, so no row can
// point to a variation of the former one.
void CStyleGlobal::FillVariationList() {
    const bool withUnused = Item(IDC_GLOBAL_SHOW_UNUSED).IsChecked();
    std::vector<std::string> rows;
    rowIds_.clear();
    if (const ArrangerLock lock; const StyleDat* style = styles_.Current()) {
        rowIds_ = ListVariations(*style, withUnused);
        for (const int id : rowIds_) rows.push_back(VariationRowText(*style, id));
    }
    VariationList().Refill(rows);
}

// There are three outcomes: without a style everything here is disabled, an arpeggio leaves the
// name and the meter, and the other kinds enable everything.
void CStyleGlobal::EnableControls(std::optional<StyleKind> kind) {
    for (const int id : {IDC_GLOBAL_NAME, IDC_GLOBAL_SET_NAME, IDC_GLOBAL_EDIT_METER}) Item(id).Enable(bool(kind));

    // The first test is needed because an empty optional compares unequal to Arpeggio and would
    // enable the controls.
    const bool hasNames = kind && kind != StyleKind::Arpeggio;
    for (const int id : {IDC_GLOBAL_VARIATIONS, IDC_GLOBAL_PATTERN, IDC_GLOBAL_RENAME, IDC_GLOBAL_SHOW_UNUSED,
                         IDC_GLOBAL_DUPLICATE, IDC_GLOBAL_SET_ALL_CHANNELS}) {
        Item(id).Enable(hasNames);
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        Item(IDC_GLOBAL_CHANNEL_NAME(channel)).Enable(hasNames);
        Item(IDC_GLOBAL_SET_CHANNEL(channel)).Enable(hasNames);
    }
}

ui::ListBox CStyleGlobal::VariationList() const {
    return ui::ListBox{Item(IDC_GLOBAL_VARIATIONS).Handle()};
}

// Turns rows into variation ids, which stay meaningful after the list is refilled. A row without
// an id makes at() throw.
std::vector<int> CStyleGlobal::SelectedVariations() const {
    std::vector<int> ids;
    for (const int row : VariationList().SelectedRows()) ids.push_back(rowIds_.at(row));
    return ids;
}

void CStyleGlobal::OnButton(int id) {
    switch (id) {
    case IDC_GLOBAL_NEW_STYLE:
        return CreateStyle();
    case IDC_GLOBAL_SET_NAME:
        return SetStyleName();
    case IDC_GLOBAL_EDIT_METER:
        return EditMeter();
    case IDC_GLOBAL_SHOW_UNUSED:
        return FillVariationList();
    case IDC_GLOBAL_RENAME:
        return RenameVariations();
    case IDC_GLOBAL_DUPLICATE:
        return DuplicateVariations();
    case IDC_GLOBAL_SET_ALL_CHANNELS:
        return SetChannelNames(0, kChannelCount - 1);
    default:
        // The ids of the channel buttons are computed from the channel, so they are searched for
        // here. An id that matches none does nothing.
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (id == IDC_GLOBAL_SET_CHANNEL(channel)) SetChannelNames(channel, channel);
        }
    }
}

void CStyleGlobal::CreateStyle() {
    CNewStyle dialog;
    if (!dialog.DoModal(Handle())) return;
    auto style = std::make_unique<StyleDat>(StyleDat{
        .name = dialog.name, .kind = dialog.kind, .numerator = dialog.numerator, .denominator = dialog.denominator});
    {
        // One lock covers adding and choosing, so the new style cannot be deleted between the two.
        const ArrangerLock lock;
        styles_.SetCurrent(addStyle(std::move(style)));
    }
    RefreshStyleList();
    PostToPage(UWM_LIBRARY_CHANGED);
}

void CStyleGlobal::SetStyleName() {
    const std::string name = Item(IDC_GLOBAL_NAME).Text();
    // If this fails, Edit has already refreshed the list.
    if (Edit(styles_.Watch(), [&](StyleDat& style) { style.name = name; })) RefreshStyleList();
}

// The style is watched from before the dialog, so the new meter goes to the style the dialog was
// opened for.
void CStyleGlobal::EditMeter() {
    const Watched<StyleDat> watched = styles_.Watch();
    CNewStyle dialog;
    dialog.nameEditable = dialog.kindEditable = false;
    if (const ArrangerLock lock; const StyleDat* style = watched.Get()) {
        dialog.name = style->name;
        dialog.kind = style->kind;
        dialog.numerator = style->numerator;
        dialog.denominator = style->denominator;
    }
    // If the style is already gone, the dialog is skipped but Edit is still called: it fails and
    // refreshes the list. A cancelled dialog returns without any of that.
    if (watched.Get() && !dialog.DoModal(Handle())) return;
    if (Edit(watched, [&](StyleDat& style) { SetMeter(style, dialog.numerator, dialog.denominator); })) ShowStyle();
}

// Runs on each change of the text, and therefore calls EditStyle directly: no message is posted
// for every keystroke, and a failure does not rebuild the list while the user is typing.
void CStyleGlobal::TakeStyleInfo() {
    const std::string info = Item(IDC_GLOBAL_INFO).Text();
    EditStyle(styles_.Watch(), [&](StyleDat& style) { style.styleInfo = info; });
}

void CStyleGlobal::RenameVariations() {
    const com::Ptr<CDurnival> filter = Filter();
    if (!filter) return;
    const std::string pattern = Item(IDC_GLOBAL_PATTERN).Text();
    // The pattern and the ids are read from the controls before the edit begins.
    const std::vector<int> ids = SelectedVariations();
    Edit(styles_.Watch(), [&](StyleDat& style) {
        for (const int id : ids) {
            style.variationNames[id] = ExpandVariationName(pattern, style, id, filter->DrumGroups());
        }
    });
    FillVariationList();
}

// Asks once for each selected variation. No answer ends the loop but keeps the copies made so far,
// while a skipped one moves on: if the first of three is copied, the second skipped and the third
// cancelled, one copy remains and is announced.
void CStyleGlobal::DuplicateVariations() {
    const Watched<StyleDat> watched = styles_.Watch();
    bool copied = false;
    for (const int source : SelectedVariations()) {
        // The window is tested in each round, because it may be closed while a question is open.
        const auto answer = Handle() ? AskVariationCopy(watched, source, Handle()) : std::nullopt;
        if (!answer) break;
        if (answer->skipped) continue;
        // The |= keeps an earlier success when a later copy fails, and still makes the call once
        // copied is true.
        copied |= EditStyle(watched, [&](StyleDat& style) { DuplicateVariation(style, source, answer->target); });
    }
    // Tested before copied, so that a deleted style leaves the list even if nothing was copied.
    if (!watched.Get()) return RefreshStyleList();
    if (!copied) return;
    FillVariationList();
    PostToPage(UWM_STYLE_GLOBAL_CHANGED);
    PostToPage(UWM_STYLE_CHANGED, WPARAM(watched.Get()));
}

// Both ends of the range are included: 3 and 3 set one channel. The texts are collected before the
// edit, whose change then touches just the channels in the map.
void CStyleGlobal::SetChannelNames(int first, int last) {
    StyleNameMap names;
    for (int channel = first; channel <= last; ++channel)
        names[channel] = Item(IDC_GLOBAL_CHANNEL_NAME(channel)).Text();
    Edit(styles_.Watch(), [&](StyleDat& style) {
        for (const auto& [channel, name] : names) style.channelNames[channel] = name;
    });
}

// A false from EditStyle is taken to mean that the style has gone. Callers refresh their own part
// of the tab after a success.
bool CStyleGlobal::Edit(const Watched<StyleDat>& style, const StyleChange& change) {
    if (!EditStyle(style, change)) {
        RefreshStyleList();
        return false;
    }
    PostToPage(UWM_STYLE_GLOBAL_CHANGED);
    return true;
}
