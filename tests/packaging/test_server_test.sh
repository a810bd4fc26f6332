#!/usr/bin/env bash
# The private test server ends with its run, however the run goes:
#   - a run whose command cuts and starts the server in every way tests do, and some they
#     should not (started twice, by two processes at once, a start cut off half-way), leaves
#     no process on the run's Firebird root; one planted there that nothing recorded is
#     ended and named at the end, and fails the run;
#   - a run killed outright in the middle of restarts: its watcher ends the command and every
#     process on the run's Firebird root.
# Needs firebird3.0-server and its security database; skipped without them.
#   test_server_test.sh <source folder>
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
script="$source_dir/scripts/test-server.sh"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FALHA: $*" >&2; exit 1; }
[ -x /usr/sbin/firebird ] && [ -r /var/lib/firebird/3.0/system/security3.fdb ] \
  || skip "sem firebird3.0-server acessível"

# The processes whose Firebird root is a run's state folder.
on_root() {
  grep -lzxF "FIREBIRD=$1/root" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 | tr '\n' ' ' || true
}

work="$(mktemp -d)"
cleanup() {
  local state pid
  for state in "$work"/*.state; do
    [ -f "$state" ] || continue
    for pid in $(on_root "$(cat "$state")"); do kill -KILL "$pid" 2>/dev/null || true; done
  done
  rm -rf "$work"
}
trap cleanup EXIT

# True while one of the processes runs (a zombie has ended, whoever reaps it).
any_running() {
  local pid stat
  for pid in "$@"; do
    stat="$(cat "/proc/$pid/stat" 2>/dev/null)" || continue
    stat="${stat##*) }"
    [ "${stat%% *}" != Z ] && return 0
  done
  return 1
}

# Waits up to 30 seconds for a run's state folder to be gone with every process on it, and
# for the other processes named; fails naming what is left.
ended() {
  local state="$1" tries
  shift
  for tries in $(seq 300); do
    [ -z "$(on_root "$state")" ] && [ ! -e "$state" ] && ! any_running "$@" && return 0
    sleep 0.1
  done
  fail "a execução deixou: processos na raiz [$(on_root "$state")]," \
    "pasta [$(ls -d "$state" 2>/dev/null)], processos [$(for pid in "$@"; do any_running "$pid" && echo "$pid"; done)]"
}

# The command of a run, with `server <start|stop|kill>` acting on the run's server.
cat > "$work/prelude.sh" <<'EOF'
set -euo pipefail
work="$1"
state="$KIVO_TEST_SERVER_STATE"
server() { bash "$KIVO_TEST_SERVER_SCRIPT" "$1" "$state"; }
EOF

cat > "$work/restarts.sh" <<'EOF'
source "$(dirname "$0")/prelude.sh"
echo "$state" > "$work/restarts.state"
server stop; server start
server kill; server start
server start
server stop; server start & server start & wait
server kill & server start & wait
server start
# A start ended with every process of its own at some moment of its way, as a test binary
# killed on a timeout: the server it may have started is recorded all the same.
for delay in 0 0.02 0.05 0.1 0.2; do
  server stop
  setsid bash "$KIVO_TEST_SERVER_SCRIPT" start "$state" >/dev/null 2>&1 & starter=$!
  sleep "$delay"
  kill -KILL -- "-$starter" 2>/dev/null || true
  { wait "$starter"; } 2>/dev/null || true
done
server start
# What the end of the run must still find: a process on the run's root that nothing records.
FIREBIRD="$state/root" setsid sleep 300 </dev/null >/dev/null 2>&1 &
echo $! > "$work/stray.pid"
EOF
status=0
bash "$script" run bash "$work/restarts.sh" "$work" >"$work/restarts.log" 2>&1 || status=$?
state="$(cat "$work/restarts.state")"
stray="$(cat "$work/stray.pid")"
[ "$status" -eq 1 ] || fail "a execução com um processo sem registro não falhou ($status): $(cat "$work/restarts.log")"
named="$(grep -o 'encerrado: [0-9]*' "$work/restarts.log" | cut -d' ' -f2 | tr '\n' ' ')"
[ "$named" = "$stray " ] || fail "encerrados ao fim: '$named', plantado: $stray: $(cat "$work/restarts.log")"
ended "$state"

# The run killed while its command restarts the server.
cat > "$work/killed.sh" <<'EOF'
source "$(dirname "$0")/prelude.sh"
echo "$state" > "$work/killed.state"
echo "$$" > "$work/command.pid"
while :; do server kill; server start; server stop; server start; done &
sleep 2
kill -KILL "$PPID"
sleep 300
EOF
status=0
{ bash "$script" run bash "$work/killed.sh" "$work" >"$work/killed.log" 2>&1; } 2>/dev/null || status=$?
[ "$status" -eq 137 ] || fail "o script não foi morto ($status): $(cat "$work/killed.log")"
state="$(cat "$work/killed.state")"
command="$(cat "$work/command.pid")"
ended "$state" "$command"
echo "o servidor de teste termina com a execução"
