#!/usr/bin/env bash
# A private Firebird 3 server for the tests, reachable only on 127.0.0.1.
#
#   scripts/test-server.sh run <command> [args...]
#       Prepares a server in a temporary folder, starts it, runs the command with the
#       variables below set, and stops the server and removes the folder whatever happens.
#       A process still on the run's Firebird root after that is ended, and the run fails.
#   scripts/test-server.sh start <state folder>   starts the prepared server again
#   scripts/test-server.sh stop <state folder>    stops it
#   scripts/test-server.sh kill <state folder>    switches it off (SIGKILL)
#       Tests use these three to cut the server, only while no other test uses it.
#
# Variables set for the command:
#   KIVO_TEST_SERVER           "127.0.0.1/<port>", the Servidor of a station's KIVO.INI
#   KIVO_TEST_SERVER_DATA      data root on the server (Caminho_Base_Dados), with its "/"
#   KIVO_TEST_SERVER_USER      the test user, granted every table of the database
#   KIVO_TEST_SERVER_PASSWORD  its password, new for every run
#   KIVO_TEST_SERVER_STATE     the state folder, for start and stop
#   KIVO_TEST_SERVER_SCRIPT    this script
# The database is <data root>ARQ2024/KIVO2024.FDB: the schema and the test fixture.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
script="$here/scripts/test-server.sh"
package_root=/usr/lib/x86_64-linux-gnu/firebird/3.0
server=/usr/sbin/firebird
test_user=KIVO_ESTACAO
year=2024

fail() { echo "test-server: $*" >&2; exit 1; }

# A port nothing answers on, from the range the system does not hand out on its own.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 12000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
}

# Embedded isql that reads the private root's configuration (and so its security database).
private_isql() {
  local state="$1"; shift
  FIREBIRD="$state/root" FIREBIRD_LOCK="$state/lock" FIREBIRD_TMP="$state/tmp" isql-fb -q -b "$@"
}

