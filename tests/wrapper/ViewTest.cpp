/*
 * Tests the view that places a filter's property page in a host window, from createView through
 * attachment to teardown. An opened page is kept and hidden between windows, and the next
 * ViewFrame shows it again without new calls to the page. The recorder's calls, parent window and
 * page count tell whether a page was reused, rebuilt or released.
 */
#include "tests/wrapper/Fixture.h"

namespace {

using namespace host;
using testing::IsEmpty;

using Edges = std::array<LONG, 4>;

Edges EdgesOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

struct ModuleView : RecordedModule {
    // Returns 0 when a view is given out, 1 for an unknown name or while the view sits in a
    // window, and E_FAIL when a page step fails.
    ModuleResult CreateView(const char* name = "MFC_VIEW", RECT* rect = nullptr) {
        return module->As<IViewFactory>()->createView(name, rect, view.Out());
    }

    void TearDown() override {
        view.Reset();
        RecordedModule::TearDown();
    }

    com::Ptr<IPlugView> view;
};

TEST_F(ModuleView, OpensThePageOnceAndLendsItToOneWindowAtATime) {
    Open();
    EXPECT_EQ(CreateView("mfc_view"), 1);
    EXPECT_THAT(recorder.calls, IsEmpty());

    RECT rect{0, 0, 461, 286};
    EXPECT_EQ(CreateView("MFC_VIEW", &rect), 0);
    // The rectangle keeps its size and moves down by 42, so its bottom goes from 286 to 328.
    EXPECT_EQ(EdgesOf(rect), (Edges{0, 42, 461, 328}));
    EXPECT_EQ(TakeCalls(), (Calls{"SetPageSite", "SetObjects 1", "GetPageInfo 28", "Activate 0 0 400 280 0"}));
    EXPECT_EQ(recorder.pageObject, recorder.filter);
    LCID locale = 0;
    EXPECT_EQ(recorder.site->GetLocaleID(&locale), S_OK);
    EXPECT_EQ(locale, GetUserDefaultLCID());

    const IPlugView* first = view.Get();
    for (int round = 0; round < 2; ++round) {
        // In the second round this also shows that the end of the previous frame hid the page
        // without destroying it.
        EXPECT_FALSE(IsWindowVisible(recorder.pageParent));
        const ViewFrame frame{*module};
        EXPECT_EQ(&frame.View(), first);
        EXPECT_EQ(EdgesOf(frame.ViewWindow().Bounds()), (Edges{0, 30, 400, 280}));
        EXPECT_EQ(GetParent(recorder.pageParent), frame.ViewWindow().Handle());
        EXPECT_EQ(EdgesOf(ui::Control{recorder.pageParent}.Bounds()), (Edges{0, 0, 400, 280}));
        EXPECT_TRUE(IsWindowVisible(recorder.pageParent));
        EXPECT_EQ(CreateView(), 1);
    }
    EXPECT_THAT(recorder.calls, IsEmpty());
}

TEST_F(ModuleView, StartsOverAfterThePageHasFailed) {
    Open();
    for (const char* step : {"IPropertyPage", "SetPageSite", "SetObjects", "GetPageInfo", "Activate"}) {
        recorder.failing = step;
        EXPECT_EQ(CreateView(), E_FAIL) << step;
        EXPECT_FALSE(view);
        // A failure at any step must release the page, or the next attempt would start with a
        // leftover.
        EXPECT_EQ(recorder.pages, 0);
    }
    EXPECT_FALSE(IsWindow(recorder.pageParent));
    recorder.failing.clear();
    EXPECT_EQ(CreateView(), 0);
}

TEST_F(ModuleView, StartsOverAfterTheHostHasDestroyedItsWindowWithoutDetaching) {
    Open();
    const ViewFrame careless{*module};
    // Destroying a window also destroys its children, so the page's parent window goes too and the
    // next frame needs a new page.
    DestroyWindow(careless.Handle());

    const ViewFrame frame{*module};
    EXPECT_TRUE(IsWindowVisible(recorder.pageParent));
    EXPECT_EQ(recorder.pages, 1);
}

TEST_F(ModuleView, OutlivesItsPageAndItsEffect) {
    Open();
    // The view's code is still called after module.reset(). Declared before frame, this module
    // also outlasts the frame's reference to the view.
    const MidiModule keepsTheDllLoaded{product};
    const ViewFrame frame{*module};
    Effect().terminate();
    EXPECT_EQ(recorder.pages, 0);
    EXPECT_FALSE(IsWindow(recorder.pageParent));

    module.reset();
    EXPECT_EQ(frame.View().detachFromParent(), 0);
    EXPECT_EQ(frame.View().attachToParent(frame.ViewWindow().Handle()), 0);
    EXPECT_EQ(ReferencesOf(frame.View()), 1u);
}

}  // namespace
