#!/usr/bin/env bash
# scripts/install-deps: ./run's set is what building and running needs, ./test's set adds
# the test tools, and every package named is one Debian knows.
#   installdeps.sh SOURCE_DIR
set -euo pipefail
script="$1/scripts/install-deps"
fail() { echo "FAIL: $*" >&2; exit 1; }

run_set=$("$script" --list)
test_set=$("$script" --test --list)
[ "$("$script" --list --test)" = "$test_set" ] || fail "the options' order changes the set"
for package in $run_set; do
  grep -qx "$package" <<<"$test_set" || fail "$package is in the run set but not in the test set"
done
for tool in googletest libgtest-dev libbenchmark-dev clang xvfb; do
  grep -qx "$tool" <<<"$test_set" || fail "the test set lacks $tool"
  ! grep -qx "$tool" <<<"$run_set" || fail "the run set holds the test tool $tool"
done
known=$(apt-cache show --no-all-versions $test_set 2>/dev/null | sed -n 's/^Package: //p' | sort -u)
for package in $test_set; do
  grep -qx "$package" <<<"$known" || fail "Debian knows no package $package"
done

status=0
"$script" --bogus >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "an unknown option gave $status, expected 2"
echo "run set: $(wc -w <<<"$run_set") packages; test set: $(wc -w <<<"$test_set")"
