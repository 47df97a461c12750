// The link label on screen: colours, underline, the inside test and opening the address, driven
// by real mouse events on the label's widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"
#include "tests/widgets/LinkWindow.h"
#include "widgets/ShowURLText.h"

namespace {

// Colours are written as 0xRRGGBB without alpha. They are compared with TextColor directly, and
// with pixels after the alpha byte is masked off.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBlue = 0x0000C0;
constexpr uint32_t kRed = 0xC00000;
const char* const kAddress = "http://maker.example/Pelloran";

// catcher is declared first, so it is constructed before SetUp opens a window and destroyed after
// the window and label references are gone.
class LinkLabelTest : public ::testing::Test {
  protected:
    void open(bool underline = true) {
        window = LinkWin::Open(kAddress, underline);
        label = LinkWin::Label(window.get());
        widget = LinkWin::WidgetOf(label.get());
        // The failure is fatal inside SetUp, so a missing widget stops the test before its body
        // runs.
        ASSERT_NE(widget, nullptr);
    }
    void SetUp() override { open(); }
    void TearDown() override {
        if (window)
            Window::UnifiedClose_(window.get());
    }

    uint32_t color() const {
        return Introspection::GetProperty(label.get(), "TextColor").toColor();
    }
    // Each check also compares the widget's font with the property, so one call covers both what
    // the property says and what is drawn.
    bool underlined() const {
        bool flag = Introspection::GetProperty(label.get(), "Underline").toBoolean();
        EXPECT_EQ(widget->font().underline(), flag) << "the widget disagrees with the property";
        return flag;
    }
    // Positions are in the widget's own coordinates: (0, 0) is the label's top-left corner.
    void press(int x, int y) { QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(x, y)); }
    void release(int x, int y) { QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(x, y)); }
    void enter() {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // sendEvent delivers the event synchronously, so the property can be read right after this
        // returns.
        QApplication::sendEvent(widget, &event);
    }
    void leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
    // True when the label's pixels hold the colour exactly (the text's solid core).
    bool drawnIn(uint32_t rgb) const {
        QImage image = widget->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFFu) == rgb)
                    return true;
            }
        }
        return false;
    }

    UrlCatcher catcher;
    Ref<Object> window;
    Ref<Object> label;
    QWidget* widget = nullptr;
};

TEST_F(LinkLabelTest, OpensBlueAndUnderlinedFromItsBlob) {
    EXPECT_EQ(color(), kBlue);  // the blob's black gave way to blue when the label opened
    EXPECT_TRUE(underlined());
    EXPECT_TRUE(drawnIn(kBlue));
    EXPECT_FALSE(drawnIn(kBlack));
    // The geometry is the blob's Left 3, Top 85, Width 207 and Height 20.
    EXPECT_EQ(widget->geometry(), QRect(3, 85, 207, 20));
}

TEST_F(LinkLabelTest, EnterAndExitToggleOnlyTheUnderline) {
    leave();
    EXPECT_FALSE(underlined());
    EXPECT_EQ(color(), kBlue);
    enter();
    EXPECT_TRUE(underlined());
    EXPECT_EQ(color(), kBlue);
}

// Inside means 0 < x < width and 0 < y < height. For a label 207 by 20, x runs from 1 to 206 and y
// from 1 to 19, so 0, 207, y 0 and y 20 are all outside.
TEST_F(LinkLabelTest, PressesAtTheEdgesFollowTheStrictInsideTest) {
    struct Case {
        int x, y;
        bool inside;
    } const cases[] = {
        {0, 10, false},   {1, 10, true},    {206, 10, true}, {207, 10, false},
        {-3, 10, false},  {100, 0, false},  {100, 1, true},  {100, 19, true},
        {100, 20, false}, {100, -1, false}, {206, 19, true}, {208, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "press at " << c.x << "," << c.y);
        press(c.x, c.y);
        EXPECT_EQ(color(), c.inside ? kRed : kBlue);
        if (c.inside) {
            EXPECT_TRUE(drawnIn(kRed));
        }
        // Releasing far outside after each case brings the text back to blue, so the next press
        // starts from the same state.
        release(300, 300);  // outside: nothing opens, the text turns blue
        EXPECT_EQ(color(), kBlue);
    }
    EXPECT_TRUE(catcher.urls.empty());
}

TEST_F(LinkLabelTest, ReleaseInsideOpensTheAddressOnceAndTurnsBlue) {
    press(50, 10);
    EXPECT_EQ(color(), kRed);
    // The release point differs from the press point but is still inside, which is enough to open
    // the address.
    release(60, 12);
    EXPECT_EQ(color(), kBlue);
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0], QUrl(kAddress));
}

