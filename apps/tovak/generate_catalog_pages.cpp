// Build-time generator of the pages that list the built-ins:
//
//     generate_catalog_pages html|man TEMPLATE OUTPUT
//
// copies TEMPLATE to OUTPUT with its marker lines replaced by the catalog's
// lists (see catalog_pages.h). Exits with 1 when a file cannot be read or
// written or a marker is missing.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "apps/tovak/catalog_pages.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: generate_catalog_pages html|man TEMPLATE OUTPUT\n", stderr);
        return 1;
    }
    const std::string format = argv[1];
    std::map<std::string, std::string> markers;
    if (format == "html") {
        markers = {{"@BUILTIN_FUNCTIONS@", tovak::HtmlBuiltinFunctionRows()},
                   {"@PREDEFINED_VARIABLES@", tovak::HtmlPredefinedVariableRows()},
                   {"@WINDOW_FUNCTIONS@", tovak::HtmlWindowFunctionRows()}};
    } else if (format == "man") {
        markers = {{"@BUILTIN_FUNCTIONS@", tovak::ManBuiltinFunctions()},
                   {"@PREDEFINED_VARIABLES@", tovak::ManPredefinedVariables()},
                   {"@WINDOW_FUNCTIONS@", tovak::ManWindowFunctions()}};
    } else {
        std::fprintf(stderr, "generate_catalog_pages: unknown format '%s'\n", argv[1]);
        return 1;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "generate_catalog_pages: cannot read %s\n", argv[2]);
        return 1;
    }
    const std::optional<std::string> filled = tovak::FillTemplate(page.str(), markers);
    if (!filled) {
        std::fprintf(stderr, "generate_catalog_pages: %s lacks a marker\n", argv[2]);
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << *filled;
    out.close();
    if (!out) {
        std::fprintf(stderr, "generate_catalog_pages: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
