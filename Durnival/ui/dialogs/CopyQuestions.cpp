/*
 * Runs the dialogs that settle where a copy goes, and asks once more when the chosen variation
 * already exists. The style is read under the lock, which is released before a dialog opens. As
 * the style may be deleted while a dialog waits, it is passed as Watched and tested for null
 * whenever the lock is taken again.
 */
#include "Durnival/ui/dialogs/CopyQuestions.h"

#include "Durnival/ui/dialogs/DuplicateVariation.h"
#include "Durnival/ui/dialogs/InputBox.h"
#include "platform/Prompts.h"

namespace {

constexpr char kReuseCaption[] = "Duplicated Variation";
constexpr char kReuseQuestion[] =
    "The selected variation already exists.\n\nDo you want to re-use this variation number?";

// A style that has gone counts as not in use, so it raises no further question.
bool IsInUse(const Watched<StyleDat>& style, const CopyTarget& target) {
    const ArrangerLock lock;
    return style.Get() && style.Get()->HasVariation(target.variation);
}

std::optional<CopyTarget> ChooseVariation(const Watched<StyleDat>& style, int source, HWND owner) {
    // Optional because the constructor needs the style under the lock, while DoModal must run
    // after the lock has gone. It stays empty when the style no longer exists.
    std::optional<CDuplicateVaration> dialog;
    if (const ArrangerLock lock; const StyleDat* member = style.Get()) {
        const CopyTarget proposal = ProposeVariationCopy(*member, source);
        dialog.emplace(*member, source);
        dialog->destination = proposal.variation;
        dialog->name = proposal.name;
    }
    if (!dialog || !dialog->DoModal(owner)) return std::nullopt;
    return CopyTarget{dialog->destination, dialog->name};
}

std::optional<CopyTarget> ChooseName(StyleKind kind, const CopyTarget& proposal, HWND owner) {
    CInputBox box;
    box.caption = kind == StyleKind::Phrase ? "Phrase Style Name" : "Arpeggio Pattern Name";
    box.label = kind == StyleKind::Phrase ? "New Track" : "New Pattern";
    box.text = proposal.name;
    if (!box.DoModal(owner)) return std::nullopt;
    // The user chooses just the name here; the variation stays the proposed one.
    return CopyTarget{proposal.variation, box.text};
}

std::optional<CopyTarget> ChooseForTrack(const Watched<StyleDat>& style, TrackId id, HWND owner) {
    StyleKind kind;
    int source;
    CopyTarget proposal;
    {
        const ArrangerLock lock;
        const StyleTrack* track = style.Get() ? style.Get()->FindTrack(id) : nullptr;
        if (!track) return std::nullopt;
        kind = style.Get()->kind;
        source = track->variation;
        proposal = ProposeTrackCopy(*style.Get(), *track);
    }
    // The proposal made above serves ChooseName alone. ChooseVariation takes the lock again and
    // makes its own from the source variation.
    return kind == StyleKind::Style ? ChooseVariation(style, source, owner) : ChooseName(kind, proposal, owner);
}

}  // namespace

std::optional<VariationCopyAnswer> AskVariationCopy(const Watched<StyleDat>& style, int source, HWND owner) {
    const std::optional<CopyTarget> target = ChooseVariation(style, source, owner);
    if (!target) return std::nullopt;
    if (!IsInUse(style, *target)) return VariationCopyAnswer{*target};
    const auto reuse = platform::AskYesNoCancel(kReuseQuestion, kReuseCaption, platform::Icon::Question, owner);
    if (!reuse) return std::nullopt;
    // Yes keeps the target, and No returns it marked as skipped. Cancel has already returned
    // nothing.
    return VariationCopyAnswer{*target, !*reuse};
}

std::optional<CopyTarget> AskTrackCopy(const Watched<StyleDat>& style, TrackId track, HWND owner) {
    std::optional<CopyTarget> target = ChooseForTrack(style, track, owner);
    // With a single track there is no next one to go on with, so No ends the copy just as a cancel
    // does.
    if (target && IsInUse(style, *target) &&
        !platform::AskYesNo(kReuseQuestion, kReuseCaption, platform::Icon::Question, owner)) {
        return std::nullopt;
    }
    return target;
}