TEST_F(LinkLabelTest, ReleaseOutsideOpensNothing) {
    // Each of these points lies on an edge or beyond one, so the release must count as outside.
    for (QPoint out : {QPoint(0, 10), QPoint(207, 10), QPoint(50, -4), QPoint(50, 20)}) {
        press(50, 10);
        release(out.x(), out.y());
        EXPECT_EQ(color(), kBlue);
    }
    EXPECT_TRUE(catcher.urls.empty());
}

TEST_F(LinkLabelTest, LeavingAndComingBackWhilePressedKeepsRedUntilTheRelease) {
    press(50, 10);
    leave();
    EXPECT_FALSE(underlined());
    QTest::mouseMove(widget, QPoint(400, 10));  // no drag reaches a label
    EXPECT_EQ(color(), kRed);
    enter();
    EXPECT_TRUE(underlined());
    EXPECT_EQ(color(), kRed);
    release(50, 10);
    EXPECT_EQ(color(), kBlue);
    EXPECT_EQ(catcher.urls.size(), 1u);
}

TEST_F(LinkLabelTest, TheSizeIsReadAfreshAtEachEvent) {
    press(150, 10);
    EXPECT_EQ(color(), kRed);
    // The width is now 100, so x 150, which was inside when pressed, is outside at release.
    Introspection::SetProperty(label.get(), "Width", Variant(int32_t{100}));
    release(150, 10);  // inside when pressed, outside the narrower label now
    EXPECT_TRUE(catcher.urls.empty());
    press(150, 10);  // outside from the start now
    EXPECT_EQ(color(), kBlue);
    Introspection::SetProperty(label.get(), "Width", Variant(int32_t{207}));
    release(150, 10);  // no press was taken, yet a release inside is handled the same way
    EXPECT_EQ(color(), kBlue);
}

TEST_F(LinkLabelTest, AReleaseWithoutATakenPressIsHandledAlike) {
    // The handler is called directly, without any earlier press, to show that the release alone
    // opens the address and sets the colour.
    ShowURLText::Event_MouseUp(label.get(), 30, 5);
    EXPECT_EQ(color(), kBlue);
    EXPECT_EQ(catcher.urls.size(), 1u);
}

TEST_F(LinkLabelTest, DragHandlerFollowsTheInsideTest) {
    // No framework route raises event 17; the handler itself still answers as the table says.
    ShowURLText::Event_MouseDrag(label.get(), 10, 10);
    EXPECT_EQ(color(), kRed);
    EXPECT_TRUE(underlined());
    // x 0 is on the left edge, so the strict test counts it as outside.
    ShowURLText::Event_MouseDrag(label.get(), 0, 10);
    EXPECT_EQ(color(), kBlue);
    EXPECT_FALSE(underlined());
}

TEST_F(LinkLabelTest, AnEmptyURLStillGoesToShowURLWhichOpensNothing) {
    Introspection::SetProperty(label.get(), "URL", Variant(String::Make("")));
    press(50, 10);
    release(50, 10);
    EXPECT_EQ(color(), kBlue);
    EXPECT_TRUE(catcher.urls.empty());
}

TEST_F(LinkLabelTest, NilLabelRaisesNilObjectException) {
    // Every handler; those with a position at the corner (0, 0) too, where the inside test reads
    // no size of the label.
    struct Call {
        const char* name;
        void (*call)();
    };
    const Call calls[] = {
        {"Open", [] { ShowURLText::Event_Open(nullptr); }},
        {"MouseEnter", [] { ShowURLText::Event_MouseEnter(nullptr); }},
        {"MouseExit", [] { ShowURLText::Event_MouseExit(nullptr); }},
        {"MouseDown at the corner", [] { ShowURLText::Event_MouseDown(nullptr, 0, 0); }},
        {"MouseDown inside", [] { ShowURLText::Event_MouseDown(nullptr, 1, 1); }},
        {"MouseDrag at the corner", [] { ShowURLText::Event_MouseDrag(nullptr, 0, 0); }},
        {"MouseDrag inside", [] { ShowURLText::Event_MouseDrag(nullptr, 1, 1); }},
        {"MouseUp at the corner", [] { ShowURLText::Event_MouseUp(nullptr, 0, 0); }},
        {"MouseUp inside", [] { ShowURLText::Event_MouseUp(nullptr, 1, 1); }},
    };
    // A call that returns normally adds a failure. A RaisedException must carry an object of the
    // NilObjectException class.
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "nothing was raised";
        } catch (const RaisedException& e) {
            EXPECT_EQ(e.object()->classTable(), NilObjectException::Lookup_()) << e.what();
        }
    }
}