prepare() {
  local state="$1"
  [ -x "$server" ] || fail "falta o pacote firebird3.0-server (scripts/setup.sh o instala)"
  mkdir -p "$state/lock" "$state/tmp" "$state/data/ARQ$year"

  # A root of symbolic links leaves the character sets undefined: copy it with links
  # followed, all but the headers, which the server does not need.
  mkdir -p "$state/root"
  local entry
  for entry in "$package_root"/*; do
    case "$(basename "$entry")" in
      include|firebird.conf|databases.conf) ;;
      *) cp -rL "$entry" "$state/root/" ;;
    esac
  done
  cp /var/lib/firebird/3.0/system/security3.fdb "$state/security3.fdb"

  local port
  port="$(free_port)"
  cat > "$state/root/firebird.conf" <<EOF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
SecurityDatabase = $state/security3.fdb
ServerMode = Super
DatabaseAccess = Restrict $state/data
EOF
  printf 'security.db = %s/security3.fdb\n' "$state" > "$state/root/databases.conf"
  echo "$port" > "$state/port"

  local password
  password="$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
  echo "$password" > "$state/password"
  chmod 600 "$state/password"
  printf "CREATE USER %s PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$test_user" "$password" \
    | private_isql "$state" -user SYSDBA "$state/security3.fdb" >/dev/null

  local database="$state/data/ARQ$year/KIVO$year.FDB"
  local fixtures=("$here/tests/support/fixture.sql")
  local extra
  for extra in "$here"/tests/support/fixture-*.sql; do
    [ -e "$extra" ] && fixtures+=("$extra")
  done
  FIREBIRD="$state/root" FIREBIRD_LOCK="$state/lock" FIREBIRD_TMP="$state/tmp" \
    bash "$here/scripts/create-database.sh" "$database" "${fixtures[@]}"
  # The station user owns nothing: it gets every table and sequence, as a suite user does.
  cat > "$state/grants.sql" <<EOF
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE name VARCHAR(63);
BEGIN
  FOR SELECT TRIM(RDB\$RELATION_NAME) FROM RDB\$RELATIONS
      WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 INTO :name DO
    EXECUTE STATEMENT 'GRANT ALL ON "' || name || '" TO $test_user';
  FOR SELECT TRIM(RDB\$GENERATOR_NAME) FROM RDB\$GENERATORS
      WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 INTO :name DO
    EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE "' || name || '" TO $test_user';
END^
SET TERM ; ^
COMMIT;
EOF
  private_isql "$state" -user "${KIVO_DB_USER:-KRVKIVO8}" "$database" -i "$state/grants.sql"
}

# When a process started, while it runs (a zombie has ended): with its pid, it names that
# process and no later one.
started_at() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  # Fields counted after the command name, which may hold blanks: the state, then field 22.
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ] || return 1
  cut -d' ' -f20 <<<"$stat"
}

# The recorded server, if it is still running and still that server.
recorded_server() {
  local state="$1" pid
  pid="$(cat "$state/server.pid" 2>/dev/null)" || return 1
  [ -n "$pid" ] && [ "$(started_at "$pid")" = "$(cat "$state/server.started" 2>/dev/null)" ] || return 1
  echo "$pid"
}

# Runs a step holding the folder's lock. Starting, stopping and switching off take turns on it,
# and so does the end of the run: two tests, or a test and the end of the run, never act on the
# server at once, and no start slips in after the end.
locked() {
  local state="$1"; shift
  ( exec 9>>"$state/server.lock" && flock 9 && "$@" )
}

# The server records itself before it runs, so that a start cut off at any moment leaves either
# no server or one that stop finds. A child of this shell never leads its process group, so
# setsid needs no fork and the recorded pid stays the server's. The lock is not handed on.
launch() {
  local state="$1"
  { started_at "$BASHPID" > "$state/server.started" && echo "$BASHPID" > "$state/server.pid"; } || exit 1
  exec 9>&-
  export FIREBIRD="$state/root" FIREBIRD_LOCK="$state/lock" FIREBIRD_TMP="$state/tmp"
  exec setsid "$server" >>"$state/server.log" 2>&1 </dev/null
}

start_locked() {
  local state="$1"
  # The end of the run takes the port away: a start that comes after it starts nothing.
  [ -f "$state/port" ] || fail "servidor não preparado em $state"
  local port pid
  port="$(cat "$state/port")"
  # Started twice: the server that runs stays the one recorded, and no second one is started.
  if ! pid="$(recorded_server "$state")"; then
    launch "$state" &
    pid=$!
  fi
  local tries
  for tries in $(seq 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$state/server.log" >&2
  fail "o servidor não respondeu na porta $port"
}

# True once the process is gone, waiting up to 10 seconds.
gone() {
  local pid="$1" started="$2" tries
  for tries in $(seq 100); do
    [ "$(started_at "$pid")" = "$started" ] || return 0
    sleep 0.1
  done
  return 1
}

# Ends a process with a signal, with SIGKILL if that was not enough, and waits until it is gone.
end_process() {
  local pid="$1" started="$2" signal="$3"
  kill "-$signal" "$pid" 2>/dev/null || return 0
  gone "$pid" "$started" && return 0
  kill -KILL "$pid" 2>/dev/null || return 0
  gone "$pid" "$started" || true
}

# SIGTERM stops the server as an administrator does; SIGKILL switches it off. Only the server
# this script started: a pid that now names another process is left alone.
stop_locked() {
  local state="$1" signal="$2" pid started
  pid="$(recorded_server "$state")" || { rm -f "$state/server.pid" "$state/server.started"; return 0; }
  started="$(cat "$state/server.started")"
  rm -f "$state/server.pid" "$state/server.started"
  end_process "$pid" "$started" "$signal"
}

start() { locked "$1" start_locked "$1"; }
stop() { locked "$1" stop_locked "$1" TERM; }
switch_off() { locked "$1" stop_locked "$1" KILL; }

# Every process on the run's Firebird root: the server, or embedded tools of the preparation.
on_private_root() {
  grep -lzxF "FIREBIRD=$1/root" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}

# The end of a run, however it ended: no start after it, the recorded server stopped, then any
# process still on the run's Firebird root is one that nothing recorded, a fault of the scripts
# or of a test: it is ended and named, and the run fails so that the fault is seen.
finish() {
  local state="$1" pid started status=0
  [ -d "$state" ] || return 0
  locked "$state" close_server "$state"
  for pid in $(on_private_root "$state"); do
    started="$(started_at "$pid")" || continue
    echo "test-server: um processo do servidor de teste ficou sem registro e foi encerrado:" \
      "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
    end_process "$pid" "$started" TERM
    status=1
  done
  rm -rf "$state"
  return "$status"
}

close_server() {
  rm -f "$1/port"
  stop_locked "$1" TERM
}

# Ends the command and the server once the run's own process is gone, however it went (a
# SIGKILL runs no trap): the server and the command never outlive the run.
watch_over() {
  local state="$1" owner="$2" owner_started="$3"
  while [ "$(started_at "$owner")" = "$owner_started" ]; do
    sleep 1
  done
  local command_pid
  command_pid="$(cat "$state/command.pid" 2>/dev/null)" && kill -TERM -- "-$command_pid" 2>/dev/null
  finish "$state" || true
}

# The run's exit status, or a failure when the end found a server nothing recorded.
on_exit() {
  local status=$?
  finish "$1" || [ "$status" -ne 0 ] || status=1
  exit "$status"
}

run() {
  local state
  state="$(mktemp -d)"
  trap 'on_exit "'"$state"'"' EXIT
  # Interrupted while preparing: exit (and so stop) once the step under way ends.
  trap 'exit 130' INT
  trap 'exit 143' TERM
  setsid bash "$script" watch "$state" "$$" "$(started_at "$$")" </dev/null >/dev/null 2>&1 &
  prepare "$state"
  start "$state"
  export KIVO_TEST_SERVER="127.0.0.1/$(cat "$state/port")"
  export KIVO_TEST_SERVER_DATA="$state/data/"
  export KIVO_TEST_SERVER_USER="$test_user"
  KIVO_TEST_SERVER_PASSWORD="$(cat "$state/password")"
  export KIVO_TEST_SERVER_PASSWORD
  export KIVO_TEST_SERVER_STATE="$state"
  export KIVO_TEST_SERVER_SCRIPT="$script"
  # In the background and in a process group of its own, so that an interruption reaches the
  # traps at once and ends the command with every process it started, then the server.
  setsid "$@" &
  local command_pid=$!
  echo "$command_pid" > "$state/command.pid"
  trap 'kill -TERM -- -'"$command_pid"' 2>/dev/null; exit 130' INT
  trap 'kill -TERM -- -'"$command_pid"' 2>/dev/null; exit 143' TERM
  wait "$command_pid"
}

command="${1:-}"
[ $# -gt 0 ] && shift
case "$command" in
  run) [ $# -gt 0 ] || fail "uso: $0 run <comando> [argumentos...]"; run "$@" ;;
  start|stop) [ $# -eq 1 ] || fail "uso: $0 $command <pasta do servidor>"; "$command" "$1" ;;
  kill) [ $# -eq 1 ] || fail "uso: $0 kill <pasta do servidor>"; switch_off "$1" ;;
  watch) [ $# -eq 3 ] || fail "uso interno: $0 watch <pasta> <pid> <início>"; watch_over "$@" ;;
  *) fail "uso: $0 run <comando> | start <pasta> | stop <pasta> | kill <pasta>" ;;
esac
