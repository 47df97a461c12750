/*
 * Tests ShowURL by routing each scheme it might open to a UrlCatcher through QDesktopServices URL
 * handlers, so no real program starts and every opened address is recorded in order. SetUp
 * registers the catcher for six schemes, including ones that ShowURL is expected to refuse, so a
 * refused address that got through would still be caught. TearDown unregisters all six. One test
 * checks that web and mail addresses arrive unchanged; the other checks that null, empty,
 * malformed and other-scheme addresses open nothing.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/core/ShowURL.h"
#include "platform/runtime/String.h"

// Receives what the desktop would open; QDesktopServices calls its slot by name.
class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    // Appends in call order, so index i is the i-th address that was opened.
    void open(const QUrl& url) { urls.push_back(url); }

  public:
    std::vector<QUrl> urls;
};

namespace {

class ShowUrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QtBackend::EnsureApplication();
        // javascript, file and ftp are caught only so that a wrongly opened address shows up in
        // urls.
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"}) {
            QDesktopServices::setUrlHandler(scheme, &catcher_, "open");
        }
    }
    void TearDown() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    // Wraps the C string in a runtime String, because ShowURL takes a String object.
    void show(const char* address) {
        Ref<String> text = String::Make(address);
        ShowURL(text.get());
    }
    UrlCatcher catcher_;
};

TEST_F(ShowUrlTest, AWebAddressReachesTheDesktopUnchanged) {
    show("https://www.example.org/path?q=1");
    show("http://example.com");
    show("mailto:someone@example.org");
    // ASSERT stops the test before the indexing below if fewer than three addresses arrived.
    ASSERT_EQ(catcher_.urls.size(), 3u);
    EXPECT_EQ(catcher_.urls[0], QUrl("https://www.example.org/path?q=1"));
    EXPECT_EQ(catcher_.urls[1], QUrl("http://example.com"));
    EXPECT_EQ(catcher_.urls[2].scheme(), "mailto");
}

TEST_F(ShowUrlTest, EmptyMalformedAndUnsafeAddressesOpenNothing) {
    // A null String is passed directly, since show always makes a real String.
    ShowURL(nullptr);
    for (const char* address :
         {"", "not a url", "https://", "http:///path", "www.example.org", "file:///etc/passwd",
          "javascript:alert(1)", "ftp://example.org", "https://exa mple.org", "mailto:"}) {
        show(address);
    }
    // Not one of the null, empty, malformed or refused addresses may reach a handler.
    EXPECT_TRUE(catcher_.urls.empty());
}

}  // namespace

#include "ShowUrlTest.moc"
