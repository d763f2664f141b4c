#!/usr/bin/env bash
# The bash completion of brevium-gen, brevium-view and brevium-hlpc: the
# options, and file names of the kind each place takes; then that
# bash-completion finds it in an installed tree.
# Usage: completion_test.sh COMPLETION_FILE BUILD_DIR
set -uo pipefail
completion=$1
build=$2
source /usr/share/bash-completion/bash_completion || exit 1
failed=0

# What completing LINE (the cursor at its end) offers, sorted, one blank
# between.
offered() {
  local line=$1 registration fn
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  registration=$(complete -p "${COMP_WORDS[0]}") || return
  fn=${registration#*-F }
  fn=${fn%% *}
  "$fn" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

expect() {
  local line=$1 wanted=$2 got
  got=$(offered "$line")
  if [[ $got != "$wanted" ]]; then
    echo "FAIL: '$line' offers '$got', expected '$wanted'"
    failed=1
  fi
}

work=$(mktemp -d)
prefix=$(mktemp -d)
trap 'rm -rf "$work" "$prefix"' EXIT
cd "$work" || exit 1
touch BREVIUM NEWSLTR.BBS old.rip help.txt BREVIUM.HLP pic.png news.ans
mkdir sub

source "$completion" || exit 1
# Directories come along everywhere, to reach files further down.
expect "brevium-gen " "BREVIUM BREVIUM.HLP NEWSLTR.BBS help.txt news.ans old.rip pic.png sub"
expect "brevium-gen NEWS" "NEWSLTR.BBS"
expect "brevium-gen --" "--help --utf8 --version"
expect "brevium-gen --utf8 " "BREVIUM BREVIUM.HLP NEWSLTR.BBS help.txt news.ans old.rip pic.png sub"
expect "brevium-gen text " ""
expect "brevium-view " "NEWSLTR.BBS old.rip sub"
expect "brevium-view --raw " "NEWSLTR.BBS old.rip sub"
expect "brevium-view --" "--ansi --help --png --raw"
expect "brevium-view --ansi " "news.ans sub"
expect "brevium-view --png " "pic.png sub"
expect "brevium-view --png out.png " "NEWSLTR.BBS old.rip sub"
expect "brevium-view NEWSLTR.BBS " ""
expect "brevium-hlpc " "help.txt sub"
expect "brevium-hlpc --" "--cp437 --help"
expect "brevium-hlpc help.txt " "BREVIUM.HLP sub"
expect "brevium-hlpc --cp437 help.txt " "BREVIUM.HLP sub"
expect "brevium-hlpc help.txt out.hlp " ""

# Installed, the completion is found on demand for each of the three.
complete -r brevium-gen brevium-view brevium-hlpc
unset -f _brevium_gen _brevium_view _brevium_hlpc
cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
export XDG_DATA_DIRS=$prefix/share
for command in brevium-gen brevium-view brevium-hlpc; do
  if [[ ! -e $prefix/share/bash-completion/completions/$command ]] ||
    ! __load_completion "$command" || ! complete -p "$command" >/dev/null 2>&1; then
    echo "FAIL: bash-completion finds no completion for $command under $prefix"
    failed=1
  fi
done
expect "brevium-view --png " "pic.png sub"
exit $failed
