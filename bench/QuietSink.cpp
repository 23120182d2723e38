/*
 * Connects a sink to a control's default event interface: the control names the interface, the
 * sink takes on its id, and the matching connection point is advised.
 */
#include "bench/QuietSink.h"

#include "platform/base/Failure.h"

namespace tolvan::bench {

void QuietSink::Connect(IUnknown* control) {
    const auto sink = Make<QuietSink>();
    Check(Query<IProvideClassInfo2>(control)->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &sink->m_EventsId));
    ComPtr<IConnectionPoint> point;
    Check(Query<IConnectionPointContainer>(control)->FindConnectionPoint(sink->m_EventsId,
                                                                         point.GetAddressOf()));
    DWORD cookie = 0;
    // The id must be set by now, since FindInterface grants the event interface only by it.
    Check(point->Advise(sink->Identity(), &cookie));
}

}  // namespace tolvan::bench
