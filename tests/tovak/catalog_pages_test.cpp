// The lists of the help page and the manual pages, made from the catalog.
#include "apps/tovak/catalog_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/tovak/completion.h"

namespace tovak {
namespace {

// Each name is looked up by its row's opening cell, anchor included, in the three lists joined, so
// a catalog entry that no list prints fails here under its own name.
TEST(CatalogPages, EveryKnownNameHasARowWithItsAnchor) {
    const std::string rows =
        HtmlBuiltinFunctionRows() + HtmlPredefinedVariableRows() + HtmlWindowFunctionRows();
    for (const builtin_info& b : KnownNames())
        EXPECT_NE(rows.find("<tr><td class=\"c\" id=\"" + b.anchor + "\">"), std::string::npos)
            << b.name;
    EXPECT_NE(HtmlBuiltinFunctionRows().find(
                  "<tr><td class=\"c\" id=\"fn-atan2\">atan2(y, x)</td><td>angle of the point"),
              std::string::npos);
    // The anchor prefix tells the kinds apart: a variable's row among the functions, or the
    // reverse, would bring in the other prefix.
    EXPECT_EQ(HtmlBuiltinFunctionRows().find("var-"), std::string::npos);
    EXPECT_EQ(HtmlPredefinedVariableRows().find("fn-"), std::string::npos);
    EXPECT_NE(HtmlWindowFunctionRows().find("id=\"fn-binwide\""), std::string::npos);
}

TEST(CatalogPages, TextsAreEscapedForTheirFormat) {
    // The datatime line quotes its format; printf's names "%" conversions.
    EXPECT_NE(HtmlBuiltinFunctionRows().find("date-time &quot;yyyy.mm.dd hh:mm:ss&quot;"),
              std::string::npos);
    const std::string man = ManBuiltinFunctions();
    EXPECT_NE(man.find(".TP\n.B atan2(y, x)\nangle of the point (x, y) in radians, \\-pi..pi"),
              std::string::npos)
        << man;
    // Checks each minus in the text, not just the one in the range above.
    for (size_t at = man.find('-'); at != std::string::npos; at = man.find('-', at + 1))
        EXPECT_EQ(man[at - 1], '\\') << "a bare minus at " << at;  // roff's minus sign
    EXPECT_NE(ManPredefinedVariables().find(".TP\n.B pi\n"), std::string::npos);
    EXPECT_NE(ManWindowFunctions().find(".TP\n.B opacity(percent)\n"), std::string::npos);
}

TEST(CatalogPages, FillTemplateReplacesMarkerLinesAndInsistsOnEveryMarker) {
    // Each value ends its own last line, so it takes the place of the whole marker line: "middle"
    // follows "two" with no blank line between. The marker may sit in an HTML or a roff comment.
    const std::map<std::string, std::string> markers = {{"@A@", "one\ntwo\n"}, {"@B@", "three\n"}};
    EXPECT_EQ(FillTemplate("head\n<!-- @A@ -->\nmiddle\n.\\\" @B@\ntail", markers),
              "head\none\ntwo\nmiddle\nthree\ntail");
    // @B@ has no line in this template, so there is no result at all.
    EXPECT_EQ(FillTemplate("head\n<!-- @A@ -->\n", markers), std::nullopt);
}

}  // namespace
}  // namespace tovak
