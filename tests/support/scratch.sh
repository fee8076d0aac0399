# Sourced by the scripts that drive the program on a virtual X server: a scratch folder in
# $work, removed, with every job the script started in the background, when it ends.
work=$(mktemp -d)
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work" || true
}
trap cleanup EXIT
