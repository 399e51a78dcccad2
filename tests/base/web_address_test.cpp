#include "base/web_address.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenableWebAddress, HandsOnHttpAndHttpsAddresses)
{
    EXPECT_EQ(OpenableWebAddress(QStringLiteral("http://www.example.org/stawki.html")),
              QStringLiteral("http://www.example.org/stawki.html"));
    EXPECT_EQ(OpenableWebAddress(QStringLiteral("https://example.org/a?b=1#c")),
              QStringLiteral("https://example.org/a?b=1#c"));
    EXPECT_EQ(OpenableWebAddress(QStringLiteral("HTTPS://Example.org")), QStringLiteral("HTTPS://Example.org"));
    // blanks kept around a typed address do not make it another address
    EXPECT_EQ(OpenableWebAddress(QStringLiteral("  http://example.org  ")), QStringLiteral("http://example.org"));
}

TEST(OpenableWebAddress, DropsEverythingElse)
{
    const char* refused[] = {
        "",
        "   ",
        "http://",                      // the default of a fresh settings file: no host
        "https:///etc/passwd",
        "http:example.org",
        "www.example.org",              // no scheme: would be taken as a relative path
        "/usr/bin/xterm",
        "C:\\Windows\\notepad.exe",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org/",
        "mailto:someone@example.org",
        "http://example.org/a b",       // not a well-formed address
        "http://exa\nmple.org",
    };
    for (const char* text : refused)
        EXPECT_TRUE(OpenableWebAddress(QString::fromUtf8(text)).isEmpty()) << text;
}

// "Konfiguracja" keeps an address that is not set yet, and otherwise only one
// that a web button can open.
TEST(IsAcceptableWebAddress, UnsetOrHttpOnly)
{
    for (const char* unset : {"", "  ", "http://", "https://", " HTTP:// "}) {
        EXPECT_TRUE(IsUnsetWebAddress(QString::fromUtf8(unset))) << unset;
        EXPECT_TRUE(IsAcceptableWebAddress(QString::fromUtf8(unset))) << unset;
    }
    EXPECT_FALSE(IsUnsetWebAddress(QStringLiteral("https://example.org")));
    EXPECT_TRUE(IsAcceptableWebAddress(QStringLiteral("https://example.org/stawki")));
    for (const char* refused : {"file:///etc/passwd", "www.example.org", "ftp://example.org/", "/usr/bin/xterm",
                                "javascript:alert(1)"})
        EXPECT_FALSE(IsAcceptableWebAddress(QString::fromUtf8(refused))) << refused;
}

}  // namespace
