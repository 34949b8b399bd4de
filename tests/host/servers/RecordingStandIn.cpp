// A server whose filter and page record what they are given, and fail on request.
#include "shared/ComServer.h"
#include "shared/Text.h"
#include "tests/host/servers/Products.h"
#include "tests/host/servers/Recorder.h"

namespace {

// One for the whole DLL, shared by all filters and pages that it creates. The counts add up over
// them, while a pointer such as filter is that of the latest one.
host::Recorder recorder;

// Notes a call and decides its answer. The methods do their work first and call this last, so a
// call that is told to fail still leaves its traces.
HRESULT Record(const std::string& call, const std::string& arguments = {}) {
    recorder.calls.push_back(call + arguments);
    // The name is compared without its arguments: "OnEvents" fails whether the entry reads
    // "OnEvents 0 479" or "OnEvents 480 959".
    return call == recorder.failing ? E_FAIL : S_OK;
}

template <class Item, class Queue>
void PutOut(std::vector<Item>& items, Queue* output) {
    // The list is emptied as it is taken, so its items go out once. OnStart, OnLoop, OnStop and
    // OnEvents share one list, and the first of them to be called gets it.
    for (const Item& item : std::exchange(items, {})) output->Add(&item);
}

template <class Item, class Queue>
void TakeIn(std::vector<Item>& items, Queue* input, Queue* output) {
    // Each item is kept for the test, and passed on unchanged if the recorder echoes.
    ForEachInQueue<Item>(input, [&](const Item& item) {
        items.push_back(item);
        if (recorder.echoes) output->Add(&item);
    });
}

/// Its identity is not its filter face, so that a mix-up of the two shows.
class Filter final : public com::Object<IPersistStream, IMfxEventFilter> {
public:
    Filter() {
        ++recorder.filters;
        // The identity is noted, not this pointer, so that a test can compare it with the IUnknown
        // that a host hands on.
        recorder.filter = Unknown();
    }
    ~Filter() override { --recorder.filters; }

    HRESULT STDMETHODCALLTYPE Connect(IUnknown* context) override {
        context_ = com::Ptr<IUnknown>{context};
        // A bare pointer for comparing; Disconnect lets go of context_ but leaves this one as it
        // is.
        recorder.context = context;
        return Record("Connect");
    }

    HRESULT STDMETHODCALLTYPE Disconnect() override {
        context_.Reset();
        return Record("Disconnect");
    }

    HRESULT STDMETHODCALLTYPE OnStart(Tick time, IMfxEventQueue* output) override {
        PutOut(recorder.output, output);
        return Record("OnStart", Format(" %d", time));
    }

    HRESULT STDMETHODCALLTYPE OnLoop(Tick restart, Tick stop, IMfxEventQueue* output) override {
        PutOut(recorder.output, output);
        return Record("OnLoop", Format(" %d %d", restart, stop));
    }

    HRESULT STDMETHODCALLTYPE OnStop(Tick time, IMfxEventQueue* output) override {
        PutOut(recorder.output, output);
        return Record("OnStop", Format(" %d", time));
    }

    HRESULT STDMETHODCALLTYPE OnEvents(Tick from, Tick thru, IMfxEventQueue* input, IMfxEventQueue* output) override {
        // The order shows in the output queue: first the items that were set, then the echoed
        // input, and last whatever onEvents adds. The function therefore finds both queues already
        // used.
        PutOut(recorder.output, output);
        TakeIn(recorder.input, input, output);
        if (recorder.onEvents) recorder.onEvents(*input, *output);
        return Record("OnEvents", Format(" %d %d", from, thru));
    }

    HRESULT STDMETHODCALLTYPE OnInput(IMfxDataQueue* input, IMfxDataQueue* output) override {
        PutOut(recorder.liveOutput, output);
        TakeIn(recorder.liveInput, input, output);
        return Record("OnInput");
    }

    HRESULT STDMETHODCALLTYPE Load(IStream* stream) override {
        // Runs before the answer is chosen, so the stream may have been read or written even when
        // Load is told to fail.
        if (recorder.onStream) recorder.onStream(*stream);
        return Record("Load");
    }

    HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) override {
        if (recorder.onStream) recorder.onStream(*stream);
        return Record("Save", Format(" %d", clearDirty));
    }

    HRESULT STDMETHODCALLTYPE GetClassID(GUID*) override { return Record("GetClassID"); }
    HRESULT STDMETHODCALLTYPE IsDirty() override { return Record("IsDirty"); }
    HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return Record("GetSizeMax"); }

private:
    void* FindFace(const GUID& iid) noexcept override {
        // Here failing holds the name of an interface instead of a call. No method records such a
        // name, so the two uses do not get in each other's way.
        const bool withheld = (iid == IMfxEventFilter::kIid && recorder.failing == "IMfxEventFilter") ||
                              (iid == IID_IPersistStream && recorder.failing == "IPersistStream");
        // Null says that the object has no such face; other interfaces are looked up as usual.
        return withheld ? nullptr : Object::FindFace(iid);
    }

    com::Ptr<IUnknown> context_;
};

/// 400 by 250 pixels, and without a window.
class Page final : public com::Object<IPropertyPage> {
public:
    Page() { ++recorder.pages; }
    ~Page() override { --recorder.pages; }

    HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite* site) override {
        site_ = com::Ptr<IPropertyPageSite>{site};
        recorder.site = site;
        return Record("SetPageSite");
    }

    HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown** objects) override {
        // With a count of 0 the array is not touched, so it may be null, and the page then holds
        // no object.
        object_ = com::Ptr<IUnknown>{count > 0 ? objects[0] : nullptr};
        recorder.pageObject = object_.Get();
        return Record("SetObjects", Format(" %lu", count));
    }

    HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO* info) override {
        info->size = {400, 250};
        // Notes the cb that the caller has set; of the structure itself only the size is filled
        // in.
        return Record("GetPageInfo", Format(" %lu", info->cb));
    }

    HRESULT STDMETHODCALLTYPE Activate(HWND parent, const RECT* rect, BOOL modal) override {
        // No window is created; the parent and the rectangle are merely noted, as in "Activate 0 0
        // 400 250 0".
        recorder.pageParent = parent;
        return Record("Activate",
                      Format(" %ld %ld %ld %ld %d", rect->left, rect->top, rect->right, rect->bottom, modal));
    }

    HRESULT STDMETHODCALLTYPE Deactivate() override { return Record("Deactivate"); }
    HRESULT STDMETHODCALLTYPE Show(UINT) override { return Record("Show"); }
    HRESULT STDMETHODCALLTYPE Move(const RECT*) override { return Record("Move"); }
    HRESULT STDMETHODCALLTYPE IsPageDirty() override { return Record("IsPageDirty"); }
    HRESULT STDMETHODCALLTYPE Apply() override { return Record("Apply"); }
    HRESULT STDMETHODCALLTYPE Help(const OLECHAR*) override { return Record("Help"); }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return Record("TranslateAccelerator"); }

private:
    void* FindFace(const GUID& iid) noexcept override {
        return recorder.failing == "IPropertyPage" ? nullptr : Object::FindFace(iid);
    }

    com::Ptr<IPropertyPageSite> site_;
    com::Ptr<IUnknown> object_;
};

// The ids are just keys into this table, since DllGetClassObject maps each request to one of the
// two.
constexpr ComServer kServer{.filter = {host::kModules[0].filterClassId, "", CreateObject<Filter>},
                            .page = {host::kModules[0].pageClassId, "", CreateObject<Page>}};

}  // namespace

STDAPI DllGetClassObject(const GUID& classId, const GUID& iid, void** out) {
    // Every module gets the same pair of classes: a request for Sorvat's page is answered with the
    // page registered under Pimbrel's id, and an id that is no page gives the filter.
    return kServer.GetClassObject(host::IsHostedPage(classId) ? kServer.page.id : kServer.filter.id, iid, out);
}

// Lets a test in the host reach the recorder inside this DLL. The pointer is good only while the
// DLL stays loaded.
extern "C" __declspec(dllexport) host::Recorder* GetRecorder() {
    return &recorder;
}
