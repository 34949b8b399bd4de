// COM basics: interface ids, an owning pointer, a base for our objects, and the guard at every boundary.
#pragma once

#include <System.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/Failure.h"

namespace com {

/// Reads an id in its registry form, "{00000000-0000-0000-C000-000000000046}".
consteval GUID Guid(const char (&text)[39]) {
    const auto hex = [&](int first, int digits) {
        std::uint32_t value = 0;
        for (const char digit : std::string_view{text + first, std::size_t(digits)}) {
            value = value * 16 + (digit <= '9' ? digit - '0' : digit - 'A' + 10);
        }
        return value;
    };
    GUID id{hex(1, 8), std::uint16_t(hex(10, 4)), std::uint16_t(hex(15, 4)), {}};
    for (int i = 0; i < 8; ++i) id.Data4[i] = std::uint8_t(hex((i < 2 ? 20 : 21) + 2 * i, 2));
    return id;
}

/// The id of an interface. Those that we declare carry theirs as a member.
template <class Face>
inline constexpr GUID kIid = Face::kIid;

// clang-format off
template <> inline constexpr GUID kIid<IUnknown> = Guid("{00000000-0000-0000-C000-000000000046}");
template <> inline constexpr GUID kIid<IClassFactory> = Guid("{00000001-0000-0000-C000-000000000046}");
template <> inline constexpr GUID kIid<IStream> = Guid("{0000000C-0000-0000-C000-000000000046}");
template <> inline constexpr GUID kIid<IPersistStream> = Guid("{00000109-0000-0000-C000-000000000046}");
template <> inline constexpr GUID kIid<IDataObject> = Guid("{0000010E-0000-0000-C000-000000000046}");
template <> inline constexpr GUID kIid<IDropTarget> = Guid("{00000122-0000-0000-C000-000000000046}");
template <> inline constexpr GUID kIid<ISpecifyPropertyPages> = Guid("{B196B28B-BAB4-101A-B69C-00AA00341D07}");
template <> inline constexpr GUID kIid<IPropertyPageSite> = Guid("{B196B28C-BAB4-101A-B69C-00AA00341D07}");
template <> inline constexpr GUID kIid<IPropertyPage> = Guid("{B196B28D-BAB4-101A-B69C-00AA00341D07}");
// clang-format on

/// Owns one reference.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    /// Takes a reference of its own.
    explicit Ptr(T* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(other.Detach()) {}
    template <class Derived>
    Ptr(Ptr<Derived> other) : object_(other.Detach()) {}
    ~Ptr() { Reset(); }

    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over the caller's reference.
    static Ptr Adopt(T* object) {
        Ptr owner;
        owner.object_ = object;
        return owner;
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void Reset() {
        if (T* object = Detach()) object->Release();
    }
    T* Detach() { return std::exchange(object_, nullptr); }

    /// The place for a call's out parameter.
    T** Out() {
        Reset();
        return &object_;
    }
    void** VoidOut() { return reinterpret_cast<void**>(Out()); }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ptr<T> Make(Args&&... args) {
    return Ptr<T>::Adopt(new T(std::forward<Args>(args)...));
}

/// Another face of `object`; null when it has none, or when there is no object.
template <class Face, class Source>
Ptr<Face> Query(Source* object) {
    void* face = nullptr;
    if (!object || FAILED(object->QueryInterface(kIid<Face>, &face))) return nullptr;
    return Ptr<Face>::Adopt(static_cast<Face*>(face));
}

/// Implements IUnknown for the listed faces, of which the first is the object's identity. Starts with one reference.
template <class Identity, class... Others>
class Object : public Identity, public Others... {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& iid, void** out) noexcept override {
        if (!out) return E_POINTER;
        *out = FindFace(iid);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() noexcept override {
        const ULONG left = --references_;
        if (left == 0) OnLastRelease();
        return left;
    }

    IUnknown* Unknown() { return static_cast<Identity*>(this); }
    ULONG References() const { return references_; }

protected:
    Object() = default;
    virtual ~Object() = default;

    /// Override to answer further ids, or fewer.
    virtual void* FindFace(const GUID& iid) noexcept {
        void* face = iid == kIid<IUnknown> || iid == kIid<Identity> ? static_cast<Identity*>(this) : nullptr;
        ((face = iid == kIid<Others> ? static_cast<Others*>(this) : face), ...);
        return face;
    }

    virtual void OnLastRelease() noexcept { delete this; }

private:
    std::atomic<ULONG> references_ = 1;
};

/// An object that lives on the stack or in its owner, and whose references are only counted.
template <class... Faces>
class Embedded : public Object<Faces...> {
protected:
    void OnLastRelease() noexcept override {}
};

/// Runs `body` so that no exception gets out: the answer is the body's own (S_OK if it has none), E_OUTOFMEMORY, or
/// E_FAIL after `report` has been given the failure's text.
template <class Body, class Report>
HRESULT Guarded(Body&& body, Report&& report) noexcept {
    try {
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                return S_OK;
            } else {
                return body();
            }
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (const Failure& failure) {
            report(failure.text.c_str());
        } catch (const std::exception& error) {
            report(error.what());
        }
    } catch (...) {  // of an unknown kind, or from the report itself: the result has to say it all
        return E_FAIL;
    }
    return E_FAIL;
}

template <class Body>
HRESULT Guarded(Body&& body) noexcept {
    return Guarded(std::forward<Body>(body), [](const char*) {});
}

}  // namespace com
