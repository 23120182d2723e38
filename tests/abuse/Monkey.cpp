/*
 * Puts two grids on one form through seeded random acts: mouse and keyboard messages, calls picked
 * from the type library, container verbs and refills. Step sets a budget and runs Act, which rolls
 * for one act; events, the fake dialog and the error handler call Meddle, which may run Act again
 * inside the first. Such an inner act can close or replace the grid in use, so slots are copied
 * before use and looked at again afterwards. Keep collects objects met on the way, and later acts
 * call their members even when their grid has gone.
 */
#include "abuse/Monkey.h"

#include <gtest/gtest.h>

#include "host/Bag.h"
#include "platform/com/DynamicObject.h"
#include "reports/basError.h"
#include "support/UserInput.h"
#include "voDizevareVodi/voDizevareVodi.h"

namespace tolvan {
namespace {

constexpr DISPID kFirstOwnMember = DISPID_VALUE;  // Below it are About, _NewEnum and the system's.
// With the lower bound this limits CallAnyMember to ids 0 to 1000. IUnknown's and IDispatch's own
// methods, numbered from 0x60000000 in a type library, fall outside.
constexpr DISPID kLastOwnMember = 1000;

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The root goes in unconditionally, so the list is never empty and AnyWindow can draw an index
// from its size. EnumChildWindows reaches grandchildren too.
std::vector<HWND> VisibleTree(HWND root) {
    std::vector<HWND> windows{root};
    EnumChildWindows(root, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace

// The slots start empty; Act fills one when it first picks it. The calendar's name must match what
// Replace puts in MonthView.
Monkey::Monkey(unsigned seed) : m_Random(seed, [this] { Meddle(); }) { m_Form->AddMonthView(L"Calendar"); }

Monkey::~Monkey() {
    // Must come before Close: events raised while the form goes down still reach Meddle, which
    // with no budget left returns at once.
    m_Meddlings = 0;
    m_Form->Close();
}

void Monkey::Step() {
    // Bounds the recursion. Act can raise an event that meddles and acts again, but at most four
    // meddlings happen per step, those during the message drain included.
    m_Meddlings = 4;
    Act();
    m_Clock.Advance(m_Random.Below(20));
    DrainMessages();
}

void Monkey::Meddle() {
    if (m_Meddlings == 0 || !m_Random.OneIn(6)) return;
    --m_Meddlings;
    // A copy, not a reference, so the site stays alive even if something started below replaces
    // the slot.
    const Slot slot = m_Slots[m_Random.Below(2)];
    const Scripted grid(Variant(slot ? slot->Members().Dispatch() : nullptr));
    // Nine times in ten a meddling is an ordinary act. With a grid present and budget left, a call
    // closes it once in 180 times: 6 by 10 by 3.
    if (!grid || !m_Random.OneIn(10)) return Act();
    if (m_Random.OneIn(3)) return slot->Close();
    grid.Child(m_Random.Pick({L"Properties", L"Categories"})).Do(L"Clear");
}

// While it uses the mouse or the keyboard the host holds no reference but the site's, so closing that is the
// end.
void Monkey::Act() {
    Slot& slot = m_Slots[m_Random.Below(2)];
    // The reference above lets Replace write the slot; this copy keeps the site alive when a
    // nested act swaps the slot meanwhile.
    const Slot site = slot;
    // Makes its reference only in the branches that call it, so none is held during mouse and
    // keyboard input.
    const auto grid = [&] { return Scripted(Variant(site->Members().Dispatch())); };
    // The bounds below add up: 35 in 100 for the mouse, 20 keyboard, 13 a member of the grid, 20
    // one of a kept object, 4 container, 2 refill, 5 Update and 1 the error switch.
    const int dice = m_Random.Below(100);
    const auto failure = Attempt([&] {
        if (!site || !site->Window() || m_Random.OneIn(300)) return Replace(slot);
        if (dice < 35) return UseMouse(AnyWindow(site->Window()));
        if (dice < 55) return UseKeyboard(site->Window());
        if (dice < 68) return CallAnyMember(grid());
        if (dice < 88) return CallAnyMember(Scripted(m_Kept[m_Random.Below(m_Kept.size())]));
        if (dice < 92) return Steer(*site.Get());
        if (dice < 94) return Fill(grid());
        if (dice < 99) return void(grid().Do(L"Update"));
        bSilentError = m_Random.OneIn(3);
    });
    if (failure) ADD_FAILURE() << "error " << failure->Number << " reached the host";
}

void Monkey::Hear(const std::wstring& event, std::span<VARIANT> arguments) {
    ++m_Heard[event];
    for (VARIANT& argument : arguments) {
        // Kept before the switch below may take the object out of the event.
        if (argument.vt == (VT_BYREF | VT_DISPATCH)) Keep(argument);
        if (!m_Random.OneIn(20)) continue;
        switch (argument.vt) {
            case VT_BYREF | VT_BOOL: *argument.pboolVal = VARIANT_TRUE; break;
            case VT_BYREF | VT_I2: *argument.piVal = m_Random.Pick<short>({0, -1, VK_RETURN, VK_DOWN}); break;
            case VT_BYREF | VT_R4: *argument.pfltVal = m_Random.Pick({-1.F, 1e30F, NAN}); break;
            // Leaves null in the event's argument, as a handler that sets it to Nothing, and
            // passes the old pointer on to Adopt.
            case VT_BYREF | VT_DISPATCH: Adopt(std::exchange(*argument.ppdispVal, nullptr)); break;
            default: break;
        }
    }
    // The grid is still waiting for its event to return, so a nested act may clear or close it in
    // the middle of its own work.
    Meddle();
}

ComPtr<IDispatch> Monkey::MakeDialog() {
    const auto dialog = Make<DynamicObject>();
    for (const wchar_t* name :
         {L"ShowOpen", L"ShowFont", L"ShowColor", L"Filename", L"Filter", L"Flags", L"CancelError", L"Color",
          L"FontName", L"FontSize", L"FontBold", L"FontItalic", L"FontStrikethru", L"FontUnderline"}) {
        // Methods and properties share one answer, and each access meddles first, so the grid can
        // change while it talks to its dialog. One answer in five is a random value instead of a
        // number.
        dialog->Define(name, [this](auto) {
            Meddle();
            return m_Random.OneIn(5) ? m_Random.Any() : Variant(9);
        });
    }
    return dialog;
}

// Reports are in order here, except of an exception that the library did not mean to throw.
ComPtr<IDispatch> Monkey::MakeErrorHandler() {
    const auto handler = Make<DynamicObject>();
    handler->Define(L"RaiseError", [this](std::span<VARIANT> arguments) {
        // Needs at least five arguments: the error's number at index 2, and its text at index 4
        // for the failure message.
        EXPECT_NE(Variant(arguments[2]).ToInt32(), kInternalError) << Variant(arguments[4]).ToText();
        Meddle();
        return Variant();
    });
    return handler;
}

void Monkey::Replace(Slot& slot) {
    if (const Slot old = slot) old->Close();
    const host::SiteOptions options{!m_Random.OneIn(8), !m_Random.OneIn(8), !m_Random.OneIn(4),
                                    m_Random.OneIn(2)};
    // Side by side on the form: the first slot spans 0 to 300, the second 350 to 650.
    const long left = &slot == m_Slots.data() ? 0 : 350;
    const Scripted grid(ComPtr<IDispatch>(Make<voDizevareVodi>().Get()));
    const Slot site = m_Form->Embed(grid.Dispatch(), {left, 0, left + 300, 200}, options);
    site->Events().OnAny = [this](const std::wstring& event, auto arguments) { Hear(event, arguments); };
    // A nested act may have filled the slot since the old site was closed. That site is closed
    // here, or it would stay on the form with no slot leading to it.
    if (const Slot meanwhile = std::exchange(slot, site)) meanwhile->Close();
    for (const wchar_t* setting : {L"OrderStyle", L"OfficeButtons", L"ScrollAbleDescription"})
        grid.Put(setting, m_Random.Below(2));
    grid.Put(L"MonthView", L"Calendar");
    Fill(grid);
}

// Rows that make sense, so that the editors get used.
void Monkey::Fill(const Scripted& grid) {
    const Scripted categories = grid.Child(L"Categories");
    const Scripted properties = grid.Child(L"Properties");
    const std::wstring category = m_Random.Key();
    Keep(categories.Do(L"Add", category, category));
    for (int count = m_Random.Below(20); count > 0; --count) {
        const std::wstring key = m_Random.Key();
        int action = m_Random.Below(cActionCustomDialog + 1);
        if (action == cActionFolder && !m_Random.OneIn(20)) action = cActionColor;  // Its dialog is slow.
        // The last argument's length falls with the count: 19 rows start at 760 characters and end
        // at 40.
        const Scripted item =
            properties.Child(L"Add", key, key, 1, 2, action, category, std::wstring(40 * count, L'x'));
        if (item && action == cActionEnum) item.Extend(cExEnumList, L"1;One|2;Two|3;Three");
        if (item && m_Random.OneIn(4)) item.Extend(cExValidity, m_Random.Any());
        Keep(item.Dispatch());
    }
    Keep(m_Random.Pick({categories.Dispatch(), properties.Dispatch()}));
    grid.Do(L"Update");
}

void Monkey::Keep(const Variant& value) {
    if (value.vt != VT_DISPATCH || !value.pdispVal) return;
    ComPtr<ITypeInfo> type;
    // Fonts and pictures are the system's objects, and CallAnyMember can do nothing with an object
    // that has no type information.
    const bool ours = !Query<IFont>(value.pdispVal) && !Query<IPicture>(value.pdispVal) &&
                      value.pdispVal->GetTypeInfo(0, 0, type.GetAddressOf()) == S_OK;
    // The exchange releases the old object only after the new one is in place, so whatever that
    // release sets off finds a complete entry.
    if (ours) std::exchange(m_Kept[m_Random.Below(m_Kept.size())], Scripted(value));
}

// The type library tells which members there are and how many arguments each takes.
void Monkey::CallAnyMember(const Scripted& object) {
    if (!object) return;
    ComPtr<ITypeInfo> type;
    TYPEATTR* attributes = nullptr;
    FUNCDESC* borrowed = nullptr;
    Check(object.Dispatch()->GetTypeInfo(0, 0, type.GetAddressOf()));
    Check(type->GetTypeAttr(&attributes));
    Check(type->GetFuncDesc(m_Random.Below(attributes->cFuncs), &borrowed));
    // A copy, since the description is released next. Its plain numbers stay valid, its pointers
    // do not.
    const FUNCDESC member = *borrowed;
    type->ReleaseFuncDesc(borrowed);
    type->ReleaseTypeAttr(attributes);
    if (member.memid < kFirstOwnMember || member.memid > kLastOwnMember) return;

    // Owns the arguments; the list below borrows them, some by address. So it gets its full size
    // now and must outlive Invoke.
    std::vector<Variant> values(member.cParams);
    std::vector<VARIANT> arguments;
    for (Variant& value : values) {
        value = m_Random.Any();
        // Wine's DispInvoke never releases the arguments before one that it cannot convert.
        if (value.IsObject() && member.cParams > 2) value = Variant::Missing();
        arguments.push_back(m_Random.OneIn(4) ? ByRef(VT_VARIANT, &value) : value);
    }
    DISPID named = DISPID_PROPERTYPUT;
    // Puts by value (4) and by reference (8) both count, methods (1) and gets (2) do not. A put
    // must name its value DISPID_PROPERTYPUT, and the flag doubles as the count of named
    // arguments, 1 or 0.
    const bool put = member.invkind >= INVOKE_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), &named, static_cast<UINT>(arguments.size()), put};
    Variant result;
    EXPECT_EQ(object.Dispatch()->Invoke(member.memid, IID_NULL, 0, member.invkind, &parameters, &result,
                                        nullptr, nullptr),
              S_OK)
        << "member " << member.memid << ", last argument of type " << (values.empty() ? 0 : values[0].vt);
    Keep(result);
}

// What a container does.
void Monkey::Steer(host::Site& site) {
    const auto control = Query<IOleObject>(site.Members().Dispatch());
    switch (m_Random.Below(12)) {
        // Four times in five the handle is null and nothing is destroyed. Otherwise the window
        // goes without Close, and Act replaces a site it finds without one.
        case 0: return void(DestroyWindow(m_Random.OneIn(5) ? site.Window() : nullptr));
        case 1: return void(SetFocus(m_Form->hwnd()));
        case 2:
            control->DoVerb(OLEIVERB_HIDE, nullptr, &site, 0, nullptr, nullptr);
            return void(control->DoVerb(OLEIVERB_UIACTIVATE, nullptr, &site, 0, nullptr, nullptr));
        // Saves into a fresh bag and loads it back into the same control while that is running.
        case 3: {
            const auto bag = Make<host::Bag>();
            Query<IPersistPropertyBag>(control.Get())->Save(bag.Get(), TRUE, TRUE);
            return void(Query<IPersistPropertyBag>(control.Get())->Load(bag.Get(), nullptr));
        }
        case 4:
            return site.Move({0, 0, m_Random.Pick({-5, 0, 1, 17, 900}), m_Random.Pick({-5, 0, 1, 17, 700})});
        // Seven rolls in twelve end here, with widths of 150 to 399 and heights of 100 to 349.
        default: return site.Move({10, 10, 150 + m_Random.Below(250), 100 + m_Random.Below(250)});
    }
}

// One of the grid's, or of a pop-up that is open.
HWND Monkey::AnyWindow(HWND grid) {
    std::vector<HWND> tops;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&tops));
    // The form is a top-level window of this thread too; what remains is taken for pop-ups.
    std::erase(tops, m_Form->hwnd());
    const bool popUp = !tops.empty() && !m_Random.OneIn(4);
    if (!popUp && m_Random.OneIn(2)) return grid;
    const std::vector<HWND> windows = VisibleTree(popUp ? tops.front() : grid);
    return windows[m_Random.Below(windows.size())];
}

