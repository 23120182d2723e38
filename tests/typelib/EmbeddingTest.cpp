/*
 * Puts the grid into several kinds of container and checks what can be seen from outside: window
 * size, pixels, events, keys and saved state. The fixture supplies a form and a new grid; a test
 * embeds that grid through a site, or replaces it, and then works the same object both through its
 * script members and through the OLE interfaces that As queries. When a test ends, the form is
 * closed, the grid released and the library asked whether it can unload, so a reference that is
 * still held fails the test.
 */
#include <gtest/gtest.h>

#include "TolvanPropertyList.h"
#include "host/Form.h"
#include "platform/gdi/Units.h"
#include "support/AtlContainer.h"
#include "support/Library.h"
#include "support/Reports.h"
#include "support/ScreenText.h"
#include "support/UserInput.h"

namespace tolvan {
namespace {

// 200 by 150 pixels, the size expected right after embedding.
constexpr RECT kBounds{10, 20, 210, 170};
// Red is the low byte, so this is red 7F, green 9D, blue B9.
constexpr Color kBorder = 0xB99D7F;
constexpr Color kSelected = 0xC56A31;

class EmbeddingTest : public testing::Test {
protected:
    // The unload check has to come last, since an embedded or merely held grid keeps the library
    // in use. The pointers local to a test body are already gone when this runs.
    ~EmbeddingTest() override {
        form->Close();
        grid = {};
        EXPECT_TRUE(LibraryCanUnload());
    }

    // Queries whatever grid holds at the time of the call, so it follows a test that has put
    // another grid there.
    template <class Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(grid.Dispatch());
    }
    ComPtr<host::Site> Embed(const host::SiteOptions& options = {}) const {
        return form->Embed(grid.Dispatch(), kBounds, options);
    }
    Scripted Properties() const { return grid.Child(L"Properties"); }

    static void ExpectGridOfSize(HWND window, int width, int height) {
        // Sizing and painting may still wait in the message queue; without this the pixels could
        // be those of the old size.
        DrainMessages();
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(std::pair(client.right, client.bottom), std::pair(long{width}, long{height}));
        // The last column belongs to the border and the fifth from the right lies inside it: x 199
        // and 195 at a width of 200.
        EXPECT_EQ(ScreenPixel(window, width - 1, 40), kBorder);
        EXPECT_EQ(ScreenPixel(window, width - 5, 40), kWhite);
    }

