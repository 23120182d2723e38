/*
 * Saves a grid full of unusual settings through a property bag, a stream and a storage, loads the
 * result into another grid and compares the two. The comparison goes through a bag: Saved lets the
 * grid write one and Describe turns its entries into text, since fonts and pictures come back as
 * new objects. Order, type and value of the entries count. Further tests feed in damaged streams
 * and follow the dirty flag.
 */
#include <gtest/gtest.h>
#include <shlwapi.h>

#include "host/Bag.h"
#include "platform/base/Failure.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Surface.h"
#include "support/Library.h"
#include "support/Reports.h"

namespace tolvan {
namespace {

// The pixels of SmallPicture, 0xF02010, hold red in the third byte; a Color holds it in the
// lowest, hence the reversed digits.
constexpr Color kPictureColor = 0x1020F0;

Variant SmallPicture() {
    const DWORD pixels[] = {0xF02010, 0xF02010, 0xF02010, 0xF02010};
    PICTDESC description{sizeof description, PICTYPE_BITMAP};
    description.bmp.hbitmap = CreateBitmap(2, 2, 1, 32, pixels);
    ComPtr<IDispatch> picture;
    // TRUE makes the picture the owner of the bitmap, so nobody else may delete it.
    Check(OleCreatePictureIndirect(&description, IID_IDispatch, TRUE,
                                   reinterpret_cast<void**>(picture.GetAddressOf())));
    return picture.Get();
}

// Every setting away from its default, in the stored order. ShowTabs cannot be.
std::vector<host::Bag::Entry> UnusualSettings() {
    // Entries are compared by position, so a new setting must go where the grid writes it, with a
    // value other than its default. The Ω in the path shows whether text survives outside the
    // Western code page. Each call makes a new font and picture.
    return {{L"Font", Font(L"Courier New", 12, true).ToVariant()},
            {L"ForeColor", 1},
            {L"ColorStyle", 2},
            {L"GridLinesH", false},
            {L"GridLinesV", false},
            {L"GridLineColor", 2},
            {L"BackColor", SystemColor(COLOR_INFOBK)},
            {L"ShowDescription", false},
            {L"ScrollAbleDescription", true},
            {L"DescriptionBackColor", 4},
            {L"DescriptionForeColor", 5},
            {L"OrderStyle", 1},
            {L"Border", false},
            {L"BorderColor", 6},
            {L"Picture", SmallPicture()},
            {L"SelectedBackColor", 7},
            {L"SelectedForeColor", 8},
            {L"EditBackColor", 9},
            {L"EditForeColor", 10},
            {L"ColumnSplit", 120},
            {L"DisabledBackColor", 11},
            {L"DisabledForeColor", 12},
            {L"ColumnAlignment1", 1},
            {L"ColumnAlignment2", 2},
            {L"ShowValueBeforeEnumeration", false},
            {L"UseCustomColors", true},
            {L"DescriptionHeight", 4.5F},
            {L"Enabled", false},
            {L"ColorPaletteFile", L"C:\\Farben\\Ωmega.ini"},
            {L"CaptionAlphabetic", L"A-Z"},
            {L"CaptionCategorized", L""},
            {L"MonthView", L"Calendar"},
            {L"OfficeButtons", true}};
}

std::wstring Describe(const Variant& value) {
    // The type number is part of the text, so False stored as a number instead of a Boolean (11)
    // is noticed.
    if (!value.IsObject()) return std::to_wstring(value.vt) + L' ' + value.ToText();
    const Scripted object(value);
    if (Query<IFont>(value.punkVal))
        return object.Text(L"Name") + object.Text(L"Size") + object.Text(L"Bold");
    // The picture is 2 by 2 on a black surface of 3 by 3: pixel (1,1) must have its colour and
    // (2,2) must stay black, which checks the size as well.
    Surface shown(3, 3);
    shown.Draw(Picture(value), 0, 0);
    return shown.PixelAt(1, 1) == kPictureColor && shown.PixelAt(2, 2) == kBlack ? L"the picture"
                                                                                 : L"another";
}

Texts Describe(const std::vector<host::Bag::Entry>& entries) {
    Texts texts;
    for (const auto& [key, value] : entries) texts.push_back(key + L'=' + Describe(value));
    return texts;
}

template <class Interface>
ComPtr<Interface> As(const Scripted& grid) {
    return Query<Interface>(grid.Dispatch());
}

// The host's bag is gone before the grid starts.
Scripted UnusualGrid() {
    const Scripted grid = CreateGrid();
    const auto bag = Make<host::Bag>(UnusualSettings());
    EXPECT_EQ(As<IPersistPropertyBag>(grid)->Load(bag.Get(), nullptr), S_OK);
    // A grid that kept the bag to read from it later would now find nothing, and the comparisons
    // would show the missing settings.
    bag->Entries.clear();
    return grid;
}

Texts Saved(const Scripted& grid) {
    const auto bag = Make<host::Bag>();
    // The first TRUE clears the dirty flag, on which the last test relies. The second asks for all
    // properties, yet the grid still leaves out those at their defaults.
    EXPECT_EQ(As<IPersistPropertyBag>(grid)->Save(bag.Get(), TRUE, TRUE), S_OK);
    return Describe(bag->Entries);
}

ComPtr<IStream> StreamOf(const std::string& bytes) {
    // The stream gets a copy of the bytes, so a temporary string may be passed, and it starts at
    // its beginning.
    return Adopt(SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
}

// Takes the announced size as the exact one: the read fails if Save wrote fewer bytes than
// GetSizeMax promised.
std::string SavedBytes(const Scripted& grid) {
    const ComPtr<IStream> stream = StreamOf("");
    ULARGE_INTEGER size{};
    EXPECT_EQ(As<IPersistStreamInit>(grid)->GetSizeMax(&size), S_OK);
    EXPECT_EQ(As<IPersistStreamInit>(grid)->Save(stream.Get(), TRUE), S_OK);
    std::string bytes(size.LowPart, '\0');
    // Save leaves the position behind the last byte written.
    IStream_Reset(stream.Get());
    EXPECT_EQ(IStream_Read(stream.Get(), bytes.data(), bytes.size()), S_OK);
    return bytes;
}

TEST(PersistenceTest, ABagGetsEverySettingButThoseAtTheirDefaults) {
    EXPECT_EQ(Saved(CreateGrid()), Texts{});
    EXPECT_EQ(Saved(UnusualGrid()), Describe(UnusualSettings()));
}

TEST(PersistenceTest, AStreamKeepsEverySettingAndWhatFollowsIt) {
    // A host may store data of its own right after the grid's. Load must stop exactly at the end
    // of its part, so that the next byte read is the mark.
    const ComPtr<IStream> stream = StreamOf(SavedBytes(UnusualGrid()) + "!");
    const Scripted grid = CreateGrid();
    EXPECT_EQ(As<IPersistStreamInit>(grid)->Load(stream.Get()), S_OK);
    EXPECT_EQ(Saved(grid), Describe(UnusualSettings()));
    char next = 0;
    stream->Read(&next, 1, nullptr);
    EXPECT_EQ(next, '!');
}

TEST(PersistenceTest, AStorageKeepsEverySetting) {
    ComPtr<IStorage> storage;
    // Without a name this makes a temporary file, which goes away with the last reference.
    Check(StgCreateDocfile(nullptr,
                           STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0,
                           storage.GetAddressOf()));
    // OleSave writes the class identifier into the storage before the object saves itself. The
    // identifier read back below decides which class is created.
    EXPECT_EQ(OleSave(As<IPersistStorage>(UnusualGrid()).Get(), storage.Get(), FALSE), S_OK);
    CLSID id{};
    ReadClassStg(storage.Get(), &id);
    ComPtr<IPersistStorage> loaded;
    Check(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(loaded.GetAddressOf())));
    EXPECT_EQ(loaded->Load(storage.Get()), S_OK);
    EXPECT_EQ(Saved(Scripted(Query<IDispatch>(loaded.Get()))), Describe(UnusualSettings()));
}

TEST(PersistenceTest, ADamagedStreamIsReportedOnceAndGivesTheDefaults) {
    const std::string good = SavedBytes(UnusualGrid());
    // Filled with unusual settings, so the first damaged stream also proves that a failed Load
    // resets them instead of leaving them in place.
    const Scripted grid = UnusualGrid();
    // The first 16 bytes are tried one by one, after that every 37th: 0 to 16, then 53, 90 and so
    // on.
    for (size_t place = 0; place < good.size(); place += place < 16 ? 1 : 37) {
        std::string changed = good;
        // Flips the upper four bits of one byte. The other variant cuts the stream off before this
        // place, which at 0 leaves an empty stream.
        changed[place] ^= '\xF0';
        for (const std::string& bytes : {changed, good.substr(0, place)}) {
            As<IPersistStreamInit>(grid)->Load(StreamOf(bytes).Get());
            // Has to empty the list as well, or the count of one would fail in the next round.
            const Texts reports = TakeReports();
            ASSERT_EQ(reports.size(), 1U) << place;
            EXPECT_TRUE(reports[0].ends_with(L" voDizevareVodi.UserControl_ReadProperties"));
            EXPECT_EQ(Saved(grid), Texts{});
        }
    }
}

TEST(PersistenceTest, AChangeMakesTheGridDirtyUntilItIsSaved) {
    const Scripted grid = CreateGrid();
    const auto persist = As<IPersistStreamInit>(grid);
    EXPECT_EQ(persist->InitNew(), S_OK);
    grid.Put(L"Border", false);
    // The second InitNew is refused and undoes nothing: Border is still saved as False and the
    // grid is still dirty.
    EXPECT_EQ(persist->InitNew(), E_UNEXPECTED);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    EXPECT_EQ(Saved(grid), Texts{L"Border=11 False"});
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
}

}  // namespace
}  // namespace tolvan
