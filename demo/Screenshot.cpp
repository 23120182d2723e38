/*
 * Copies a window's pixels from the screen into a memory bitmap and encodes that as PNG through
 * the Windows Imaging Component. COM must be initialised on the calling thread, and a failing COM
 * step ends the work through Check.
 */
#include "demo/Screenshot.h"

#include <shlwapi.h>
#include <wincodec.h>

#include "platform/base/Failure.h"
#include "platform/gdi/Surface.h"

namespace tolvan::demo {

void SaveScreenshot(HWND window, const std::wstring& path) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const Surface image(bounds.right - bounds.left, bounds.bottom - bounds.top);
    // DCX_WINDOW takes in the frame and puts the origin at the window's corner, which matches the
    // size from GetWindowRect.
    HDC screen = GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE);
    BitBlt(image.Dc(), 0, 0, image.Width(), image.Height(), screen, 0, 0, SRCCOPY);
    ReleaseDC(window, screen);

    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> bitmap;
    ComPtr<IStream> file;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(factory.GetAddressOf())));
    Check(factory->CreateBitmapFromHBITMAP(static_cast<HBITMAP>(GetCurrentObject(image.Dc(), OBJ_BITMAP)),
                                           nullptr, WICBitmapIgnoreAlpha, bitmap.GetAddressOf()));
    // STGM_CREATE replaces an existing file, even if a later step fails.
    Check(SHCreateStreamOnFileW(path.c_str(), STGM_CREATE | STGM_WRITE, file.GetAddressOf()));
    Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.GetAddressOf()));
    Check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache));
    Check(encoder->CreateNewFrame(frame.GetAddressOf(), nullptr));
    Check(frame->Initialize(nullptr));
    Check(frame->WriteSource(bitmap.Get(), nullptr));
    // The frame has to be committed before the encoder, which then completes the file.
    Check(frame->Commit());
    Check(encoder->Commit());
}

}  // namespace tolvan::demo
