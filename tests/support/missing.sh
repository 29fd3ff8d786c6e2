# Sourced by the test scripts. `missing REASON` ends a check that cannot run here: skipped
# (status 77, for CTest's SKIP_RETURN_CODE) on a developer's machine, failed in CI (CI set), where
# every tool and input is installed and a skip would pass for a success.
missing() {
  if [ -n "${CI:-}" ]; then
    echo "FAIL: $* (CI is set: every check must run)"
    exit 1
  fi
  echo "SKIPPED: $*"
  exit 77
}
