// The delay handlers on a real main window: opening, the two buttons, typing and the ticks.
#include <climits>
#include <string>
#include <vector>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/core/Timer.h"
#include "platform/framework/windows/TextField.h"
#include "tests/appleevents/TestBus.h"
#include "tests/window/MainWindowFixture.h"
#include "window/MainWin.h"

namespace {

class DelayHandlersTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        openWindow();
    }
};

TEST_F(DelayHandlersTest, OpenStoresTheInitialTextAndPutsTheCaretAtTheEnd) {
    EXPECT_EQ(fieldText(), "100");
    EXPECT_EQ(delay(), 100);
    EXPECT_EQ(caret(), 3);
}

struct Presses {
    const char* name;
    const char* button;
    std::vector<std::pair<std::string, int32_t>> after;  // field text and delay after each press
};

void PrintTo(const Presses& presses, std::ostream* out) {
    *out << presses.name;
}

class ButtonTest : public DelayHandlersTest, public ::testing::WithParamInterface<Presses> {};

// Each press writes the stepped value with the pattern "-#", puts the caret at the end and stores
// what the field then shows. Each button reaches its own handler, though both are bound through
// the same forwarding routine.
TEST_P(ButtonTest, StepsTheFieldAndStoresWhatItShows) {
    for (const auto& [text, value] : GetParam().after) {
        click(GetParam().button);
        EXPECT_EQ(fieldText(), text);
        EXPECT_EQ(delay(), value);
        EXPECT_EQ(caret(), static_cast<int32_t>(text.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FromTheInitial100, ButtonTest,
    ::testing::Values(
        Presses{"IncreaseOnce", "increaseButton", {{"150", 150}}},
        Presses{"DecreasePastZero", "decreaseButton", {{"50", 50}, {"0", 0}, {"-50", -50}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Typed {
    const char* name;
    std::string text;
    int32_t stored;
    const char* button;      // pressed after the typing
    const char* afterPress;  // the field after that press
    int32_t storedAfterPress;
};

// A long text shows as its first characters and its length, so that the listed name stays short.
void PrintTo(const Typed& typed, std::ostream* out) {
    constexpr size_t kShown = 20;
    *out << '"' << typed.text.substr(0, kShown) << '"';
    if (typed.text.size() > kShown)
        *out << "... (" << typed.text.size() << " characters)";
    *out << " then " << typed.button;
}

class TypingTest : public DelayHandlersTest, public ::testing::WithParamInterface<Typed> {};

// Typing stores at once, whatever the text; a press then replaces it with a whole number, and the
// delay is that number as far as an Int32 holds it. A number beyond the range of a Double stays
// saturated through a press: the field shows the infinity that the step gives, and reads back as
// that, so the delay keeps its bound.
TEST_P(TypingTest, StoresWhatTheTextParsesTo) {
    type(GetParam().text);
    EXPECT_EQ(fieldText(), GetParam().text);
    EXPECT_EQ(delay(), GetParam().stored);
    click(GetParam().button);
    EXPECT_EQ(fieldText(), GetParam().afterPress);
    EXPECT_EQ(delay(), GetParam().storedAfterPress);
}

const std::string kNines(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Texts, TypingTest,
    ::testing::Values(
        Typed{"Fraction", "12.5", 12, "increaseButton", "63", 63},
        Typed{"Letters", "abc", 0, "increaseButton", "50", 50},
        Typed{"Empty", "", 0, "increaseButton", "50", 50},
        Typed{"BeyondInt32", "99999999999", INT32_MAX, "increaseButton", "100000000049", INT32_MAX},
        Typed{"BeyondDouble", "1e999", INT32_MAX, "increaseButton", "Infinity", INT32_MAX},
        Typed{"NinesBeyondDouble", kNines, INT32_MAX, "increaseButton", "Infinity", INT32_MAX},
        Typed{"BelowDouble", "-1e999", INT32_MIN, "decreaseButton", "-Infinity", INT32_MIN},
        Typed{"NinesBelowDouble", "-" + kNines, INT32_MIN, "decreaseButton", "-Infinity",
              INT32_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

class TickTest : public DelayHandlersTest {
  protected:
    void SetUp() override {
        QtBackend::EnsureApplication();  // before the bus helper makes a bare core application
        REQUIRE_TEST_BUS();
        DelayHandlersTest::SetUp();
        ASSERT_TRUE(
            receiver.startServing(ProgramPath("ae_test_receiver"),
                                  {QStringLiteral("--name"),
                                   QStringLiteral("org.appframework.AppleEvents.app_45795456")}))
            << receiver.errorText();
    }
    // One expiry of the window's timer, as the event loop delivers it: Timer._CallAction.
    std::optional<double> tick() {
        Ref<Object> timer = MainWin::Controls::Timer1(window.get());
        CallSlot(timer.get(), Timer::kCallActionSlot);
        return SentSeconds(receiver.readLine());
    }
    Child receiver;
};

TEST_F(TickTest, EachTickSendsTheDelayInSecondsChangedOrNot) {
    EXPECT_EQ(tick(), 0.1);
    EXPECT_EQ(tick(), 0.1);
    click("increaseButton");
    EXPECT_EQ(tick(), 0.15);
    for (int i = 0; i < 4; ++i)
        click("decreaseButton");
    EXPECT_EQ(fieldText(), "-50");
    EXPECT_EQ(tick(), -0.05);
    type("1234");
    EXPECT_EQ(tick(), 1.234);
}

// A tick sends the stored Int32 over 1000, never the field's text parsed anew: a text that the
// Int32 does not hold exactly sends what was stored.
TEST_F(TickTest, ATickAfterATextTheInt32DoesNotHoldSendsWhatWasStored) {
    struct Case {
        const char* text;
        int32_t stored;
    };
    for (const Case& c : {Case{"12.5", 12}, Case{"99999999999", INT32_MAX}}) {
        SCOPED_TRACE(c.text);
        type(c.text);
        ASSERT_EQ(delay(), c.stored);
        EXPECT_EQ(tick(), c.stored / 1000.0);
    }
}

// A window whose delayField method, replaced in a subclass, hands out a decoy: a field that is not
// on the window. Every handler reaches the field through that virtual method, so each reads and
// writes the decoy and leaves the window's own field as the user left it.
Object* gDecoy = nullptr;

Ref<Object> DecoyField(Object*) {
    return Ref<Object>(gDecoy);
}

ClassTable* DecoyWindowClass() {
    static ClassTable* cls = nullptr;
    return BuildOnLookup(cls, [] {
        BeginSubclass(cls, MainWin::Lookup_(), "DelayHandlersTest.DecoyWin", MainWin::kInstanceSize,
                      MainWin::kSlotCount, MainWin::kCounts);
        OverrideSlot(cls, MainWin::kDelayFieldSlot, &DecoyField);
    });
}

class DecoyFieldTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        decoy = RuntimeNewObject(TextField::Lookup_());
        Ref<String> text = String::Make("950");
        TextField::Text::Set(decoy.get(), 0, text.get());
        gDecoy = decoy.get();
        window = RuntimeNewObject(DecoyWindowClass());
        CallSlot(window.get(), Window::kConstructorSlot);  // Open runs here
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        gDecoy = nullptr;
    }
    std::string decoyText() const {
        return std::string(String::ViewOf(TextField::Text::Get(decoy.get(), 0).get()));
    }
    Ref<Object> decoy;
};

TEST_F(DecoyFieldTest, EveryHandlerReachesTheFieldThroughTheVirtualMethod) {
    // Open stores the decoy's text and puts the decoy's caret at its end.
    EXPECT_EQ(delay(), 950);
    EXPECT_EQ(TextField::SelStart::Get(decoy.get(), 0), 3);
    // Typing in the window's field stores what the decoy shows.
    type("1234");
    EXPECT_EQ(delay(), 950);
    // Each button steps the decoy's text, stores it and puts the decoy's caret at its end.
    struct Press {
        const char* button;
        const char* text;
        int32_t stored;
    };
    for (const Press& press :
         {Press{"increaseButton", "1000", 1000}, Press{"decreaseButton", "950", 950}}) {
        SCOPED_TRACE(press.button);
        click(press.button);
        EXPECT_EQ(decoyText(), press.text);
        EXPECT_EQ(delay(), press.stored);
        EXPECT_EQ(TextField::SelStart::Get(decoy.get(), 0),
                  static_cast<int32_t>(std::string(press.text).size()));
    }
    EXPECT_EQ(fieldText(), "1234");
}

}  // namespace
