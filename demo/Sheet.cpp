/*
 * Holds the demo's sheet as a table and loads it into the grid through late-bound calls. FillSheet
 * walks the table from top to bottom, creates a category when a row first names it, adds the
 * property, and then sets its format and extended parameters.
 */
#include "demo/Sheet.h"

#include <vector>

#include "TolvanPropertyList.h"

namespace tolvan::demo {
namespace {

// One row of the table. The texts are bare pointers, which outlive the function that builds the
// rows only because they are string literals. Extended and Format come last so that a row can
// leave them out.
struct Entry {
    const wchar_t* Category;
    const wchar_t* Name;
    cPropertyAction Action;
    Variant Value;
    const wchar_t* Description;
    std::vector<std::pair<cExtendedParams, const wchar_t*>> Extended;
    const wchar_t* Format = L"";
};

// NOLINTNEXTLINE(readability-function-size): it is one table.
std::vector<Entry> Entries() {
    // Main.cpp looks up "Due date" and "Accent colour" by these names, so a renamed row must be
    // renamed there too. Booleans are written as 0 and -1, the COM value for true. An enum row
    // stores the number and not the label: 9 in Paper size selects the pair 9|A4 of its list.
    return {
        {L"Document", L"Title", cActionEdit, L"Quarterly sales", L"Printed at the top of the first page."},
        {L"Document", L"Author", cActionEdit, L"Ada Lindqvist", L"Whom readers should ask about the report."},
        {L"Document", L"Due date", cActionDate, Variant::FromDate(46112),
         L"The day on which the report is sent out."},
        {L"Document", L"Recipients", cActionCustomDialog, L"Sales team",
         L"The button opens a dialog of the host's own."},
        {L"Document", L"Confidential", cActionBoolean, 0, L"Marks every page as confidential."},
        {L"Appearance", L"Heading font", cActionFont, L"", L"The font of all headings."},
        {L"Appearance",
         L"Accent colour",
         cActionColor,
         RGB(255, 128, 0),
         L"The colour of rules and chart bars. Pick it from the palette or the system colours, or type it as "
         L"six hexadecimal digits. A right click on one of the palette's two bottom rows mixes a colour of "
         L"your own.",
         {{cExColor, L"Border=1|BorderColor=0|ColorMode=HTML|Colors=Palette+CmdDlg,System"}}},
        {L"Appearance", L"Paper colour", cActionColor, RGB(255, 255, 192), L"The colour behind the text."},
        {L"Appearance",
         L"Logo",
         cActionPicture,
         L"",
         L"A picture for the title page. Delete takes it away.",
         {{cExFilter, L"Pictures|*.bmp;*.gif;*.jpg|All files|*.*"}, {cExValueText, L"(none)|(picture)"}}},
        {L"Page",
         L"Paper size",
         cActionEnum,
         9,
         L"The sheet to print on.",
         {{cExEnumList, L"1|Letter|5|Legal|8|A3|9|A4|11|A5"}}},
        {L"Page",
         L"Orientation",
         cActionEnum,
         1,
         L"Which way the sheet is turned.",
         {{cExEnumList, L"1|Portrait|2|Landscape"}}},
        {L"Page",
         L"Margin (cm)",
         cActionNumber,
         2.5,
         L"The blank edge, from 0 to 10 cm.",
         {{cExValidity, L"#>=0 And #<=10"}},
         L"0.00"},
        {L"Page", L"Page numbers", cActionBoolean, -1, L"Numbers the pages at the foot."},
        {L"Output",
         L"Copies",
         cActionNumber,
         2,
         L"How many to print, from 1 to 99.",
         {{cExValidity, L"#>=1 And #<=99"}}},
        {L"Output",
         L"Template",
         cActionFile,
         L"C:\\windows\\win.ini",
         L"The file to start from. It must exist.",
         {{cExValidity, L"must exist"}, {cExFilter, L"All files|*.*"}}},
        {L"Output",
         L"Archive folder",
         cActionFolder,
         L"C:\\users",
         L"Where a copy of each report is kept.",
         {{cExFileFolder, L"Choose the archive folder:|C:\\"}}},
        {L"Output", L"Collate", cActionBoolean, -1, L"Prints whole copies, one after another."},
    };
}

}  // namespace

void FillSheet(const LateBound& grid) {
    const LateBound categories(grid.Get(L"Categories"));
    const LateBound properties(grid.Get(L"Properties"));
    // The vector that Entries returns lives until the loop ends, so the references into it stay
    // valid.
    for (const Entry& entry : Entries()) {
        const Variant category(entry.Category);
        const Variant name(entry.Name);
        // Without this test the second row of Document would add its category again.
        if (!categories.Call(L"Exist", {category}).ToBool()) categories.Call(L"Add", {category, category});
        // Name and value are each passed twice, so the property's key is the same text as its
        // name. The property that Add returns takes the settings below.
        const LateBound property(
            properties.Call(L"Add", {name, name, entry.Value, entry.Value, Variant(entry.Action), category,
                                     Variant(entry.Description)}));
        property.Put(L"Format", entry.Format);
        for (const auto& [slot, text] : entry.Extended) {
            // ExtendedParams takes an index, so the put is invoked directly with two arguments,
            // the slot and then its text.
            property.Invoke(property.Find(L"ExtendedParams"), DISPATCH_PROPERTYPUT,
                            {Variant(slot), Variant(text)});
        }
    }
}

}  // namespace tolvan::demo
