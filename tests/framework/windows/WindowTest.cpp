/*
 * Google tests that drive the TestWin window through the runtime and check both the runtime state
 * and the Qt widgets behind its controls. The fixture makes sure one QApplication exists, clears
 * TestWin's Log and the local gEvents, opens a fresh window, and closes it in TearDown if it is
 * still held. Handlers are attached either through Bind, which wraps a function in a runtime
 * delegate for a fixed event number, or by owning a control's event table and writing entries
 * directly. Either way they record into gEvents, which each test compares with the sequence it
 * expects. Tests that run the loop register an Application with AutoQuit and use LoopGuard to tell
 * a loop that ended from one that timed out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/core/Application.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/RunLoop.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"
#include "platform/qt/ControlPanes.h"
#include "tests/framework/windows/TestWindow.h"
#include "tests/runtime/SelfStore.h"
#include "tests/support/LoopGuard.h"

namespace {

// The gadget class below: its window at 24 and its index at 28, no slot, one interface record.
constexpr int32_t kGadgetSize = 32;
// The single interface record is the PaneChild record that PaneChildClass writes at index 0.
constexpr ClassCounts kGadgetCounts{.interfaces = 1};

// Event names recorded by the handlers that tests attach, compared whole against the expected
// order.
std::vector<std::string> gEvents;

// QApplication needs argc and argv that outlive it, hence the statics. A new one is made only when
// qApp is null; either way the current instance is returned.
QApplication* App() {
    static int argc = 1;
    static char name[] = "windows";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qApp ? nullptr : new QApplication(argc, argv);
    (void)app;
    return static_cast<QApplication*>(QApplication::instance());
}

// Returns a null reference when no control has that name, which tests check with EXPECT_FALSE.
Ref<Object> Find(Object* window, const char* name) {
    Ref<String> key = String::Make(name);
    return Window::ControlByName_(window, key.get());
}

// The next widget that Tab reaches: the focus chain minus widgets that take no focus.
QWidget* NextTabStop(QWidget* widget) {
    QWidget* next = widget->nextInFocusChain();
    // If no other widget in the chain takes focus, the loop comes back to widget and returns it.
    while (next != widget && next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    return next;
}

// dynamic_cast gives null for a null pane and for a pane that is not a QtControlPane, so callers
// get null rather than a crash.
QWidget* WidgetOf(Object* control) {
    auto* pane = dynamic_cast<QtControlPane*>(ControlPaneOf(control));
    return pane ? pane->widget() : nullptr;
}

// N is the runtime event number, fixed at compile time because EventForwarder is instantiated per
// number. The tests bind 15 for a button click and 20 for a field's text change. The signature
// string declares one control parameter, matching void(Object*).
template <int32_t N>
void Bind(Object* control, void (*handler)(Object*)) {
    Ref<String> signature = String::Make("( Control )");
    Ref<Delegate> delegate = RuntimeCreateDelegate(DelegateInvoker<void(Object*)>::Address(),
                                                   Fn(handler), nullptr, signature.get(), 0);
    RuntimeAddEventHandler(control, N, EventForwarder<N, void(Object*)>::Address(), delegate.get());
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        TestWin::Log().clear();
        gEvents.clear();
        window = TestWin::Open();
    }
    void TearDown() override {
        if (window)
            Window::UnifiedClose_(window.get());
        window.reset();
    }
    Ref<Object> window;
};

// SetUp already ran the constructor once. Calling it again must not raise the three events a
// second time. The window is also registered as the implicit instance for its class name.
TEST_F(WindowTest, ConstructorRaisesLayoutCreateControlsOpenOnceInOrder) {
    EXPECT_EQ(TestWin::Log(), (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
    CallSlot(window.get(), Window::kConstructorSlot);
    EXPECT_EQ(TestWin::Log().size(), 3u);
    Ref<String> name = String::Make("TestWin.TestWin");
    EXPECT_EQ(GetImplicitWindow_(name.get()).get(), window.get());
}

// OpenHandler sets this flag to true, so reading false shows it is cleared after Open, once
// construction is done.
TEST_F(WindowTest, ContentsChangedIsClearedOnceTheWindowIsBuilt) {
    EXPECT_FALSE(Boolean::Get(window.get(), WindowLayout::kContentsChanged));
}

// A label is not a MenuBar, so Set raises and the property stays nil. The real bar is stored, read
// back, then cleared.
TEST_F(WindowTest, MenuBarTakesOnlyAMenuBar) {
    Ref<Object> label = Find(window.get(), "Caption");
    EXPECT_THROW(Window::MenuBar::Set(window.get(), 0, label.get()), RaisedException);
    EXPECT_FALSE(Window::MenuBar::Get(window.get(), 0));
    Ref<Object> bar = RuntimeNewObject(MenuBar::Lookup_());
    Window::MenuBar::Set(window.get(), 0, bar.get());
    EXPECT_EQ(Window::MenuBar::Get(window.get(), 0).get(), bar.get());
    Window::MenuBar::Set(window.get(), 0, nullptr);
}

TEST_F(WindowTest, PaneMatchesTheBlobs) {
    // The top-level widget is reached through a control's widget, since the window object is not
    // mapped to a widget directly here.
    QWidget* top = WidgetOf(Find(window.get(), "Caption").get())->window();
    EXPECT_EQ(top->windowTitle(), "Quorvant");
    EXPECT_EQ(top->size(), QSize(212, 107));
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    Qt::WindowFlags flags = top->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(top->isVisible());

    QWidget* label = WidgetOf(Find(window.get(), "Caption").get());
    EXPECT_EQ(label->geometry(), QRect(20, 15, 83, 20));
    EXPECT_EQ(label->toolTip(), "Says what it is");
    EXPECT_TRUE(label->font().underline());
    auto* field = qobject_cast<QLineEdit*>(WidgetOf(Find(window.get(), "Field").get()));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "100");
    EXPECT_EQ(field->placeholderText(), "ms");
    EXPECT_EQ(field->maxLength(), 6);
    EXPECT_EQ(field->geometry(), QRect(104, 14, 54, 22));
    auto* up = qobject_cast<QPushButton*>(WidgetOf(Find(window.get(), "Up").get()));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->text(), "Up");
    // TabIndex orders focus: Down (3), Up (4), Field (5).
    QWidget* down = WidgetOf(Find(window.get(), "Down").get());
    EXPECT_EQ(NextTabStop(down), up);
    EXPECT_EQ(NextTabStop(up), field);
    // A new TabIndex reorders the chain: Up (2) now comes before Down (3).
    ShownProperty::SetInt32(Find(window.get(), "Up").get(), ControlLayout::kTabIndex, 2);
    EXPECT_EQ(NextTabStop(up), down);
    EXPECT_EQ(NextTabStop(down), field);
    // The chain wraps around, so Field leads back to Up, the lowest TabIndex.
    EXPECT_EQ(NextTabStop(field), up);
}

TEST_F(WindowTest, LabelDrawsExactlyTheColourSetAndUnderline) {
    Ref<Object> label = Find(window.get(), "Caption");
    QWidget* widget = WidgetOf(label.get());
    // For each colour, the widget is grabbed and every pixel is scanned for an exact RGB match,
    // with alpha masked off by 0xFFFFFF. The scan stops at the first hit. The second colour shows
    // that the first Set was not the only one that took effect.
    for (uint32_t rgb : {0x0000C0u, 0xC00000u}) {
        Label::TextColor::Set(label.get(), 0, rgb);
        Label::Underline::Set(label.get(), 0, true);
        QImage image = widget->grab().toImage();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x) {
                found = (image.pixel(x, y) & 0xFFFFFF) == rgb;
            }
        }
        EXPECT_TRUE(found) << std::hex << rgb;
    }
    Label::Underline::Set(label.get(), 0, false);
    EXPECT_FALSE(widget->font().underline());
    EXPECT_EQ(Boolean::Get(label.get(), ControlLayout::kUnderline), false);
}

TEST_F(WindowTest, ClickRaisesActionOfThatButtonOnly) {
    // Only Up gets a handler, and it records the string at offset 24 of the clicked control, which
    // the test expects to be "Up". Clicking Down must therefore add nothing.
    Bind<15>(Find(window.get(), "Up").get(), [](Object* b) {
        gEvents.push_back("Up:" + std::string(String::ViewOf(String::Get(b, 24).get())));
    });
    QTest::mouseClick(WidgetOf(Find(window.get(), "Up").get()), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(Find(window.get(), "Down").get()), Qt::LeftButton);
    EXPECT_EQ(gEvents, std::vector<std::string>{"Up:Up"});
}

// The raised exception is reported on stderr and does not stop event delivery, so both clicks
// reach the handler.
TEST_F(WindowTest, HandlerExceptionIsReportedAndTheNextClickStillWorks) {
    Bind<15>(Find(window.get(), "Up").get(), [](Object*) {
        gEvents.push_back("click");
        RaiseRuntimeException("handler failed");
    });
    QWidget* up = WidgetOf(Find(window.get(), "Up").get());
    testing::internal::CaptureStderr();
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gEvents.size(), 2u);
    EXPECT_NE(err.find("handler failed"), std::string::npos) << err;
}

// Field starts as "100". Typing "5" must raise the text change with the whole new text "1005".
// Setting the same text raises nothing. Setting nine characters is cut to the LimitText of 6,
// giving "123456". A SelStart of 999 leaves the cursor at the end, position 6.
TEST_F(WindowTest, TypingRaisesTextChangeAndTextGetSeesIt) {
    Ref<Object> field = Find(window.get(), "Field");
    Bind<20>(field.get(), [](Object* f) {
        gEvents.push_back(std::string(String::ViewOf(TextField::Text::Get(f, 0).get())));
    });
    QWidget* edit = WidgetOf(field.get());
    edit->setFocus();
    QTest::keyClicks(edit, "5");
    ASSERT_EQ(gEvents, std::vector<std::string>{"1005"});
    Ref<String> same = String::Make("1005");
    TextField::Text::Set(field.get(), 0, same.get());  // no change, no event
    EXPECT_EQ(gEvents.size(), 1u);
    Ref<String> longer = String::Make("123456789");
    TextField::Text::Set(field.get(), 0, longer.get());
    EXPECT_EQ(String::ViewOf(TextField::Text::Get(field.get(), 0).get()), "123456");
    TextField::SelStart::Set(field.get(), 0, 999);
    EXPECT_EQ(qobject_cast<QLineEdit*>(edit)->cursorPosition(), 6);
}

// A label's handlers record what reached them; MouseDown answers True inside.
void Record(Object*, const char* what, int32_t x, int32_t y) {
    // Recorded as "what x,y", for example "down 5,6".
    gEvents.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
}

// Event entries 16, 18, 4 and 5 receive mouse down, mouse up, enter and exit. The down handler
// answers x > 0. At (5,6) it answers true, so the release at (300,-40), outside the label, still
// reaches up. At (0,6) it answers false, so the following release records nothing.
TEST_F(WindowTest, LabelGetsPressReleaseEnterAndExit) {
    Ref<Object> label = Find(window.get(), "Caption");
    label->ownEvents();
    label->events()[16].handler = Fn(+[](Object* l, int32_t x, int32_t y) {
        Record(l, "down", x, y);
        return x > 0;
    });
    label->events()[18].handler =
        Fn(+[](Object* l, int32_t x, int32_t y) { Record(l, "up", x, y); });
    label->events()[4].handler = Fn(+[](Object* l) { Record(l, "enter", 0, 0); });
    label->events()[5].handler = Fn(+[](Object* l) { Record(l, "exit", 0, 0); });
    QWidget* widget = WidgetOf(label.get());
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(300, -40));  // released outside
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(0, 6));        // answered False
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(0, 6));
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(widget, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"down 5,6", "up 300,-40", "down 0,6", "enter 0,0",
                                                 "exit 0,0"}));
}

// A control that is no Control: it learns its window through its _PaneChild record.
ClassTable* PaneChildClass() {
    // Built once through BuildOnLookup with no parent and no slots. The four interface functions
    // store and read the window at offset 24 and the index at 28, within kGadgetSize 32. exit
    // clears the window at offset 24.
    static ClassTable* cls = nullptr;
    return BuildOnLookup(cls, [] {
        ClassTable* c = BeginSubclass(cls, nullptr, "Gadget", kGadgetSize, 0, kGadgetCounts);
        WriteInterfaceRecord(c, 0, PaneChild_::Lookup_(),
                             {Fn(+[](Object* self, Object* w) { Object::Set(self, 24, w); }),
                              Fn(+[](Object* self) { return Object::Get(self, 24); }),
                              Fn(+[](Object* self) { return Int32::Get(self, 28); }),
                              Fn(+[](Object* self, int32_t i) { Int32::Set(self, 28, i); })});
        c->exit = [](Object* self) { Object::Set(self, 24, nullptr); };
    });
}

// AddControl_ gives the gadget its window through the interface, seen at offset 24. Name lookup
// ignores case, so "GADGET" finds "gadget". An unknown name gives null.
TEST_F(WindowTest, ControlByNameFindsPaneChildrenAndNothingElse) {
    Ref<Object> gadget = RuntimeNewObject(PaneChildClass());
    Ref<String> name = String::Make("gadget");
    Window::AddControl_(window.get(), name.get(), gadget.get());
    EXPECT_EQ(Object::Get(gadget.get(), 24).get(), window.get());
    EXPECT_EQ(Find(window.get(), "GADGET").get(), gadget.get());
    EXPECT_FALSE(Find(window.get(), "missing"));
    Object::Set(gadget.get(), 24, nullptr);  // break the cycle the test made
}

// A control whose Close handler raises cannot leave the run going with no window to close: the
// window still closes its other controls, leaves the lists and, being the last, ends the loop.
TEST_F(WindowTest, ControlCloseThatRaisesStillEndsTheLoop) {
    RuntimeInit();
    Ref<Object> app = RuntimeNewObject(Application::Lookup_());
    RuntimeRegisterAppObject_(app.get());
    Application::AutoQuit::Set(app.get(), 0, true);
    Ref<Object> label = Find(window.get(), "Caption");
    Ref<Object> down = Find(window.get(), "Down");
    label->ownEvents();
    // The label's Close handler (event 2) raises, while Down's records. Only "down closed" may
    // appear, and the window must still finish closing.
    label->events()[2].handler = Fn(+[](Object*) { RaiseNilObjectException(); });
    down->ownEvents();
    down->events()[2].handler = Fn(+[](Object*) { gEvents.push_back("down closed"); });
    QWidget* top = WidgetOf(label.get())->window();
    // The close is queued with a zero-delay timer, so it runs only once RuntimeRun_ has the loop
    // going.
    QTimer::singleShot(0, top, [top] { top->close(); });
    LoopGuard guard;
    // Returns only when the loop ends. LoopGuard reports a timeout if closing the last window
    // failed to end it.
    RuntimeRun_();
    EXPECT_FALSE(guard.timedOut());
    EXPECT_EQ(gEvents, std::vector<std::string>{"down closed"});
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(Find(window.get(), "Down"));
    Ref<String> className = String::Make("TestWin.TestWin");
    EXPECT_FALSE(GetImplicitWindow_(className.get()));
    label.reset();
    down.reset();
    app.reset();
    RuntimeExit();
}

// The shared helper stores the held bar again through the setter and checks that the getter still
// returns it.
TEST_F(WindowTest, StoringTheHeldMenuBarAgainKeepsIt) {
    ExpectStoringTheHeldObjectAgainKeepsIt(
        RuntimeNewObject(::MenuBar::Lookup_()),
        [&](Object* bar) { Window::MenuBar::Set(window.get(), 0, bar); },
        [&] { return Window::MenuBar::Get(window.get(), 0); });
}

constexpr int32_t kControlCloseEvent = 2;  // every control's event 2 is "Close"

// CancelClose answering True stops every way of closing before anything of the close happens:
// no Close for the window or its controls, the controls still registered and shown, the window
// still among the open windows. Answering False afterwards lets the close through.
TEST_F(WindowTest, CancelCloseAnsweringTrueKeepsTheWindowOpen) {
    // Static, because the handler is a captureless lambda turned into a function pointer by unary
    // + and cannot capture. It is reset to true because the static outlives one run of the test.
    static bool refuse = true;
    refuse = true;
    window->ownEvents()[Window::kCancelCloseEvent.number].handler = Fn(+[](Object*) {
        gEvents.push_back("asked");
        return refuse;
    });
    const char* names[] = {"Caption", "Field", "Down", "Up"};
    std::vector<Ref<Object>> controls;
    for (const char* name : names) {
        controls.push_back(Find(window.get(), name));
        controls.back()->ownEvents()[kControlCloseEvent].handler =
            Fn(+[](Object*) { gEvents.push_back("control closed"); });
    }
    QWidget* top = WidgetOf(controls[0].get())->window();
    // Three ways to close. QWidget::close returns false when the close is refused. Window.Close
    // returns nothing, so its lambda answers false. UnifiedClose answers through its slot.
    const std::pair<const char*, std::function<bool()>> paths[] = {
        {"close button", [top] { return top->close(); }},
        {"Window.Close",
         [this] {
             Window::Close(window.get());
             return false;
         }},
        {"UnifiedClose", [this] { return CallSlot(window.get(), Window::kUnifiedCloseSlot); }},
    };
    Ref<String> className = String::Make("TestWin.TestWin");
    for (const auto& [path, close] : paths) {
        SCOPED_TRACE(path);
        gEvents.clear();
        // Each path must report that the window stayed open and record only the CancelClose
        // question.
        EXPECT_FALSE(close());
        EXPECT_EQ(gEvents, std::vector<std::string>{"asked"});
        EXPECT_EQ(TestWin::Log().back(), "Open");
        EXPECT_TRUE(top->isVisible());
        for (size_t i = 0; i < controls.size(); ++i) {
            EXPECT_EQ(Find(window.get(), names[i]).get(), controls[i].get()) << names[i];
            EXPECT_TRUE(WidgetOf(controls[i].get())) << names[i];
        }
        EXPECT_EQ(GetImplicitWindow_(className.get()).get(), window.get());
    }
    // With refuse false, the close goes through: one question, then Close for each of the four
    // controls, then the window's own Close in the Log.
    refuse = false;
    gEvents.clear();
    EXPECT_TRUE(top->close());
    EXPECT_EQ(TestWin::Log().back(), "Close");
    EXPECT_EQ(gEvents, (std::vector<std::string>{"asked", "control closed", "control closed",
                                                 "control closed", "control closed"}));
    EXPECT_FALSE(Find(window.get(), "Caption"));
}

// A user close with AutoQuit set must close the label, remove it from the window, drop the
// implicit window and end RuntimeRun_.
TEST_F(WindowTest, UserCloseClosesControlsDropsTableAndAutoQuitEndsTheLoop) {
    RuntimeInit();
    Ref<Object> app = RuntimeNewObject(Application::Lookup_());
    RuntimeRegisterAppObject_(app.get());
    Application::AutoQuit::Set(app.get(), 0, true);
    Ref<Object> label = Find(window.get(), "Caption");
    label->ownEvents();
    label->events()[2].handler = Fn(+[](Object*) { gEvents.push_back("label closed"); });
    QWidget* top = WidgetOf(label.get())->window();
    QTimer::singleShot(0, top, [top] { top->close(); });
    LoopGuard guard;
    RuntimeRun_();
    EXPECT_FALSE(guard.timedOut());
    EXPECT_EQ(gEvents, std::vector<std::string>{"label closed"});
    EXPECT_EQ(TestWin::Log().back(), "Close");
    EXPECT_FALSE(Find(window.get(), "Caption"));
    // A count of 1 shows the window let go of every reference it held to the label.
    EXPECT_EQ(label->refCount(), 1);  // only this test holds it now
    Ref<String> className = String::Make("TestWin.TestWin");
    EXPECT_FALSE(GetImplicitWindow_(className.get()));
    label.reset();
    app.reset();
    RuntimeExit();
}

}  // namespace
