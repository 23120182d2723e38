/*
 * Moves settings between the control and a host's property bag, stream or storage. Each load goes
 * through LoadWith, which reads everything into a bag before StartUp gets it; each save goes
 * through SaveWith, which lets the content fill a bag before the host's medium is written. Stream
 * and storage share one block format, which a storage keeps in a single named stream.
 */
#include "platform/ole/Persistence.h"

#include "platform/base/Numbers.h"
#include "platform/com/Results.h"
#include "platform/ole/HostBag.h"
#include "platform/ole/SettingsStream.h"

namespace tolvan {
namespace {

constexpr const wchar_t* kStreamName = L"Contents";

HRESULT WriteAll(const std::string& bytes, IStream& stream) {
    ULONG written = 0;
    const HRESULT outcome = stream.Write(bytes.data(), Narrow<ULONG>(bytes.size()), &written);
    // A stream may take fewer bytes than it was given and still report success. If it takes 60 of
    // 100, the save has to fail.
    return SUCCEEDED(outcome) && written != bytes.size() ? STG_E_MEDIUMFULL : outcome;
}

}  // namespace

HRESULT Persistence::LoadWith(const std::function<MemoryBag()>& read) {
    // A load from within the control's own start would replace the settings that are being read.
    if (m_StartUp.IsUnderWay()) return E_UNEXPECTED;
    const auto alive = m_Control.KeepAlive();
    MemoryBag settings;
    // When reading fails, the bag stays empty but is still passed on, so the content is asked to
    // read properties from an empty bag, not to initialise new ones.
    Guarded(m_Control.Class.Reporter, L"UserControl_ReadProperties", [&] { settings = read(); });
    m_Dirty = false;
    m_StartUp.Initialise(std::move(settings));
    return S_OK;
}

HRESULT Persistence::SaveWith(bool clearDirty, const std::function<HRESULT(const MemoryBag&)>& write) {
    const auto alive = m_Control.KeepAlive();
    // A control that has not started has not yet taken over its loaded settings, and would write
    // others in their place.
    m_StartUp.EnsureStarted();
    // Remains the answer if the content or the encoding fails before anything is written.
    HRESULT outcome = STG_E_CANTSAVE;
    Guarded(m_Control.Class.Reporter, L"UserControl_WriteProperties", [&] {
        MemoryBag settings;
        m_Control.Content->WriteProperties(settings);
        outcome = write(settings);
    });
    if (SUCCEEDED(outcome) && clearDirty) m_Dirty = false;
    return outcome;
}

HRESULT Persistence::GetClassID(CLSID* result) { return Give(m_Control.Class.Id, result); }

HRESULT Persistence::InitNew() {
    // Unlike a load, which starts a running control over, this is refused once the control has had
    // its settings.
    if (m_StartUp.IsInitialised() || m_StartUp.IsUnderWay()) return E_UNEXPECTED;
    m_StartUp.Initialise(std::nullopt);
    return S_OK;
}

HRESULT Persistence::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    return LoadWith([&] { return CopyFromHost(*bag, log, *m_Control.Content); });
}

HRESULT Persistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    return SaveWith(clearDirty, [&](const MemoryBag& settings) { return CopyToHost(settings, *bag); });
}

HRESULT Persistence::Load(IStream* stream) {
    if (!stream) return E_POINTER;
    return LoadWith([&] { return ReadSettings(*stream); });
}

HRESULT Persistence::Save(IStream* stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    return SaveWith(clearDirty,
                    [&](const MemoryBag& settings) { return WriteAll(EncodeSettings(settings), *stream); });
}

HRESULT Persistence::GetSizeMax(ULARGE_INTEGER* result) {
    // Encodes everything to learn the exact size, and leaves the dirty flag alone.
    return SaveWith(false, [&](const MemoryBag& settings) {
        return Give({.QuadPart = EncodeSettings(settings).size()}, result);
    });
}

HRESULT Persistence::Load(IStorage* storage) {
    if (!storage) return E_POINTER;
    return LoadWith([&] {
        ComPtr<IStream> stream;
        // A storage without this stream fails inside what LoadWith guards, so the control still
        // opens.
        Check(storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                  stream.GetAddressOf()));
        return ReadSettings(*stream.Get());
    });
}

// The former contents go only once the new ones are known to be good.
HRESULT Persistence::Save(IStorage* storage, BOOL sameAsLoad) {
    if (!storage) return E_POINTER;
    // A copy saved to another storage leaves the control dirty with regard to its own.
    return SaveWith(sameAsLoad, [&](const MemoryBag& settings) {
        const std::string bytes = EncodeSettings(settings);
        ComPtr<IStream> stream;
        const DWORD mode = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;
        const HRESULT created = storage->CreateStream(kStreamName, mode, 0, 0, stream.GetAddressOf());
        return FAILED(created) ? created : WriteAll(bytes, *stream.Get());
    });
}

HRESULT Persistence::SaveCompleted(IStorage* newHome) {
    // The storage just written is now the control's own, so nothing is left unsaved.
    if (newHome) m_Dirty = false;
    return S_OK;
}

}  // namespace tolvan
