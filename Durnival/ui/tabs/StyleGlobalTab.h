// The tab "Edit - Global Data": a style's name, meter and notes, and the names of its variations and channels.
// [user-interface thread]
#pragma once

#include "Durnival/ui/controls/StyleChooser.h"
#include "Durnival/ui/editing/StyleEdit.h"
#include "Durnival/ui/tabs/EditorTab.h"

class CStyleGlobal final : public EditorTab {
public:
    explicit CStyleGlobal(EditorPage& page);

    void RefreshStyleList();

private:
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
    ui::Answer OnMessage(const ui::Message& message) override;

    void OnSelectStyle();
    void ShowStyle();
    void FillVariationList();
    void EnableControls(std::optional<StyleKind> kind);
    ui::ListBox VariationList() const;
    std::vector<int> SelectedVariations() const;

    void OnButton(int id);
    void CreateStyle();
    void SetStyleName();
    void EditMeter();
    void TakeStyleInfo();
    void RenameVariations();
    void DuplicateVariations();
    void SetChannelNames(int first, int last);
    /// Tells the page; or, when another page has deleted the style, shows that and returns false.
    bool Edit(const Watched<StyleDat>& style, const StyleChange& change);

    StyleChooser styles_;
    std::vector<int> rowIds_;  ///< the variation of each row of the list
    bool showing_ = false;     ///< the texts are being changed by us, not by the user
};
