#pragma once

#include <ocidl.h>

#include "platform/com/Results.h"
#include "platform/ole/StartUp.h"

namespace tolvan {

// The control's picture and its size, for a container that draws the control itself: a designer, a printer.
class ViewObject final : public OlePart<IViewObject2> {
public:
    ViewObject(const Embedded& control, StartUp& startUp) : OlePart(control), m_StartUp(startUp) {}

    void Changed();
    HRESULT SetExtent(DWORD aspect, const SIZEL* extent);

    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC target, const RECTL* bounds,
                      const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** result) override {
        return Decline(result);
    }
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* result) override;

private:
    StartUp& m_StartUp;
    SIZE m_Extent{};  // As the container gave it, which is finer than pixels.
    ComPtr<IAdviseSink> m_Sink;
    DWORD m_AdviseFlags = 0;
};

}  // namespace tolvan
