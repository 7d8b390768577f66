#!/usr/bin/env bash
# Runs tools/install-deps.sh with sudo and apt-get replaced by stand-ins that only record
# their calls.
#   installed: on this computer, where the script has run before, nothing is installed and
#              nothing asks for a privilege;
#   missing:   when one package is missing and the user is not root, only that package is
#              asked for, through sudo.
set -euo pipefail
case_name="$1"
script="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
calls="$work/calls"
: > "$calls"
stub() {  # name, then the body that follows the recording of the call
    printf '#!/usr/bin/env bash\necho "%s $*" >> "%s"\n%s\n' "$1" "$calls" "${2:-}" \
        > "$work/bin/$1"
    chmod +x "$work/bin/$1"
}
stub sudo
stub apt-get

fail() {
    echo "FAILED: $*" >&2
    echo "--- output:" >&2
    cat "$work/out" >&2
    echo "--- calls:" >&2
    cat "$calls" >&2
    exit 1
}

case "$case_name" in
    installed)
        if ! PATH="$work/bin:$PATH" bash "$script" > "$work/out" 2>&1; then
            fail "the script failed"
        fi
        if [ -s "$calls" ]; then fail "a second run asked apt or sudo for something"; fi
        if [ -s "$work/out" ]; then fail "a second run said something"; fi
        ;;
    missing)
        # dpkg reports every package installed but sox; the user is not root.
        stub dpkg-query 'for a; do p="$a"; done; [ "$p" = sox ] && echo "unknown ok not-installed" || echo "install ok installed"'
        stub id 'echo 1000'
        if ! PATH="$work/bin:$PATH" bash "$script" > "$work/out" 2>&1; then
            fail "the script failed"
        fi
        grep -v '^dpkg-query \|^id ' "$calls" > "$work/asked" || true
        expected="sudo apt-get update -qq
sudo apt-get install -y -qq --no-install-recommends sox"
        if [ "$(cat "$work/asked")" != "$expected" ]; then fail "expected exactly: $expected"; fi
        ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac
exit 0
