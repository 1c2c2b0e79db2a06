/*
 * Checks how the command line is sorted into help, version or window, by handing made-up argument
 * lists to the reader in the form main receives them.
 */
#include "platform/window_arguments.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using window_arguments::request;

request Read(std::initializer_list<const char*> args) {
    std::vector<std::string> texts = {"tovak"};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into texts, which must not grow from here on.
    for (std::string& text : texts) argv.push_back(text.data());
    // As in main, a null pointer follows the last argument and is not counted.
    argv.push_back(nullptr);
    return window_arguments::read(static_cast<int>(texts.size()), argv.data());
}

TEST(WindowArguments, HelpAndVersionAnywhereOtherwiseTheWindow) {
    EXPECT_EQ(Read({}), request::window);
    EXPECT_EQ(Read({"--help"}), request::help);
    EXPECT_EQ(Read({"--version"}), request::version);
    EXPECT_EQ(Read({"-platform", "offscreen", "--version"}), request::version);
    // The first of the two options decides.
    EXPECT_EQ(Read({"--version", "--help"}), request::version);
    EXPECT_EQ(Read({"--help", "--version"}), request::help);
    // Qt's own options and anything else open the window.
    EXPECT_EQ(Read({"-platform", "xcb"}), request::window);
    EXPECT_EQ(Read({"--helpme", "-help", "version"}), request::window);
}

}  // namespace
