// Takes the MIDI data that the user drags from the host onto a tab. [user-interface thread]
#pragma once

#include "Durnival/data/PageMessage.h"
#include "Durnival/data/formats/DroppedMidi.h"
#include "platform/ui/Window.h"
#include "shared/Module.h"

/// A tab holds one from `com::Make`, since the system holds references of its own.
class CMidiDragDrop final : public com::Object<IDropTarget>, ui::Window {
public:
    /// Takes the drops on the tab and on its controls, until that window is destroyed. After each, the tab is sent
    /// `message`. Where the host's thread cannot have drag and drop, nothing happens.
    void RegisterPage(HWND tab, DropMessage message);

    /// What the last drop that could be read has brought; before the first, data without tracks.
    com::Ptr<DroppedMidi> Dropped() const { return dropped_; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) noexcept override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) noexcept override;
    HRESULT STDMETHODCALLTYPE DragLeave() noexcept override { return S_OK; }
    /// Always answers that nothing was taken, so that the host never removes what was dragged.
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) noexcept override;

private:
    ui::Answer OnMessage(const ui::Message& message) override;
    void Revoke();

    ModuleUse moduleUse_;
    UINT message_ = 0;
    bool registered_ = false;
    bool draggingMidi_ = false;
    com::Ptr<DroppedMidi> dropped_ = com::Make<DroppedMidi>();
};
