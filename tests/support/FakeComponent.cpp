/*
 * Puts an object of the test in place of a registered component. The constructor registers a
 * factory under a new class id and points the ProgID at it; the destructor revokes it and restores
 * the registry.
 */
#include "support/FakeComponent.h"

#include <array>

#include "platform/com/ComObject.h"
#include "reports/basError.h"

namespace tolvan {
namespace {

class OneObjectFactory final : public ComObject<IClassFactory> {
public:
    explicit OneObjectFactory(IDispatch* object) : m_Object(object) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID id, void** result) override {
        // Everyone who creates the component gets this one object, with its state.
        return m_Object->QueryInterface(id, result);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    ComPtr<IDispatch> m_Object;
};

void PointAt(const std::wstring& progId, const std::wstring& classId) {
    RegSetValueW(HKEY_CLASSES_ROOT, (progId + L"\\CLSID").c_str(), REG_SZ, classId.c_str(), 0);
}

}  // namespace

FakeComponent::FakeComponent(const std::wstring& progId, IDispatch* object)
    : m_ProgId(progId),
      m_FormerClass(RegGetString(HKEY_CLASSES_ROOT, (progId + L"\\CLSID").c_str(), nullptr)) {
    CLSID id{};
    Check(CoCreateGuid(&id));
    Check(CoRegisterClassObject(id, Make<OneObjectFactory>(object).Get(), CLSCTX_INPROC_SERVER,
                                REGCLS_MULTIPLEUSE, &m_Registration));
    // A class id takes 38 characters with its braces, and one more for the null.
    std::array<wchar_t, 40> text{};
    StringFromGUID2(id, text.data(), text.size());
    PointAt(m_ProgId, text.data());
}

FakeComponent::~FakeComponent() {
    CoRevokeClassObject(m_Registration);
    // No former class means that the key was made here, so all of it goes.
    if (m_FormerClass.empty()) {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, m_ProgId.c_str());
    } else {
        PointAt(m_ProgId, m_FormerClass);
    }
}

}  // namespace tolvan
