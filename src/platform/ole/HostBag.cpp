#include "platform/ole/HostBag.h"

namespace tolvan {
namespace {

// A host's bag cannot list its keys. This one learns them as the control writes, and fetches each from the
// host.
class Fetcher final : public PropertyBag {
public:
    Fetcher(IPropertyBag& bag, IErrorLog* log) : m_Bag(bag), m_Log(log) {}

    void Write(const wchar_t* key, const Variant&, const Variant& defaultValue) override {
        if (auto value = Find(key, defaultValue.vt)) Put(key, *value);
    }

    std::vector<MemoryBag::Entry> Fetched;

private:
    // Asks for the value in its own type first, since a bag converts to any type that it is asked for.
    std::optional<Variant> Find(const wchar_t* key, VARTYPE likelyType) override {
        for (const VARTYPE type : {VARTYPE{VT_EMPTY}, likelyType}) {
            Variant value;
            value.vt = type;
            const HRESULT outcome = m_Bag.Read(key, &value, m_Log);
            if (SUCCEEDED(outcome) && !value.IsEmpty()) return value;
            if (outcome == E_INVALIDARG) break;  // The key is absent.
        }
        return std::nullopt;
    }

    void Put(const wchar_t* key, const Variant& value) override { Fetched.emplace_back(key, value); }

    IPropertyBag& m_Bag;
    IErrorLog* m_Log;
};

}  // namespace

MemoryBag CopyFromHost(IPropertyBag& bag, IErrorLog* log, Embeddable& control) {
    Fetcher fetcher(bag, log);
    control.WriteProperties(fetcher);
    return MemoryBag(std::move(fetcher.Fetched));
}

HRESULT CopyToHost(const MemoryBag& settings, IPropertyBag& bag) {
    HRESULT outcome = S_OK;
    for (auto [key, value] : settings.Entries()) {
        if (const HRESULT written = bag.Write(key.c_str(), &value); FAILED(written)) outcome = written;
    }
    return outcome;
}

}  // namespace tolvan
