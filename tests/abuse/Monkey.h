#pragma once

#include <array>

#include "abuse/RandomValues.h"
#include "host/Form.h"
#include "support/FakeComponent.h"
#include "support/ManualClock.h"
#include "support/Scripted.h"

namespace tolvan {

// A host and a user who do random things to two grids, also from inside events, dialogs and error reports.
class Monkey {
public:
    explicit Monkey(unsigned seed);
    ~Monkey();

    void Step();
    // How often the grids raised an event.
    const std::map<std::wstring, int>& Heard() const { return m_Heard; }

private:
    using Slot = ComPtr<host::Site>;

    void Act();
    void Meddle();
    void Hear(const std::wstring& event, std::span<VARIANT> arguments);
    ComPtr<IDispatch> MakeDialog();
    ComPtr<IDispatch> MakeErrorHandler();

    void Replace(Slot& slot);
    void Fill(const Scripted& grid);
    void CallAnyMember(const Scripted& object);
    void Keep(const Variant& value);
    void Steer(host::Site& site);
    HWND AnyWindow(HWND grid);
    void UseMouse(HWND window);
    void UseKeyboard(HWND grid);

    ManualClock m_Clock;
    RandomValues m_Random;
    FakeComponent m_Dialog{L"MSComDlg.CommonDialog", MakeDialog().Get()};
    FakeComponent m_ErrorHandler{L"TolvanErrorHandler.ErrorHandler", MakeErrorHandler().Get()};
    ComPtr<host::Form> m_Form = Make<host::Form>(L"Abuse", 700, 400);
    std::array<Slot, 2> m_Slots;
    std::array<Scripted, 8> m_Kept;  // Items and collections, which may outlive their grid.
    std::map<std::wstring, int> m_Heard;
    int m_Meddlings = 0;  // Left for this step.
};

}  // namespace tolvan
