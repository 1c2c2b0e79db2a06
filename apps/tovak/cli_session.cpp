/*
 * Joins one calculator, its display state and an output stream for a series of inputs. Window
 * functions come back to this object as their host and change the state or, for Vars, print
 * directly. Result lines are written only after RefreshUtf8 returns.
 */
#include "apps/tovak/cli_session.h"

#include <string>

#include "apps/tovak/refresh.h"
#include "apps/tovak/variables_listing.h"
#include "platform/codepage.h"

namespace tovak {

CliSession::CliSession(const CliSettings& settings, std::ostream& out) : out_(out) {
    state_.Options = settings.options;
    state_.BinWide = settings.binWide;
    state_.caseSensitive = settings.caseSensitive;
    // This hands out a reference to the session, so the session must stay in place while calc_ can
    // call it.
    RegisterWindowFunctions(calc_, *this);
    ApplyOptions(state_, calc_.options, true);
}

void CliSession::Run(std::string_view utf8Input) {
    const RefreshResult result = RefreshUtf8(calc_, state_, utf8Input);
    for (const std::string& line : result.lines) Print(line);
    out_.flush();
}

void CliSession::Menu(long double x) {
    ApplyMenuFunction(state_, x);
}

void CliSession::Vars(long double) {
    for (const std::string& line : VariablesListing(calc_)) Print(line);
}

void CliSession::Opacity(long double x) {
    ApplyOpacityFunction(state_, x);
}

void CliSession::Binwide(long double x) {
    ApplyBinwideFunction(state_, x);
}

void CliSession::Print(std::string_view ansiLine) {
    out_ << codepage::ansi_to_utf8(ansiLine) << '\n';
}

}  // namespace tovak
