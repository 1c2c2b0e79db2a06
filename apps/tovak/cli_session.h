// One run of tovak-cli: a calculator set up as the main window sets up its own at
// start, fed one input after another, printing each input's pane lines.
#pragma once

#include <ostream>
#include <string_view>

#include "apps/tovak/cli_arguments.h"
#include "apps/tovak/display_options.h"
#include "apps/tovak/window_functions.h"
#include "engine/calculator.h"

namespace tovak {

class CliSession : private WindowFunctionHost {
  public:
    // The calculator starts with options word 7, takes `Options`, BinWide and the
    // Casesensitive check from settings, gets the window functions (vars
    // prints the variables listing to out; help, menu and opacity change only
    // the state) and the options with ApplyOptions at start.
    CliSession(const CliSettings& settings, std::ostream& out);

    // Evaluates one input given in UTF-8, as if it had replaced the whole input
    // line, and prints its lines, each followed by a line end, in UTF-8. Stray
    // bytes reach the engine unchanged; a character the code page lacks reaches
    // it as '?' (tovak-cli refuses such input before it gets here).
    // Variables and a switched operator style stay for the next input.
    void Run(std::string_view utf8Input);

    const DisplayState& state() const { return state_; }
    // The calculator with the variables of the inputs so far.
    const calculator& calc() const { return calc_; }

  private:
    void Help(long double) override {}
    void Menu(long double x) override;
    void Vars(long double) override;
    void Opacity(long double x) override;
    void Binwide(long double x) override;
    void Print(std::string_view ansiLine);

    calculator calc_{7};
    DisplayState state_;
    std::ostream& out_;
};

}  // namespace tovak
