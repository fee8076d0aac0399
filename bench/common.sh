# Shared by the benchmark scripts: runs the calling script again on a virtual X screen,
# and gives it a fresh settings folder in which the widget has started before.
# Source it with the script's own arguments: . bench/common.sh "$@"
cd "$(dirname "$0")/.."
if [ -z "${BENCH_INSIDE_X:-}" ]; then
    export BENCH_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -noreset" "$0" "$@"
fi
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
mkdir -p "$XDG_CONFIG_HOME/Ambrel"
printf '[Software\\Ambrel]\nfirstTimeRun=false\n' >"$XDG_CONFIG_HOME/Ambrel/settings.ini"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
