#pragma once

#include <ocidl.h>

#include <functional>

#include "platform/ole/StartUp.h"

namespace tolvan {

// Loads and saves the control's settings in a host's property bag, stream or storage.
// Settings that cannot be loaded are reported and give a control with the defaults, so that the host's form
// still opens. A save that fails says so to the host as well.
class Persistence final : public OlePart<IPersistPropertyBag, IPersistStreamInit, IPersistStorage> {
public:
    Persistence(const Embedded& control, StartUp& startUp) : OlePart(control), m_StartUp(startUp) {}

    void MarkDirty() { m_Dirty = true; }

    STDMETHODIMP GetClassID(CLSID* result) override;
    STDMETHODIMP IsDirty() override { return m_Dirty ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override;

    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* result) override;

    STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage* newHome) override;
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

private:
    HRESULT LoadWith(const std::function<MemoryBag()>& read);
    HRESULT SaveWith(bool clearDirty, const std::function<HRESULT(const MemoryBag&)>& write);

    StartUp& m_StartUp;
    bool m_Dirty = false;
};

}  // namespace tolvan
