/*
 * Checks how the screen size is read from the DRAVIMOX_SCREEN variable, with the primary screen as
 * fallback, and which texts the size parser accepts.
 */
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

class ScreenEnvironment {
  public:
    explicit ScreenEnvironment(const char* value) {
        // Copied into a string because setenv may invalidate the pointer from getenv. An empty
        // optional means the variable was not set, so the destructor removes it rather than
        // leaving it empty.
        if (const char* old = std::getenv("DRAVIMOX_SCREEN")) m_old = old;
        setenv("DRAVIMOX_SCREEN", value, 1);
    }
    ~ScreenEnvironment() {
        if (m_old) {
            setenv("DRAVIMOX_SCREEN", m_old->c_str(), 1);
        } else {
            unsetenv("DRAVIMOX_SCREEN");
        }
    }

  private:
    std::optional<std::string> m_old;
};

TEST(ScreenTest, EnvironmentOverridesTheScreenSize) {
    ScreenEnvironment environment("640x480");
    EXPECT_EQ(ScreenSize(), QSize(640, 480));
}

TEST(ScreenTest, MalformedOverrideFallsBackToTheRealScreen) {
    ScreenEnvironment environment("large");
    EXPECT_EQ(ScreenSize(), QGuiApplication::primaryScreen()->size());
}

TEST(ScreenTest, ParsesWidthByHeight) {
    // Either case of the x is accepted. A missing or zero side, a minus sign, a leading blank or
    // trailing characters give nullopt, not a partly read size.
    const struct {
        const char* text;
        std::optional<QSize> size;
    } kCases[] = {
        {"1024x768", QSize(1024, 768)}, {"800X600", QSize(800, 600)}, {"x480", std::nullopt},
        {"640x", std::nullopt},         {"0x480", std::nullopt},      {"-640x480", std::nullopt},
        {"640x480x", std::nullopt},     {" 640x480", std::nullopt},   {"", std::nullopt}};
    for (const auto& c : kCases) EXPECT_EQ(ParseScreenSize(c.text), c.size) << c.text;
}

}  // namespace
}  // namespace platform