// "Action" handlers bound to the label with the framework's event binding.
std::vector<std::string> gOrder;
// Lets RecordAction note how many addresses had already been opened when it ran.
UrlCatcher* gCatcher = nullptr;
std::string gNewAddress;

void RecordAction(Object* sender) {
    gOrder.push_back("action, opened " + std::to_string(gCatcher->urls.size()));
    // A non-empty gNewAddress makes the action rewrite the sender's URL, so the test can see
    // whether the opening reads the URL after the action has run.
    if (!gNewAddress.empty()) {
        Introspection::SetProperty(sender, "URL", Variant(String::Make(gNewAddress)));
    }
}
void FailingAction(Object*) {
    RaiseRuntimeException("the holder's handler failed");
}

// Wraps the handler in a delegate and binds it to the label's Action event number through an
// EventForwarder.
void BindAction(Object* label, void (*handler)(Object*)) {
    Ref<String> signature = String::Make("( ShowURLText )");
    Ref<Delegate> delegate = RuntimeCreateDelegate(DelegateInvoker<void(Object*)>::Address(),
                                                   Fn(handler), nullptr, signature.get(), 0);
    RuntimeAddEventHandler(
        label, ShowURLText::kActionEvent.number,
        EventForwarder<ShowURLText::kActionEvent.number, void(Object*)>::Address(), delegate.get());
}

TEST_F(LinkLabelTest, ActionRunsBeforeTheAddressOpensAndCanChangeIt) {
    gOrder.clear();
    gCatcher = &catcher;
    gNewAddress = "https://other.example/";
    BindAction(label.get(), &RecordAction);
    press(20, 10);
    release(20, 10);
    // "opened 0" shows that the action ran before any address was opened.
    EXPECT_EQ(gOrder, std::vector<std::string>{"action, opened 0"});
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0], QUrl("https://other.example/"));
    // Cleared so that a later action would not rewrite the URL again.
    gNewAddress.clear();
    // No press was taken, and the release is outside, so the action list keeps its single entry.
    release(300, 10);  // outside: no action
    EXPECT_EQ(gOrder.size(), 1u);
}

TEST_F(LinkLabelTest, AFailingActionOpensNothingAndLeavesTheTextBlue) {
    BindAction(label.get(), &FailingAction);
    // stderr is captured around the click, so the test can check that the handler's exception text
    // was printed.
    testing::internal::CaptureStderr();
    press(20, 10);
    release(20, 10);  // the framework reports the exception and goes on
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("the holder's handler failed"), std::string::npos) << report;
    EXPECT_EQ(color(), kBlue);
    EXPECT_TRUE(catcher.urls.empty());
}

// This SetUp replaces the base fixture's, so the window opens with the underline flag false
// instead of true.
class LinkLabelWithoutUnderlineTest : public LinkLabelTest {
  protected:
    void SetUp() override { open(false); }
};

TEST_F(LinkLabelWithoutUnderlineTest, ShowsNoUnderlineUntilEntered) {
    EXPECT_EQ(color(), kBlue);
    EXPECT_FALSE(underlined());
    enter();
    EXPECT_TRUE(underlined());
}

}  // namespace

namespace {

// A window with its link, opened, clicked and closed, gives back every object and string it
// made: the window, the label, its strings, the bound delegate.
TEST(LinkWindowLifetime, OpeningUsingAndClosingGivesEverythingBack) {
    {
        // The warm-up open and close builds class tables and anything else made only once, so the
        // baseline leaves them out.
        UrlCatcher warmUp;
        Ref<Object> first = LinkWin::Open(kAddress);  // builds every class table it needs
        Window::UnifiedClose_(first.get());
    }
    // Runs events left pending by the close before the live objects are counted.
    QCoreApplication::processEvents();
    int64_t baseline = RuntimeLiveCount();
    {
        UrlCatcher catcher;
        Ref<Object> window = LinkWin::Open(kAddress);
        Ref<Object> label = LinkWin::Label(window.get());
        BindAction(label.get(), &RecordAction);
        gCatcher = &catcher;
        QWidget* widget = LinkWin::WidgetOf(label.get());
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(catcher.urls.size(), 1u);
        // The test's own label reference is dropped before the close, so nothing this scope holds
        // remains afterwards.
        label.reset();
        Window::UnifiedClose_(window.get());
    }
    QCoreApplication::processEvents();
    // An equal count means that opening, clicking, binding and closing left no object alive.
    EXPECT_EQ(RuntimeLiveCount(), baseline);
}

}  // namespace
