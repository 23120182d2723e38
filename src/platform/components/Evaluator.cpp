/*
 * Evaluates expressions given as text, through the installed script component or through a script
 * engine hosted here. In the hosted case, Language only stores a name, and Eval creates the engine
 * for it, keeps it for later calls and returns the result as a Variant. Errors from the engine's
 * calls leave Eval through Check.
 */
#include "platform/components/Evaluator.h"

#include <activscp.h>

#include "platform/base/Guarded.h"
#include "platform/com/DynamicObject.h"

namespace tolvan {
namespace {

// Offers a script nothing, and leaves its errors to the caller of Eval.
class BareSite final : public ComObject<IActiveScriptSite> {
public:
    STDMETHODIMP GetLCID(LCID* locale) override {
        *locale = GetUserDefaultLCID();
        return S_OK;
    }
    // Engine adds no named items, so there is none to look up.
    STDMETHODIMP GetItemInfo(LPCOLESTR, DWORD, IUnknown**, ITypeInfo**) override {
        return TYPE_E_ELEMENTNOTFOUND;
    }
    STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
    STDMETHODIMP OnScriptError(IActiveScriptError*) override { return S_OK; }
    STDMETHODIMP OnEnterScript() override { return S_OK; }
    STDMETHODIMP OnLeaveScript() override { return S_OK; }
};

class Engine {
public:
    explicit Engine(const std::wstring& language) {
        CLSID id{};
        Check(CLSIDFromProgID(language.c_str(), &id));
        Check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(m_Script.GetAddressOf())));
        Check(m_Script->QueryInterface(IID_PPV_ARGS(m_Parser.GetAddressOf())));
        Check(m_Parser->InitNew());
        // The temporary lets go of the site at the end of this line; from then on the engine's own
        // reference keeps it alive. The site has to be set before the engine can start.
        Check(m_Script->SetScriptSite(Make<BareSite>().Get()));
        Check(m_Script->SetScriptState(SCRIPTSTATE_STARTED));
    }
    // Makes the engine give up its script and its reference to the site before the pointers are
    // released.
    ~Engine() { m_Script->Close(); }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Variant Evaluate(const std::wstring& expression) const {
        Variant result;
        // As an expression, the text yields a value instead of running as a statement: in VBScript
        // "1 + 2" gives 3, and "a = 1" compares rather than assigns.
        Check(m_Parser->ParseScriptText(expression.c_str(), nullptr, nullptr, nullptr, 0, 0,
                                        SCRIPTTEXT_ISEXPRESSION, &result, nullptr));
        return result;
    }

private:
    ComPtr<IActiveScript> m_Script;
    ComPtr<IActiveScriptParse> m_Parser;
};

class ScriptControl final : public DynamicObject {
public:
    ScriptControl() {
        Define(L"Language", [this](std::span<VARIANT> arguments) {
            if (!arguments.empty()) {
                m_Language = Variant(arguments.back()).ToText();
                // The running engine belongs to the old language. Dropping it makes the next Eval
                // start one for the new name.
                m_Engine.reset();
            }
            return Variant(m_Language);
        });
        Define(L"Eval", [this](std::span<VARIANT> arguments) {
            if (arguments.size() != 1) throw Failure(kWrongArguments);
            // If the constructor throws, m_Engine stays empty and the next Eval tries again.
            if (!m_Engine) m_Engine.emplace(m_Language);
            return m_Engine->Evaluate(Variant(arguments.front()).ToText());
        });
    }

private:
    std::wstring m_Language;
    std::optional<Engine> m_Engine;
};

}  // namespace

LateBound CreateEvaluator() {
    LateBound evaluator = LateBound::Create(L"MSScriptControl.ScriptControl");
    const auto failure = Attempt([&] {
        if (!evaluator) evaluator = CreateEvaluatorStandIn();
        evaluator.Put(L"Language", L"VBScript");
    });
    return failure ? LateBound() : evaluator;
}

LateBound CreateEvaluatorStandIn() { return LateBound(ComPtr<IDispatch>(Make<ScriptControl>().Get())); }

}  // namespace tolvan
