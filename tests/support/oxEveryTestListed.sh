#!/usr/bin/env bash
# Fails when a test program has a test that no suite CTest runs names.
# Arguments: pairs of a test program and the file of the gtest filter of
# the suites CTest runs from it. Each such test is named on its own line.
set -u
status=0
checked=0
while [ "$#" -ge 2 ]; do
  program=$1
  filter=$(cat "$2") || { echo "unlisted_tests: no filter file $2" >&2; exit 1; }
  shift 2
  if ! everything=$("$program" --gtest_list_tests 2>&1); then
    echo "unlisted_tests: $program did not list its tests:" >&2
    echo "$everything" >&2
    status=1
    continue
  fi
  if [ -z "$everything" ]; then
    echo "unlisted_tests: $program lists no test" >&2
    status=1
    continue
  fi
  if ! left=$("$program" --gtest_list_tests "--gtest_filter=-$filter" 2>&1); then
    echo "unlisted_tests: $program did not list its tests:" >&2
    echo "$left" >&2
    status=1
    continue
  fi
  # "Suite." lines, each followed by its "  Test" lines; either may end in
  # a "  # parameter" comment.
  unlisted=$(printf '%s\n' "$left" | awk '
    /^[^ ]/ { suite = $1; next }
    /^  [^ ]/ { print suite $1 }')
  if [ -n "$unlisted" ]; then
    echo "unlisted_tests: tests of $(basename "$program") that no listed suite names, and so no test of CTest runs:" >&2
    printf '  %s\n' $unlisted >&2
    status=1
  fi
  checked=$((checked + 1))
done
if [ "$status" -eq 0 ]; then
  echo "unlisted_tests: every test of the $checked programs is in a suite CTest runs"
fi
exit "$status"
