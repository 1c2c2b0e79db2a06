#!/bin/bash
# The bash completion scripts of tovak-cli and pemrix-cli, called as bash calls
# them: COMP_WORDS and COMP_CWORD set, COMPREPLY read back.
# usage: bash_completion_test.sh TOVAK_CLI_SCRIPT PEMRIX_CLI_SCRIPT
set -u
# shellcheck source=/dev/null
. "$1"
# shellcheck source=/dev/null
. "$2"
failed=0

# expect FUNCTION WORD... :: REPLY...: the last WORD is the one being completed.
expect() {
    local function=$1 words=()
    shift
    while [ "$1" != "::" ]; do
        words+=("$1")
        shift
    done
    shift
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    "$function"
    if [ "${COMPREPLY[*]}" != "$*" ]; then
        echo "${words[*]}: offered '${COMPREPLY[*]}', expected '$*'"
        failed=1
    fi
}

[ "$(complete -p tovak-cli)" = "complete -F _tovak_cli tovak-cli" ] || { echo "tovak-cli not bound"; failed=1; }
[ "$(complete -p pemrix-cli)" = "complete -F _pemrix_cli pemrix-cli" ] || { echo "pemrix-cli not bound"; failed=1; }

expect _tovak_cli tovak-cli - :: --options --binwide --case-sensitive --help --version --
expect _tovak_cli tovak-cli --b :: --binwide
expect _tovak_cli tovak-cli --ca :: --case-sensitive
expect _tovak_cli tovak-cli --options '' ::
expect _tovak_cli tovak-cli --options 0x7 --v :: --version
expect _tovak_cli tovak-cli 1+2 '' ::
expect _tovak_cli tovak-cli -- --b ::

expect _pemrix_cli pemrix-cli '' :: regexp printf scanf matches explain explain-printf explain-scanf --help --version
expect _pemrix_cli pemrix-cli explain- :: explain-printf explain-scanf
expect _pemrix_cli pemrix-cli explain-printf - :: --calc --
expect _pemrix_cli pemrix-cli matches - :: --
expect _pemrix_cli pemrix-cli p :: printf
expect _pemrix_cli pemrix-cli --v :: --version
expect _pemrix_cli pemrix-cli printf - :: --calc --
expect _pemrix_cli pemrix-cli printf %d --c :: --calc
expect _pemrix_cli pemrix-cli scanf - :: --
expect _pemrix_cli pemrix-cli regexp --c ::
expect _pemrix_cli pemrix-cli printf -- --c ::
expect _pemrix_cli pemrix-cli regexp text '' ::

exit $failed
