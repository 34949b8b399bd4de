/*
 * Loads a module's DLL, creates its effect through the exported factory, and drives it against a
 * ModuleContext. Events go in through Receive, playAction moves the time on, and what the module
 * sends gathers in the context, from which Block, Input and Play take it. Open must come before
 * these three, since it sets the context that they read. ViewFrame puts the module's view into a
 * child window and fits the frame around it.
 */
#include "tests/host/windows/MidiModule.h"

#include "tests/host/Track.h"
#include "tests/host/windows/User.h"

namespace host {
namespace {

ui::Control MakeLabel(HWND parent, const char* text, DWORD style, const RECT& bounds) {
    const ui::Control label{CreateWindowExA(WS_EX_CONTROLPARENT, "Static", text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                                            0, parent, nullptr, nullptr, nullptr)};
    label.Send(WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)));
    label.SetBounds(bounds);
    return label;
}

}  // namespace

// The DLL is loaded first and, as members go in reverse order, unloaded only after `effect_` has
// been released.
MidiModule::MidiModule(const ModuleProduct& product) : dll_(DistFile(product.name + std::string{".dll"})) {
    Require(Factory()->createInstance(product.classId, IMidiEffect::kIid, effect_.VoidOut()), "createInstance");
}

com::Ptr<IPluginFactory> MidiModule::Factory() const {
    return com::Ptr<IPluginFactory>::Adopt(dll_.Export<IPluginFactory*()>("GetPluginFactory")());
}

void MidiModule::Open(ModuleContext& context) {
    context_ = &context;
    Require(effect_->initialize(context.Unknown()), "initialize");
    Require(effect_->configure(0), "configure");
}

void MidiModule::Receive(HostEvents events) const {
    for (HostMidiEvent& event : events) Require(effect_->receiveEvent(&event), "receiveEvent");
}

HostEvents MidiModule::Block(Tick from, Tick to, HostEvents input) const {
    Receive(std::move(input));
    Require(effect_->playAction(from, to, 0), "playAction");
    // Takes the timed events and leaves the list empty for the next call. Live ones stay in the
    // context until Input takes them.
    return std::exchange(context_->sentTimed, {});
}

HostEvents MidiModule::Input(Tick to, HostEvents input) const {
    // The counterpart of Block: the events are marked as immediate, playAction gets 1 as its last
    // argument, and only live events are returned.
    for (HostMidiEvent& event : input) event.immediate = true;
    Receive(std::move(input));
    Require(effect_->playAction(0, to, 1), "playAction");
    return std::exchange(context_->sentLive, {});
}

HostEvents MidiModule::Play(HostEvents song, Tick end, Tick blockLength) const {
    Require(effect_->startAction(0), "startAction");
    Receive(std::move(song));
    // The last block is cut at `end`: 1000 ticks in blocks of 480 give 0-480, 480-960 and
    // 960-1000. `blockLength` must be above 0, or the loop does not end.
    for (Tick from = 0; from < end; from += blockLength) {
        Require(effect_->playAction(from, std::min(from + blockLength, end), 0), "playAction");
    }
    Require(effect_->stopAction(end), "stopAction");
    // Read after stopAction, so that events sent while stopping are included.
    return std::exchange(context_->sentTimed, {});
}

Bytes MidiModule::Chunk() const {
    std::int32_t size = 0;
    // The first call has no buffer and only asks for the size. An empty chunk needs no second
    // call.
    Require(As<IPersistentChunk>()->getChunk(nullptr, &size), "getChunk");
    Bytes chunk(size);
    if (size > 0) Require(As<IPersistentChunk>()->getChunk(chunk.data(), &size), "getChunk");
    return chunk;
}

ModuleResult MidiModule::SetChunk(const Bytes& chunk) const {
    return As<IPersistentChunk>()->setChunk(chunk.data(), std::int32_t(chunk.size()));
}

std::string MidiModule::Skin() const {
    std::int32_t size = 0;
    Require(As<IUIFactory>()->readSkinTemplate("editor", nullptr, nullptr, &size), "readSkinTemplate");
    std::string skin(size, '\0');
    Require(As<IUIFactory>()->readSkinTemplate("editor", nullptr, skin.data(), &size), "readSkinTemplate");
    return skin;
}

ViewFrame::ViewFrame(const MidiModule& module, const std::string& title) : Frame(title) {
    MakeLabel(window_, " Preset", SS_SUNKEN | SS_CENTERIMAGE, {5, 5, 145, 25});
    viewWindow_ = MakeLabel(window_, "", SS_NOTIFY | WS_CLIPCHILDREN, {});

    RECT rect{};
    Require(module.As<IViewFactory>()->createView("MFC_VIEW", &rect, view_.Out()), "createView");
    Require(view_->attachToParent(viewWindow_.Handle()), "attachToParent");
    // Read only after the attach, since the view window was made with an empty rectangle.
    const RECT bounds = viewWindow_.Bounds();
    ShowWithClientSize({bounds.right, bounds.bottom});
    Pump();
}

}  // namespace host