void Monkey::UseMouse(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // The extra 1 reaches one pixel past the edge and keeps the range above zero for an empty
    // client area.
    const int x =
        m_Random.OneIn(30) ? m_Random.Pick({SHRT_MIN, -1, SHRT_MAX}) : m_Random.Below(client.right + 1);
    const int y =
        m_Random.OneIn(30) ? m_Random.Pick({SHRT_MIN, -1, SHRT_MAX}) : m_Random.Below(client.bottom + 1);
    using Gesture = std::initializer_list<UINT>;
    // The vector copies the picked messages, because the array behind an initializer_list would be
    // gone before the loop body runs. Several gestures are left incomplete, such as a press
    // without a release.
    for (const UINT message : std::vector(m_Random.Pick<Gesture>(
             {{WM_LBUTTONDOWN, WM_LBUTTONUP},
              {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP},
              {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
              {WM_LBUTTONDOWN},
              {WM_MOUSEMOVE},
              {WM_LBUTTONUP},
              {WM_RBUTTONDOWN},
              {WM_MBUTTONDOWN, WM_MBUTTONUP},
              {WM_MOUSEWHEEL}}))) {
        // A turn of 1 is a small part of a notch, which is 120.
        const WORD turn = message == WM_MOUSEWHEEL ? m_Random.Pick({WHEEL_DELTA, -WHEEL_DELTA, 1}) : 0;
        SendMouse(window, message, x, y, MAKEWPARAM(m_Random.Pick({0, MK_LBUTTON}), turn));
    }
}

void Monkey::UseKeyboard(HWND grid) {
    const int key = m_Random.Pick<int>({VK_UP, VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN, VK_DELETE, VK_BACK,
                                        VK_ESCAPE, VK_TAB, VK_SPACE, VK_END, VK_F4, 'A', '7'});
    // Worked out anew for each message: a key press may open an editor and move the focus, and the
    // character then belongs there.
    const auto target = [&] { return GetFocus() && GetFocus() != m_Form->hwnd() ? GetFocus() : grid; };
    SendMessageW(target(), WM_KEYDOWN, key, 0);
    // Zero means that the key has no character, as with the arrows, so no WM_CHAR follows.
    if (const UINT character = MapVirtualKeyW(key, MAPVK_VK_TO_CHAR))
        SendMessageW(target(), WM_CHAR, character, 0);
    SendMessageW(target(), WM_KEYUP, key, 0);
}

}  // namespace tolvan
