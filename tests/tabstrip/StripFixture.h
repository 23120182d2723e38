/*
 * Sets up a tab strip on a visible form under a manual clock, with fixed tab sizes so that tests
 * can state positions in pixels. The form owns the strip, and `strip` and `tabs` refer to it, so
 * the form must be kept as long as they are used.
 */
#pragma once

#include <gtest/gtest.h>
#include <olectl.h>

#include "support/ManualClock.h"
#include "support/Reports.h"
#include "support/TestForm.h"
#include "support/UserInput.h"
#include "tabstrip/Rects.h"
#include "tabstrip/ctlTabStrip.h"

namespace tolvan {

// A strip of 150 by 100 pixels whose tabs are 40 by 20: three fit into a row, at 2, 43 and 84.
class StripFixture : public testing::Test {
protected:
    StripFixture() {
        strip.Move(10, 10, 150, 100);
        strip.SetTabWidthStyle(kFixedTabs);
        strip.SetTabFixedWidth(40);
        strip.SetTabFixedHeight(20);
    }

    void AddTabs(int count) {
        while (count-- > 0) tabs.Add();
    }

    // The positions of the tabs that call themselves selected, a digit each.
    std::string Selection() const {
        // Positions count from 1, so "13" means that the first and third tabs are selected; the
        // digits are unambiguous up to nine tabs.
        std::string positions;
        for (long position = 1; position <= tabs.Count(); ++position) {
            if (tabs.Item(position)->Selected()) positions += std::to_string(position);
        }
        return positions;
    }

    Edges Client() const {
        // The last two are width and height here, not the right and bottom edges.
        return {strip.ClientLeft(), strip.ClientTop(), strip.ClientWidth(), strip.ClientHeight()};
    }

    static Picture Square(int side, Color color) {
        // A 32-bit bitmap keeps blue in the lowest byte and a Color keeps red there, so the two
        // are swapped.
        const std::vector<DWORD> pixels(side * side,
                                        RGB(GetBValue(color), GetGValue(color), GetRValue(color)));
        PICTDESC description{
            sizeof description, PICTYPE_BITMAP, {{CreateBitmap(side, side, 1, 32, pixels.data())}}};
        ComPtr<IPicture> picture;
        // TRUE hands the bitmap over to the picture, which deletes it.
        Check(OleCreatePictureIndirect(&description, IID_IPicture, TRUE,
                                       IID_PPV_ARGS_Helper(picture.GetAddressOf())));
        return Picture(picture.Get());
    }

    // Declared first, so that it is in place before the form and the strip exist and outlives
    // them.
    ManualClock clock;
    ComPtr<TestForm> form = Make<TestForm>();
    ctlTabStrip& strip = form->Add<ctlTabStrip>(L"tbTabs");
    const Tabs tabs = strip.Tabs();
};

}  // namespace tolvan