    const ComPtr<host::Form> form = Make<host::Form>(L"Container", 400, 300);
    Scripted grid = CreateGrid();
};

TEST_F(EmbeddingTest, TheGridAppearsResizesAndClosesInEveryKindOfContainer) {
    struct Case {
        const char* Name;
        host::SiteOptions Options;
        // A sample row appears where the grid learns that it is in a designer. The bare case sets
        // UserMode to false as well, but offers no ambient properties that could tell the grid, so
        // 0 is expected there.
        long SampleRows;
        // Font is the grid's own, ParentFont the one that a font property added without a value
        // starts with. Without ambients the two differ: Verdana and MS Sans Serif.
        const wchar_t* Font;
        const wchar_t* ParentFont;
    };
    for (const Case& kind : {
             Case{"run time", {}, 0, L"Tahoma", L"Tahoma"},
             Case{"designer", {.UserMode = false}, 1, L"Tahoma", L"Tahoma"},
             Case{"site last", {.UserMode = false, .InitBeforeSite = true}, 1, L"Tahoma", L"Tahoma"},
             Case{"no extender", {.Extender = false}, 0, L"Tahoma", L"Tahoma"},
             Case{"bare",
                  {.UserMode = false, .Ambients = false, .Extender = false},
                  0,
                  L"Verdana",
                  L"MS Sans Serif"},
         }) {
        SCOPED_TRACE(kind.Name);
        grid = CreateGrid();
        const auto site = Embed(kind.Options);
        HWND window = site->Window();
        ExpectGridOfSize(window, 200, 150);
        site->Move({0, 0, 333, 222});
        ExpectGridOfSize(window, 333, 222);
        // Neither embedding nor resizing may count as a change of settings, or a host would find
        // unsaved changes in a grid that nobody touched.
        EXPECT_TRUE(site->Events().ChangedSettings.empty());
        EXPECT_EQ(As<IPersistStreamInit>()->IsDirty(), S_FALSE);

        EXPECT_EQ(Properties().Number(L"Count"), kind.SampleRows);
        // The expected name comes from a font object too, so both sides carry the name that such
        // an object reports for the face.
        EXPECT_EQ(grid.Child(L"Font").Text(L"Name"), Scripted(Font(kind.Font, 9).ToVariant()).Text(L"Name"));
        EXPECT_EQ(
            Properties().Child(L"Add", L"f", L"", L"", L"", int{cActionFont}).Child(L"Value").Text(L"Name"),
            kind.ParentFont);
        site->Close();
        // Close has to take the window out of the form, but the window may live on until the grid
        // is released in the next step. The site is still in scope then.
        EXPECT_FALSE(IsChild(form->hwnd(), window));
        grid = {};
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST_F(EmbeddingTest, TheSystemsOwnContainerRunsTheGrid) {
    // The container creates a grid of its own from the ProgID. The fixture's grid stays without a
    // site and is replaced below by the one that ControlOf returns.
    HWND container =
        atl::CreateContainer(form->hwnd(), L"TolvanPropertyList.voDizevareVodi", {5, 5, 205, 155});
    HWND window = GetWindow(container, GW_CHILD);
    ExpectGridOfSize(window, 200, 150);
    MoveWindow(container, 5, 5, 320, 240, TRUE);
    ExpectGridOfSize(window, 320, 240);

    grid = Scripted(Query<IDispatch>(atl::ControlOf(container).Get()));
    EXPECT_EQ(Properties().Number(L"Count"), 0);
    Properties().Do(L"Add", L"key");
    grid.Do(L"Update");
    // Height 8 lies in the first row, so the click selects the property just added.
    user::Click(window, 30, 8);
    EXPECT_EQ(grid.Child(L"SelectedProperty").Text(L"Key"), L"key");
    DestroyWindow(container);
}

TEST_F(EmbeddingTest, ADesignerDrawsTheInactiveGrid) {
    const auto site = Embed({.UserMode = false});
    // A deactivated control is shown by its container through Draw, into a device context that is
    // not its own.
    As<IOleInPlaceObject>()->InPlaceDeactivate();
    SIZE extent = PixelsToHimetric({120, 100});
    As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    grid.Put(L"BackColor", 0x00FF00);

    Surface page(200, 200);
    // 120 by 100 pixels like the extent, so nothing has to be scaled. Thus x 169 is the grid's
    // last column and 170 the untouched page; heights 90 and 58 are 40 and 8 below the top, the
    // empty area and the selected sample row.
    const RECTL place{50, 50, 170, 150};
    ASSERT_EQ(As<IViewObject2>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, page.Dc(), &place,
                                       nullptr, nullptr, 0),
              S_OK);
    EXPECT_EQ(page.PixelAt(169, 90), kBorder);
    EXPECT_EQ(page.PixelAt(170, 90), kBlack);
    EXPECT_EQ(page.PixelAt(100, 90), 0x00FF00U);
    EXPECT_EQ(page.PixelAt(100, 58), kSelected);
}

TEST_F(EmbeddingTest, AGridThatAScriptHasFilledKeepsItsRowsWhenItGetsASite) {
    Properties().Do(L"Add", L"key");
    // The site is attached by hand, after the row was added. A count of 1 then means that the row
    // was neither dropped nor joined by another.
    const auto site = Make<host::Site>(*form.Get(), host::SiteOptions{});
    As<IOleObject>()->SetClientSite(site.Get());
    EXPECT_EQ(As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, site.Get(), 0, form->hwnd(), &kBounds), S_OK);
    EXPECT_EQ(Properties().Number(L"Count"), 1);
}

TEST_F(EmbeddingTest, ArrowsAndEnterAreTheGridsOnceItHasTheFocusAndTabIsTheContainers) {
    const auto site = Embed();
    Properties().Do(L"Add", L"a", L"A");
    Properties().Do(L"Add", L"b", L"B");
    grid.Do(L"Update");
    // Offers a key to the form as a message loop would; true means that it was used up and must
    // not be dispatched again.
    const auto offer = [&](WPARAM key) {
        MSG message{site->Window(), WM_KEYDOWN, key};
        return form->TranslateKey(message);
    };
    // The grid is embedded but has no focus yet, so the key stays with the container. After the
    // click on row a, the same key moves the selection to b.
    EXPECT_FALSE(offer(VK_DOWN));
    user::Click(site->Window(), 30, 8);
    EXPECT_TRUE(offer(VK_DOWN));
    EXPECT_EQ(grid.Child(L"SelectedProperty").Text(L"Key"), L"b");
    EXPECT_TRUE(offer(VK_RETURN));
    EXPECT_FALSE(offer(VK_TAB));
    As<IOleInPlaceObject>()->UIDeactivate();
    EXPECT_FALSE(offer(VK_UP));
}

TEST_F(EmbeddingTest, FrozenEventsAreDroppedAndASinkMayLeaveInsideOne) {
    const auto site = Embed();
    ComPtr<IConnectionPoint> point;
    As<IConnectionPointContainer>()->FindConnectionPoint(__uuidof(__voDizevareVodi), point.GetAddressOf());
    ComPtr<IEnumConnections> connections;
    point->EnumConnections(connections.GetAddressOf());
    CONNECTDATA connection{};
    ASSERT_EQ(connections->Next(1, &connection, nullptr), S_OK);
    // The enumerator hands out a counted reference. Just the cookie is needed, and an unreleased
    // sink would leak.
    connection.pUnk->Release();

    Texts heard;
    // The sink disconnects itself while it is being called. Add raises a second event,
    // PropertyAdded, which it must therefore not hear.
    site->Events().OnAny = [&](const std::wstring& name, auto) {
        heard.push_back(name);
        point->Unadvise(connection.dwCookie);
    };
    // Freezes are counted: two on and one off leave one in force. The event for the first Add is
    // dropped, not queued, as it does not turn up after the last FALSE either.
    for (const BOOL freeze : {TRUE, TRUE, FALSE}) As<IOleControl>()->FreezeEvents(freeze);
    Properties().Do(L"Add", L"unheard");
    EXPECT_EQ(heard, Texts{});
    As<IOleControl>()->FreezeEvents(FALSE);
    Properties().Do(L"Add", L"heard");
    EXPECT_EQ(heard, Texts{L"BeforePropertyAdded"});
}

// Sinks are called as the list stood when an event began, less those that left meanwhile.
TEST_F(EmbeddingTest, ASinkThatJoinsOrLeavesDuringAnEventHearsOnlyTheNextOne) {
    const auto site = Embed();
    const auto leaving = Make<host::EventSink>();
    const auto joining = Make<host::EventSink>();
    // Connected after the site's own sink, so it is the second in the enumeration, both[1].
    leaving->Connect(grid.Dispatch());
    ComPtr<IConnectionPoint> point;
    As<IConnectionPointContainer>()->FindConnectionPoint(__uuidof(__voDizevareVodi), point.GetAddressOf());
    ComPtr<IEnumConnections> connections;
    point->EnumConnections(connections.GetAddressOf());
    CONNECTDATA both[2]{};
    ASSERT_EQ(connections->Next(2, both, nullptr), S_OK);
    for (const CONNECTDATA& connection : both) connection.pUnk->Release();

    Texts heard;
    site->Events().OnAny = [&](const std::wstring& name, auto) {
        heard.push_back(L"first " + name);
        // The exchange of sinks is done in the first event alone; a second run would disconnect a
        // stale cookie and connect joining twice.
        if (heard.size() > 1) return;
        point->Unadvise(both[1].dwCookie);
        joining->Connect(grid.Dispatch());
    };
    leaving->OnAny = [&](const std::wstring& name, auto) { heard.push_back(L"leaving " + name); };
    joining->OnAny = [&](const std::wstring& name, auto) { heard.push_back(L"joining " + name); };
    Properties().Do(L"Add", L"key");
    // In BeforePropertyAdded, leaving is gone before its turn and joining came too late. In
    // PropertyAdded both the site's sink and joining are called.
    EXPECT_EQ(heard, (Texts{L"first BeforePropertyAdded", L"first PropertyAdded", L"joining PropertyAdded"}));
}

TEST_F(EmbeddingTest, TheContainersWindowMayGoFirst) {
    const auto site = Embed();
    Properties().Do(L"Add", L"key");
    grid.Do(L"Update");
    user::Click(site->Window(), 150, 8);
    // Windows destroys child windows along with their parent, so the grid loses its window while
    // it is still embedded. The calls that follow must work without one.
    DestroyWindow(form->hwnd());
    Properties().Do(L"Add", L"another");
    grid.Do(L"Update");
    site->Move({0, 0, 50, 50});
    EXPECT_EQ(site->Window(), nullptr);
    EXPECT_EQ(Properties().Number(L"Count"), 2);
}

}  // namespace
}  // namespace tolvan
