#pragma once

#include <functional>
#include <string>

#include "host/Form.h"

namespace tolvan::bench {

inline constexpr RECT kBounds{0, 0, 400, 480};
inline constexpr int kRepaints = 200;

// Milliseconds for the work and the messages that it causes.
double Time(const std::function<void()>& work);
// The names come in no order, as a host's would.
std::wstring NameOf(int row);
std::wstring ValueOf(int row);

struct ListViewTimes {
    double Fill;
    double Repaint;
};

// The system's list view in report mode, with two columns and grid lines.
ListViewTimes TimeListView(host::Form& form, int rows, bool redrawWhileFilling);
// The same rows drawn into a bitmap and copied to the window.
double TimeBareGdi(host::Form& form);

}  // namespace tolvan::bench
