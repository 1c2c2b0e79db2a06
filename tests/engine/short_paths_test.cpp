// The short ways for common cases (plain decimal numbers; "+", "-" and "*" on
// two plain numbers) give what the general ways give, in everything an
// evaluation shows; and an operator gives what its compound assignment stores.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/engine_test_support.h"
#include "tests/engine/random_expression.h"
#include "tests/engine/two_ways.h"

namespace {

// The options words the programs use (7, and the window's at its first start)
// and every option that changes how numbers and operators read.
constexpr uint32_t kOptionWords[] = {
    0,
    7,
    0x2000016,
    option_suffixes | option_forced_float,
    option_inch,
    option_inch | option_suffixes | option_forced_float | option_ignore_case,
    option_pas_style | option_history,
};

TEST(ShortPaths, RandomExpressionsGiveWhatTheGeneralWaysGive) {
    random_expression::seeded_choices choices(24);
    random_expression::maker<random_expression::seeded_choices> make(choices);
    int evaluated = 0;
    int total = 0;
    for (int batch = 0; batch < 500; ++batch) {
        // A batch shares its calculators, so that variables made by one
        // expression meet the next.
        two_ways::pair both(kOptionWords[batch % std::size(kOptionWords)]);
        ASSERT_EQ(both.difference(random_expression::kPreparation), "");
        for (int i = 0; i < 40; ++i) {
            const std::string text = make.expression(static_cast<int>(choices.below(6)));
            ASSERT_EQ(both.difference(text), "");
            ++total;
            if (evaluate(text).error.empty()) ++evaluated;
        }
    }
    // Values are compared, not only messages: about half the expressions
    // compute one, and a third would still be plenty.
    EXPECT_GT(evaluated, total / 3);
}

// Every number literal form the general way reads, in the places a number
// can stand, in every options word.
TEST(ShortPaths, LiteralFormsGiveWhatTheGeneralWaysGive) {
    std::vector<std::string> literals(std::begin(random_expression::kOtherLiterals),
                                      std::end(random_expression::kOtherLiterals));
    // Plain decimals on both sides of the short way's limits (18 whole digits,
    // 19 digits in all, 2^53 for a real), with every tail and digits after it.
    const char* decimals[] = {"12",
                              "12.5",
                              ".5",
                              "1.",
                              "7.25",
                              "123456789012345678",
                              "1234567890123456789",
                              "12345678901234567.8",
                              "9007199254740993.",
                              "900719925474099.35",
                              "1.234567890123456789"};
    for (const char* decimal : decimals) {
        literals.push_back(decimal);
        for (std::string_view tail : random_expression::kNumberTails) {
            literals.push_back(decimal + std::string(tail));
            literals.push_back(decimal + std::string(tail) + "5");
            literals.push_back(decimal + std::string(tail) + "4700");
        }
    }
    // Alone, as either operand of the short operators (a percent after one is
    // a share), after other operators, signed, assigned and in parentheses.
    const char* places[] = {"{}",     "200+{}", "200-{}", "3*{}",  "{}+1",     "{}-0.5",
                            "{}*2.5", "2**{}",  "9/{}",   "-{}",   "x={}",     "({})",
                            "1;{}",   "{} {}",  "{}+{}%", "{}<<1", "twice({})"};
    for (uint32_t options : kOptionWords) {
        for (const std::string& literal : literals) {
            two_ways::pair both(options);
            for (std::string_view place : places) {
                std::string text(place);
                for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}"))
                    text.replace(at, 2, literal);
                ASSERT_EQ(both.difference(text), "") << "options " << options;
            }
        }
    }
}

// "x op B" after "x = A" gives what "x op= B" gives and stores, for every
// compound operator and every type of operand that can meet one: integers,
// reals, a NaN, characters (integers that carry their text) and texts. (A
// percent literal is a share only right after an arithmetic operator; after
// "op=" its "%" is the remainder operator, so no percent reaches one.)
TEST(ShortPaths, AnOperatorGivesWhatItsCompoundAssignmentStores) {
    const char* operands[] = {"7",   "-3",   "0", "9223372036854775807", "2.5", "-0.75", "0.0", "n",
                              "'A'", "'ab'", "''"};
    const char* compounds[] = {
        "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", ">>>=", "&=", "^=", "#=", "|=", "**="};
    for (uint32_t options : {0u, uint32_t{option_forced_float}, uint32_t{option_pas_style}}) {
        // Pas style reads "=" as the equality and "^" as the power.
        const std::string assign_sign = options & option_pas_style ? ":=" : "=";
        calculator plain(options, test_library);
        calculator compound(options, test_library);
        for (calculator* c : {&plain, &compound})
            c->evaluate(("n " + assign_sign + " sqrt(-1)").c_str());
        for (const char* compound_operator : compounds) {
            const std::string assign = compound_operator;
            const std::string op = assign.substr(0, assign.size() - 1);
            for (const char* a : operands) {
                const std::string start = "x " + assign_sign + " " + a;
                for (const char* b : operands) {
                    // The same text up to the operator: the same positions.
                    const std::string with_operator = "x " + op + " " + b;
                    const std::string with_assignment = "x " + assign + b;
                    SCOPED_TRACE(start + "; " + with_assignment + ", options " +
                                 std::to_string(options));
                    auto from_start = [&](calculator& c, const std::string& text) {
                        c.evaluate(start.c_str());
                        return two_ways::observe(c, text, false);
                    };
                    ASSERT_EQ(from_start(plain, with_operator),
                              from_start(compound, with_assignment));
                    // The type and fields of the value, and what x holds after it.
                    const std::string fields =
                        from_start(plain, "fields(0, " + with_operator + ")");
                    ASSERT_EQ(fields, from_start(compound, "fields(0, " + with_assignment + ")"));
                    if (!compound.error_text[0]) {
                        ASSERT_EQ(
                            two_ways::observe(plain, "fields(0, x " + op + " " + b + ")", false),
                            two_ways::observe(compound, "fields(0, x)", false));
                    }
                }
            }
        }
    }
}

}  // namespace
