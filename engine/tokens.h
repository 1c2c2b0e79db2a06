// Token codes of the scanner and the evaluator's precedence table.
#pragma once

#include <cstdint>
#include <iterator>

enum token : int {
    tok_bottom = 0,  // the operator stack's bottom marker, never scanned
    tok_operand = 1,
    tok_error = 2,
    tok_end = 3,
    tok_open = 4,
    tok_close = 5,
    tok_function = 6,
    tok_post_increment = 7,
    tok_post_decrement = 8,
    tok_factorial = 9,
    tok_pre_increment = 10,
    tok_pre_decrement = 11,
    tok_plus = 12,
    tok_minus = 13,
    tok_not = 14,
    tok_complement = 15,
    tok_power = 16,
    tok_percent_difference = 17,
    tok_multiply = 18,
    tok_divide = 19,
    tok_remainder = 20,
    tok_parallel = 21,
    tok_add = 22,
    tok_subtract = 23,
    tok_shift_left = 24,
    tok_shift_right = 25,
    tok_shift_right_logical = 26,
    tok_greater = 27,
    tok_greater_equal = 28,
    tok_less = 29,
    tok_less_equal = 30,
    tok_equal = 31,
    tok_not_equal = 32,
    tok_and = 33,
    tok_xor = 34,
    tok_or = 35,
    tok_assign = 36,
    tok_add_assign = 37,
    tok_subtract_assign = 38,
    tok_multiply_assign = 39,
    tok_divide_assign = 40,
    tok_remainder_assign = 41,
    tok_shift_left_assign = 42,
    tok_shift_right_assign = 43,
    tok_shift_right_logical_assign = 44,
    tok_and_assign = 45,
    tok_xor_assign = 46,
    tok_or_assign = 47,
    tok_power_assign = 48,
    tok_sequence = 49,
    tok_comma = 50,
    token_count = 51
};

// Precedence while an operator waits on the stack, and when a token arrives: a
// waiting operator is applied while its stack precedence is at least the arriving
// token's input precedence. Input above stack precedence groups from the right.
struct precedence {
    uint8_t stack;
    uint8_t input;
};

// One operator group per line, in token order.
inline constexpr precedence kPrecedence[] = {
    {2, 0},                                                      // bottom marker
    {0, 0},   {0, 0},                                            // operand, error
    {0, 1},                                                      // end of text
    {4, 110}, {4, 3},                                            // ( )
    {5, 120},                                                    // function name
    {98, 99}, {98, 99}, {98, 99},                                // postfix ++ -- !
    {98, 99}, {98, 99},                                          // prefix ++ --
    {98, 99}, {98, 99}, {98, 99}, {98, 99},                      // unary + -, prefix !, ~
    {90, 95},                                                    // power
    {80, 80}, {80, 80}, {80, 80}, {80, 80}, {80, 80},            // %% * / % //
    {70, 70}, {70, 70},                                          // binary + -
    {60, 60}, {60, 60}, {60, 60},                                // << >> >>>
    {50, 50}, {50, 50}, {50, 50}, {50, 50},                      // > >= < <=
    {40, 40}, {40, 40},                                          // equal, not equal
    {38, 38},                                                    // and
    {36, 36},                                                    // xor
    {34, 34},                                                    // or
    {20, 25}, {20, 25}, {20, 25}, {20, 25}, {20, 25}, {20, 25},  // = += -= *= /= %=
    {20, 25}, {20, 25}, {20, 25}, {20, 25}, {20, 25}, {20, 25},  // <<= >>= >>>= &= ^= |=
    {20, 25},                                                    // **=
    {8, 10},                                                     // ;
    {10, 15},                                                    // ,
};
static_assert(std::size(kPrecedence) == token_count, "one precedence per token");

// The token order the scanner and the evaluator rely on.
static_assert(tok_bottom == 0, "the operator stack starts with a zero");
static_assert(tok_post_increment + 1 == tok_post_decrement &&
                  tok_post_decrement + 1 == tok_factorial,
              "the postfix operators form one range");
static_assert(tok_factorial < tok_pre_increment && tok_complement + 1 == tok_power,
              "the unary operators lie from tok_post_increment up to tok_power");
static_assert(tok_power < tok_percent_difference && tok_percent_difference < tok_multiply &&
                  tok_multiply < tok_subtract && tok_subtract < tok_shift_left,
              "tok_power and the range from tok_multiply to tok_subtract are arithmetic");
static_assert(tok_shift_left + 2 == tok_shift_right_logical && tok_and + 2 == tok_or,
              "the shifts and the bitwise operators form a range each");
static_assert(tok_comma + 1 == token_count && tok_sequence + 1 == tok_comma &&
                  tok_power_assign + 1 == tok_sequence,
              "every token from tok_power on is a binary operator");

// Tokens after which a following percent literal is a share of the left operand.
inline constexpr bool is_arithmetic(int code) {
    return code == tok_power || (code >= tok_multiply && code <= tok_subtract);
}

// The binary operator that a compound assignment applies before storing.
inline constexpr int compound_base(int code) {
    constexpr int8_t base[] = {
        tok_add,       tok_subtract,   tok_multiply,    tok_divide,
        tok_remainder, tok_shift_left, tok_shift_right, tok_shift_right_logical,
        tok_and,       tok_xor,        tok_or,          tok_power};
    static_assert(std::size(base) == tok_power_assign - tok_add_assign + 1);
    return base[code - tok_add_assign];
}
